#pragma once

#include "engine/scene/Component.h"
#include "services/audio/IAudioController.h"

namespace velmora {

class AudioClip;
class AudioController;
class AudioSource;

/// One playing sound, on an object of its own under the audio controller. Unless it loops, it releases itself when
/// its clip has ended.
class AudioNode : public Component, public IAudioNode {
    DESCRIBED(AudioNode, Component)

public:
    static constexpr const char* OBJECT_POOL_NAME = "AudioNode";

    void Init(Ref<AudioController> controller, const std::string& audioName, bool loop);
    void Play(const AudioOptions& options);
    void Stop() override;
    void Pause();
    void StopAndFlush();
    void RewindAudio();
    /// Stops, and gives the object back to the pool or destroys it.
    void CleanUp();
    void Reset();
    void OnAudioClipFinished() { CleanUp(); }

    void SetVolume(float newVolume);
    void SetVolume(float newVolume, float masterVolume);
    void ChangeMasterVolume(float masterVolume);

    bool IsPlaying() const;
    float Volume() const;
    float SourceTime() const;
    float Progress() const;
    bool IsFinished() const { return !_loop && Progress() >= 1; }
    const std::string& FileName() const { return _audioFileName; }

    /// True for the music's node, which is no effect and outlasts a clip that fails to load.
    bool Unmanaged = false;

private:
    void Update() override;
    void OnAudioAssetLoadResponse(const std::string& requested, Ptr<AudioClip> clip, const AudioOptions& options);

    Ref<AudioController> _audioController;
    std::string _audioFileName;
    Ptr<AudioClip> _cachedClip;
    Ref<AudioSource> _source;
    bool _loop = false;
    bool _shouldPlay = false;
    float _nominalVolume = 1;
    float _masterVolume = 1;
    float _killTime = 0;
};

} // namespace velmora
