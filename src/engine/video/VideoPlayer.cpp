#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/RenderTexture.h"

namespace velmora {

// TODO(video): clips of the content and of files, decoded into the target texture with their sound; until then a
// player prepares at once and reaches the end of its clip on the frame after it starts.

void VideoPlayer::SetClip(std::string path) {
    _clip = std::move(path);
}

void VideoPlayer::SetUrl(std::string url) {
    _url = std::move(url);
}

void VideoPlayer::SetTargetTexture(Ptr<RenderTexture> texture) {
    _targetTexture = std::move(texture);
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    _tracks.resize(std::max<size_t>(_tracks.size(), static_cast<size_t>(std::max(track, 0)) + 1));
    _tracks[static_cast<size_t>(std::max(track, 0))].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    return track < 0 || static_cast<size_t>(track) >= _tracks.size() || _tracks[static_cast<size_t>(track)].enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
    _tracks.resize(std::max<size_t>(_tracks.size(), static_cast<size_t>(std::max(track, 0)) + 1));
    _tracks[static_cast<size_t>(std::max(track, 0))].source = std::move(source);
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(int track) const {
    return track >= 0 && static_cast<size_t>(track) < _tracks.size() ? _tracks[static_cast<size_t>(track)].source
                                                                     : Ref<AudioSource>();
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    _tracks.resize(std::max<size_t>(_tracks.size(), static_cast<size_t>(std::max(track, 0)) + 1));
    _tracks[static_cast<size_t>(std::max(track, 0))].volume = volume;
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    return track >= 0 && static_cast<size_t>(track) < _tracks.size() ? _tracks[static_cast<size_t>(track)].volume : 1;
}

void VideoPlayer::Prepare() {
    if (!std::exchange(_prepared, true)) {
        prepareCompleted.Invoke();
    }
}

void VideoPlayer::Play() {
    Prepare();
    _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _prepared = false;
    _time = 0;
    _frame = -1;
}

int VideoPlayer::Width() const {
    return 0;
}

int VideoPlayer::Height() const {
    return 0;
}

double VideoPlayer::Length() const {
    return 0;
}

void VideoPlayer::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void VideoPlayer::Update() {
    if (std::exchange(_playing, false)) {
        loopPointReached.Invoke();
    }
}

void VideoPlayer::ShowFrame(long frame) {
    _frame = frame;
}

void VideoPlayer::StartSound() {}

void VideoPlayer::StopSound() {}

void VideoPlayer::OnDisable() {
    _playing = false;
}

void VideoPlayer::OnDestroy() {
    Stop();
}

DESCRIBE(VideoPlayer) {
    NAMED_FIELD("clip", _clip);
    NAMED_FIELD("url", _url);
    NAMED_FIELD("playOnAwake", _playOnAwake);
    NAMED_FIELD("isLooping", _looping);
    OPTIONAL_FIELD(prepareCompleted);
    OPTIONAL_FIELD(errorReceived);
    OPTIONAL_FIELD(loopPointReached);
}

} // namespace velmora
