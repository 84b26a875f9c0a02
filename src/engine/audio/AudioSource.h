#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Plays one clip. Its position follows real time, so it behaves the same with and without a device. Disabling it
/// stops it.
class AudioSource : public Component {
    DESCRIBED(AudioSource, Component)

public:
    const Ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(Ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Plays from the current position, after so many seconds. Does nothing without a clip or while disabled.
    void Play(float delay = 0);
    void Pause();
    /// Also rewinds.
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const;

    /// Seconds into the clip; its length once it has played to the end.
    float Position() const;
    void SetPosition(float seconds);

    void OnDisable() override;

private:
    double UnwrappedPosition() const;

    Ptr<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    float _startPosition = 0;
    /// The real time at which playback leaves `_startPosition`; absent while stopped or paused.
    std::optional<double> _startsAt;
    Mixer::VoiceId _voice = 0;
};

} // namespace velmora
