#pragma once

#include "core/events/Singleton.h"
#include "services/audio/AudioNode.h"

namespace velmora {

/// Plays the game's sound effects and its one music track, at the volumes that the player's settings allow.
class AudioController : public Singleton<AudioController>, public IAudioController {
    DESCRIBED(AudioController, Component)

public:
    using OnRetrieveAudioAsset = Action<Ptr<AudioClip>, const AudioOptions&>;

    static constexpr const char* MASTER_VOLUME_MUSIC = "MasterVolumeMusic";
    static constexpr const char* MASTER_VOLUME_SFX = "MasterVolumeSFX";
    static constexpr AudioOptions DEFAULT_AUDIO_OPTIONS{};
    static constexpr float kDefaultVolume = 0.75f;
    /// In frames.
    static constexpr float kDefaultPeriod = 10;

    /// An effect does not start twice within `period` frames. Absent when nothing is played.
    Ref<AudioNode> PlaySFX(const std::string& filename, float volume, float delay, float period, bool loop = false);
    Ref<AudioNode> PlaySFX(const std::string& filename, float volume = kDefaultVolume);
    Ref<IAudioNode> PlaySFX(const std::string& filename, float volume, float delay) override;
    void StopAllSFX();

    /// Also cancels a delayed start.
    void PlayBGMusic(const std::string& filename, bool forceReplay = false, bool loop = true, bool resume = false);
    void PlayBGMusic(const std::string& filename, float volume, bool forceReplay, bool loop, bool resume, float delay);
    void PlayDelayedBGMusic(const std::string& bgMusic, float delay, bool resume = false);
    void StopBGMusic();
    /// Silences the music, and after the delay brings it back over four seconds.
    void FadeInMusic(float delay);
    /// Stops the music where it is while another piece sounds, such as a film's; letting go plays it on from there,
    /// unless other music has started meanwhile.
    void HoldMusic(bool hold);
    bool IsMusicPlaying() const { return _sourceMusic && _sourceMusic->IsPlaying(); }
    void UnloadAll();

    float MasterVolumeMusic() const { return _masterVolumeMusic; }
    float MasterVolumeSFX() const { return _masterVolumeSFX; }
    void SetMasterVolumeMusic(float newVolume, bool saveToPlayerPrefs = true);
    void SetMasterVolumeSFX(float newVolume);
    void UpdateMusicVolumeWithUserSettings();
    void UpdateSFXVolumeWithUserSettings();
    static float SavedMasterVolumeMusic();
    static float SavedMasterVolumeSFX();
    static void SetSavedMasterVolumeMusic(float volume);
    static void SetSavedMasterVolumeSFX(float volume);

    /// Calls back at once with a cached clip or with none, and a frame later with one that had to be loaded.
    void GetAsycAudioAsset(const std::string& filename, const AudioOptions& options, OnRetrieveAudioAsset callback);
    void RegisterAudioNode(Ref<AudioNode> node);
    void UnregisterAudioNode(Ref<AudioNode> node);
    Ref<AudioNode> CreateNewSource(const std::string& name, bool unmanaged);
    static std::string ValidateAudioFilename(const std::string& filename);

    Ptr<AudioClip> introMusic;
    int audioNodePoolLimit = 0;

private:
    void Awake() override;
    void Start() override;

    AudioNode& MusicNode();
    void PlayClipSound(const std::string& filename);
    bool StartedRecently(const std::string& filename, float period) const;
    Routine PlayMusicAfter(std::string bgMusic, float delay, bool resume);
    Routine FadeIn(float delay);
    Routine LoadClip(std::string name, AudioOptions options, OnRetrieveAudioAsset callback);

    Ref<AudioNode> _sourceMusic;
    std::vector<Ref<AudioNode>> _availableSFXSources;
    std::map<std::string, Ptr<AudioClip>> _cacheClips;
    float _masterVolumeMusic = 1;
    float _masterVolumeSFX = 1;
    /// The frame of each effect's last start.
    std::map<std::string, int> _lastPlayedSFX;
    /// Where each track was stopped.
    std::map<std::string, float> _lastMusicTime;
    /// A delayed start that is pending.
    Routine bgMusicCoroutine;
    /// The track that `HoldMusic` stopped, to play on.
    std::string _heldMusic;
};

} // namespace velmora
