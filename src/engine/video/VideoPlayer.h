#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace velmora {

class AudioClip;
class AudioSource;
class Camera;
class RenderTexture;
class Texture;
class VideoClip;
template <class T>
class Task;

/// How a player's sound leaves it: not at all, or through an audio source that the code names for each track.
NAMED_ENUM(VideoAudioOutputMode, None, AudioSource);

/// Plays a clip of pictures and sound into a texture. The clip is one of the content's, named in the template or the
/// code, or a file read from `Url`. Preparing reads the clip and its first picture; a source that is not a clip
/// reports an error and never becomes prepared. The picture follows real time while playing, so a slow frame skips
/// pictures instead of slowing the film, and the sound plays through the audio source of track 0 while the track is
/// enabled.
class VideoPlayer : public Component {
    DESCRIBED(VideoPlayer, Component)
public:
    /// The content's clip by its path ("films/intro"), or empty.
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string path);
    /// A clip file on the disk, read when `Clip` is empty.
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    /// Where the pictures go; without one, preparing makes none, and the pictures are only decoded.
    const Ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ptr<RenderTexture> texture);
    /// The camera whose view shows the film, for the interface that lays it out.
    const Ref<Camera>& TargetCamera() const { return _targetCamera; }
    void SetTargetCamera(Ref<Camera> camera) { _targetCamera = std::move(camera); }

    VideoAudioOutputMode AudioOutputMode() const { return _audioOutputMode; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { _audioOutputMode = mode; }
    int ControlledAudioTrackCount() const { return _controlledAudioTrackCount; }
    void SetControlledAudioTrackCount(int count) { _controlledAudioTrackCount = count; }
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    void SetTargetAudioSource(int track, Ref<AudioSource> source);
    Ref<AudioSource> GetTargetAudioSource(int track) const;
    /// The track's own volume, under the audio source's.
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    /// Reads the clip; `prepareCompleted` or `errorReceived` follows, on this frame or a later one.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    /// Prepares first when it must, and starts or goes on.
    void Play();
    /// Keeps the picture and the place.
    void Pause();
    /// Back to the start, unprepared.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _prepared && !_playing; }

    /// The clip's size in pixels, 0 until prepared.
    int Width() const;
    int Height() const;
    /// The size of the clip, known before preparing, for a target texture made ahead; 0 by 0 for a source that is no
    /// clip.
    glm::ivec2 ClipSize() const;
    /// Seconds into the clip.
    double Time() const { return _time; }
    /// The picture shown, -1 before the first.
    long Frame() const { return _frame; }
    /// Seconds, 0 until prepared.
    double Length() const;

    BoundEvent<> prepareCompleted;
    /// The reason, for the log.
    BoundEvent<std::string> errorReceived;
    /// The end of the clip, once a pass when looping.
    BoundEvent<> loopPointReached;

    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A picture decoded ahead, on a worker.
    struct Decoded {
        long frame = -1;
        Bitmap picture;
        bool whole = false;
    };

    void Start() override;
    void Update() override;
    void Fail(std::string reason);
    /// The content's clip for this screen: its wide drawing on a screen wider than tall, where the film has one.
    Ptr<VideoClip> ContentClip() const;
    /// Moves `_time` on by the clock that leads: the sound's while it plays, else real time.
    void FollowClock();
    /// Sets the clock's anchor to the present.
    void Anchor();
    long FrameAt(double time) const;
    void ShowFrame(long frame);
    /// Whether the pictures can be seen: drawn into a target texture, on a GPU.
    bool Shows() const;
    /// Brings the picture to the frame shown, draws it, and decodes the next one ahead.
    void Refresh();
    void DecodeAhead(long frame);
    void Draw();
    /// True when track 0 plays through an audio source, as the clip's sound then does.
    bool RoutesSound() const;
    void StartSound();
    void PauseSound();
    void StopSound();

    std::string _clip;
    std::string _url;
    bool _playOnAwake = false;
    bool _looping = false;
    Ptr<RenderTexture> _targetTexture;
    Ref<Camera> _targetCamera;
    VideoAudioOutputMode _audioOutputMode = VideoAudioOutputMode::AudioSource;
    int _controlledAudioTrackCount = 1;
    struct Track {
        bool enabled = true;
        Ref<AudioSource> source;
        float volume = 1;
    };
    std::vector<Track> _tracks;

    bool _prepared = false;
    bool _playing = false;
    double _time = 0;
    long _frame = -1;

    Ptr<VideoClip> _source;
    Ptr<AudioClip> _sound;
    /// The source that was given the clip's sound.
    Ref<AudioSource> _soundSource;
    Bitmap _picture;
    /// The frame whose picture `_picture` is; behind `_frame` while nothing can be seen.
    long _pictureFrame = -1;
    Ptr<Texture> _pictureTexture;
    Ptr<Task<Decoded>> _ahead;
    /// `_time` at the real time `_anchorRealTime`, from which the real clock counts on.
    double _anchorTime = 0;
    double _anchorRealTime = 0;
    bool _warnedOfDamage = false;
};

} // namespace velmora
