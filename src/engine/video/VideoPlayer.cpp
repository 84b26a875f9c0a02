/*
 * Plays a clip by drawing the picture that belongs to the current time into a target texture, with
 * its sound going through an AudioSource. Prepare loads the clip and decodes the first picture,
 * Play starts the clock, and Update moves `_time` on and shows the frame that falls on it.
 * `_frame` is the frame wanted and `_pictureFrame` the last one that decoding was tried for;
 * Refresh brings the two together and has a worker decode the following one. Stop drops the
 * preparation, so the next Play loads the clip again.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/app/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/video/VideoClip.h"

namespace velmora {

namespace {

// The setters treat a negative track as track 0, while the getters answer it with a default.
size_t TrackIndex(int track) {
    return static_cast<size_t>(std::max(track, 0));
}

} // namespace

// Only stores the path. A player that is already prepared keeps its present clip until Stop,
// because Prepare returns early.
void VideoPlayer::SetClip(std::string path) {
    _clip = std::move(path);
}

void VideoPlayer::SetUrl(std::string url) {
    _url = std::move(url);
}

void VideoPlayer::SetTargetTexture(Ptr<RenderTexture> texture) {
    _targetTexture = std::move(texture);
    // Draws at once, so that a new texture gets the current picture even while the player is
    // paused.
    if (_prepared && Shows()) {
        Refresh();
    }
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    // Grows the list but never shrinks it: setting track 2 on an empty list makes three entries,
    // the first two with defaults.
    _tracks.resize(std::max(_tracks.size(), TrackIndex(track) + 1));
    _tracks[TrackIndex(track)].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    // A track that was never set up counts as enabled, just as its volume reads as 1.
    return track < 0 || static_cast<size_t>(track) >= _tracks.size() || _tracks[static_cast<size_t>(track)].enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
    _tracks.resize(std::max(_tracks.size(), TrackIndex(track) + 1));
    _tracks[TrackIndex(track)].source = std::move(source);
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(int track) const {
    return track >= 0 && static_cast<size_t>(track) < _tracks.size() ? _tracks[static_cast<size_t>(track)].source
                                                                     : Ref<AudioSource>();
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    _tracks.resize(std::max(_tracks.size(), TrackIndex(track) + 1));
    _tracks[TrackIndex(track)].volume = volume;
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    return track >= 0 && static_cast<size_t>(track) < _tracks.size() ? _tracks[static_cast<size_t>(track)].volume : 1;
}

// Does nothing when already prepared. A clip path wins over a URL when both are set. On failure
// `_prepared` stays false, which Play checks, and listeners hear of it through errorReceived.
void VideoPlayer::Prepare() {
    if (_prepared) {
        return;
    }
    std::string error;
    Ptr<VideoClip> clip;
    if (!_clip.empty()) {
        clip = ContentClip();
        error = Concat("the content has no clip ", _clip);
    } else if (!_url.empty()) {
        clip = VideoClip::Open(_url, error);
    } else {
        error = "there is neither a clip nor a file to play";
    }
    if (!clip) {
        Fail(std::move(error));
        return;
    }
    _source = std::move(clip);
    _sound = nullptr;
    if (!_source->Sound().empty()) {
        _sound = Assets::Load<AudioClip>(_source->Sound());
        if (!_sound) {
            // The film is still worth showing without it.
            Log::Warning("The sound {0} of a clip is missing; the clip plays without it", _source->Sound());
        }
    }
    _ahead = nullptr;
    _time = 0;
    _warnedOfDamage = false;
    // Decoded even when there is nothing to draw on, so a clip with a damaged start fails here and
    // not in the middle of playing. With both frame numbers at 0, Refresh then has nothing to
    // decode before it draws.
    if (!_source->DecodeFrame(0, _picture)) {
        _source = nullptr;
        Fail("its first picture is damaged");
        return;
    }
    _frame = 0;
    _pictureFrame = 0;
    if (Shows()) {
        Refresh();
    }
    // Set before the event, so that a listener may call Play: its Prepare returns at once, and an
    // outer Play that is still running then finds `_playing` set and stops there.
    _prepared = true;
    prepareCompleted.Invoke();
}

void VideoPlayer::Fail(std::string reason) {
    // Logged first, because the event takes the string away.
    Log::Warning("A video cannot be played: {0}", reason);
    errorReceived.Invoke(std::move(reason));
}

void VideoPlayer::Play() {
    Prepare();
    if (!_prepared || _playing) {
        return;
    }
    // A film that ended was left at its full length and starts over; a paused one goes on from
    // where it was.
    if (_time >= Length()) {
        _time = 0;
        ShowFrame(0);
    }
    _playing = true;
    // Real time ran on during a pause. Without a new anchor the next FollowClock would add the
    // whole pause to `_time`.
    Anchor();
    StartSound();
}

void VideoPlayer::Pause() {
    if (!_playing) {
        return;
    }
    // Takes the time while the sound is still playing, so that `_time` holds the moment of the
    // pause.
    FollowClock();
    _playing = false;
    PauseSound();
}

// `_source` is left in place, but Width, Height and Length go by `_prepared` and read 0 from here
// on.
void VideoPlayer::Stop() {
    StopSound();
    _playing = false;
    _prepared = false;
    _time = 0;
    _frame = -1;
    _pictureFrame = -1;
    _ahead = nullptr;
}

int VideoPlayer::Width() const {
    return _prepared ? _source->Width() : 0;
}

int VideoPlayer::Height() const {
    return _prepared ? _source->Height() : 0;
}

// Works without preparing, at a price: with a URL, each call reads and checks the whole file
// again. A clip that cannot be opened gives (0, 0), and the reason is dropped.
glm::ivec2 VideoPlayer::ClipSize() const {
    Ptr<VideoClip> clip;
    if (!_clip.empty()) {
        clip = ContentClip();
    } else if (!_url.empty()) {
        std::string error;
        clip = VideoClip::Open(_url, error);
    }
    return clip ? glm::ivec2(clip->Width(), clip->Height()) : glm::ivec2(0);
}

Ptr<VideoClip> VideoPlayer::ContentClip() const {
    // The screen is looked at on each call, so a clip that is already prepared does not change
    // when the screen turns. A square screen takes the plain clip.
    if (const std::string wide = Concat(_clip, VideoClip::kWideSuffix);
        Screen::Width() > Screen::Height() && Assets::Exists<VideoClip>(wide)) {
        return Assets::Load<VideoClip>(wide);
    }
    return Assets::Load<VideoClip>(_clip);
}

double VideoPlayer::Length() const {
    return _prepared ? _source->Length() : 0;
}

void VideoPlayer::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void VideoPlayer::Update() {
    if (!_playing) {
        return;
    }
    FollowClock();
    const double length = _source->Length();
    if (_time < length) {
        ShowFrame(FrameAt(_time));
        return;
    }
    if (_looping) {
        // Keeps what ran over the end: at 10.03 seconds a clip of 10 goes on at 0.03. The anchor
        // has to follow, or the clock would go on counting from before the jump.
        _time = std::fmod(_time, length);
        Anchor();
        ShowFrame(FrameAt(_time));
        // Restarted after `_time` has wrapped, because StartSound seeks to it.
        StopSound();
        StartSound();
    } else {
        // The last picture stays.
        _time = length;
        ShowFrame(_source->FrameCount() - 1);
        _playing = false;
        StopSound();
    }
    // Raised last, once time, picture and sound are settled, so a listener may stop or restart the
    // player. It comes both at each loop and at the final end.
    loopPointReached.Invoke();
}

// While the sound plays, its position is the time, which keeps the pictures in step with it.
// Anchoring on each such call lets the real clock take over smoothly when the sound ends before
// the film. Anchored at 2 seconds of film and 100 of real time, the clock reads 2.5 at 100.5.
void VideoPlayer::FollowClock() {
    const bool soundLeads = _soundSource && _soundSource->Clip() == _sound && _soundSource->IsPlaying();
    if (soundLeads) {
        _time = _soundSource->Position();
        Anchor();
        return;
    }
    _time = _anchorTime + (Time::PreciseRealTime() - _anchorRealTime);
}

void VideoPlayer::Anchor() {
    _anchorTime = _time;
    _anchorRealTime = Time::PreciseRealTime();
}

long VideoPlayer::FrameAt(double time) const {
    // At 30 frames a second, 0.25 seconds gives 7.5 and so frame 7. The clamp keeps a time at the
    // very end on the last picture.
    const auto frame = static_cast<long>(std::floor(time * _source->FramesPerSecond()));
    return std::clamp(frame, 0L, _source->FrameCount() - 1);
}

void VideoPlayer::ShowFrame(long frame) {
    if (frame == _frame) {
        return;
    }
    // Noted even when nothing is drawn; `_pictureFrame` then lags behind, and the next Refresh
    // decodes the frame wanted by that time.
    _frame = frame;
    // Nobody sees a picture that cannot be drawn, and decoding it would only take time.
    if (Shows()) {
        Refresh();
    }
}

bool VideoPlayer::Shows() const {
    return _targetTexture && Graphics::IsAvailable();
}

void VideoPlayer::Refresh() {
    if (_pictureFrame != _frame) {
        bool whole = false;
        Bitmap picture;
        if (_ahead) {
            Decoded& decoded = _ahead->Result();
            if (decoded.frame == _frame) {
                whole = decoded.whole;
                picture = std::move(decoded.picture);
            } else {
                // Skipped past: the picture decoded ahead is not the one wanted.
                whole = _source->DecodeFrame(_frame, picture);
            }
            // Its picture was either moved out or not the one wanted. Clearing it also lets a new
            // one be decoded ahead below.
            _ahead = nullptr;
        } else {
            whole = _source->DecodeFrame(_frame, picture);
        }
        // A damaged picture is not tried again.
        _pictureFrame = _frame;
        if (whole) {
            _picture = std::move(picture);
        } else if (!std::exchange(_warnedOfDamage, true)) {
            Log::Warning("Picture {0} of a clip is damaged; the one before it stays", _frame);
        }
    }
    Draw();
    // Still set only when the current picture was merely drawn again; the one under way remains
    // the right one.
    if (_ahead) {
        return;
    }
    if (_frame + 1 < _source->FrameCount()) {
        DecodeAhead(_frame + 1);
    } else if (_looping) {
        // The first picture follows the last one in a loop, so it is made ready in the same way.
        DecodeAhead(0);
    }
}

// A picture of 720 by 1280 takes some 4.5 ms to decode on a desktop's core, a quarter of a frame at 60 a second and
// several times that on a phone: the next one is decoded on a worker while this one shows.
void VideoPlayer::DecodeAhead(long frame) {
    // The task captures the clip and the frame number but not the player, so it still has what it
    // needs after the player has stopped or moved on to another clip.
    _ahead = RunTask([clip = _source, frame] {
        Decoded decoded{.frame = frame};
        decoded.whole = clip->DecodeFrame(frame, decoded.picture);
        return decoded;
    });
}

void VideoPlayer::Draw() {
    if (!Shows() || _picture.IsEmpty()) {
        return;
    }
    // The texture is used again as long as the size fits, so a new one is made only for the first
    // picture or after a change to a clip of another size.
    if (!_pictureTexture || _pictureTexture->Width() != _picture.Width() ||
        _pictureTexture->Height() != _picture.Height()) {
        _pictureTexture = New<Texture>(_picture);
    } else {
        _pictureTexture->Paste(0, 0, _picture);
    }
    Graphics::Blit(*_pictureTexture, *_targetTexture);
}

// Only track 0 is ever routed, and it needs a source of its own; otherwise the film plays silently
// by the real clock.
bool VideoPlayer::RoutesSound() const {
    return _audioOutputMode == VideoAudioOutputMode::AudioSource && _controlledAudioTrackCount > 0 &&
           IsAudioTrackEnabled(0) && GetTargetAudioSource(0);
}

void VideoPlayer::StartSound() {
    if (!_sound || !RoutesSound()) {
        return;
    }
    // Remembered, so that pausing and stopping reach the source that was started even if the track
    // is given another one meanwhile.
    _soundSource = GetTargetAudioSource(0);
    if (_soundSource->Clip() != _sound) {
        _soundSource->SetClip(_sound);
    }
    _soundSource->SetVolume(GetDirectAudioVolume(0));
    // The sound may be shorter than the film: with 8 seconds of sound, starting at 9 leaves it
    // silent and the real clock leads.
    if (_time < _sound->Length()) {
        _soundSource->SetPosition(static_cast<float>(_time));
        _soundSource->Play();
    }
}

void VideoPlayer::PauseSound() {
    // A source that has since been given another clip is left alone.
    if (_soundSource && _soundSource->Clip() == _sound) {
        _soundSource->Pause();
    }
}

void VideoPlayer::StopSound() {
    if (_soundSource && _soundSource->Clip() == _sound) {
        _soundSource->Stop();
    }
    _soundSource = nullptr;
}

void VideoPlayer::OnDisable() {
    // Keeps the preparation and the time, so a later Play goes on from the same place.
    Pause();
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
