/*
 * Keeps the playback position by the clock, as a start position plus the time since playback
 * began, and has a mixer voice follow it when there is a device. Pausing folds the elapsed time
 * into the start position, and playing, stopping and seeking all go through that step first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

namespace velmora {

namespace {

size_t FramesIn(float seconds) {
    return static_cast<size_t>(seconds * Mixer::kSampleRate);
}

} // namespace

void AudioSource::SetClip(Ptr<AudioClip> clip) {
    // Must come before the clip changes, because pausing measures the position against the old
    // clip's length.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Mixer::Instance().SetVolume(_voice, _volume);
}

void AudioSource::SetLoop(bool loop) {
    if (!IsPlaying()) {
        // A clip that ran out still has its start time set; clearing it here keeps looping from
        // bringing it back to life.
        Pause();
    } else if (_loop && _clip->Length() > 0) {
        // The passes already made must not count against a clip that now plays only once.
        *_startsAt += UnwrappedPosition() - Position();
    }
    _loop = loop;
    Mixer::Instance().SetLoop(_voice, loop);
}

void AudioSource::Play(float delay) {
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    Pause();
    // A clip that has played to its end starts over.
    if (_startPosition >= _clip->Length()) {
        _startPosition = 0;
    }
    delay = std::max(delay, 0.f);
    _startsAt = Time::PreciseRealTime() + delay;
    if (Mixer::Instance().HasDevice()) {
        _voice = Mixer::Instance().Start(
            {_clip->Samples(), _clip, FramesIn(_startPosition), FramesIn(delay), _volume, _loop});
    }
}

void AudioSource::Pause() {
    _startPosition = Position();
    _startsAt.reset();
    if (_voice != 0) {
        // Clearing the id keeps later volume and loop changes away from the voice that is fading
        // out.
        Mixer::Instance().Stop(std::exchange(_voice, 0));
    }
}

void AudioSource::Stop() {
    Pause();
    _startPosition = 0;
}

bool AudioSource::IsPlaying() const {
    return _startsAt && (_loop || UnwrappedPosition() < _clip->Length());
}

float AudioSource::Position() const {
    if (!_clip || _clip->Length() <= 0) {
        return 0;
    }
    const double length = _clip->Length();
    return static_cast<float>(_loop ? std::fmod(UnwrappedPosition(), length) : std::min(UnwrappedPosition(), length));
}

void AudioSource::SetPosition(float seconds) {
    // Read before Pause, which clears the start time that IsPlaying needs.
    const bool wasPlaying = IsPlaying();
    Pause();
    _startPosition = std::max(seconds, 0.f);
    if (wasPlaying) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::UnwrappedPosition() const {
    // During a delay the difference is negative, and the clamp holds the position still.
    return _startPosition + (_startsAt ? std::max(Time::PreciseRealTime() - *_startsAt, 0.0) : 0);
}

DESCRIBE(AudioSource) {
    PROPERTY(Volume);
    PROPERTY(Loop);
}

} // namespace velmora
