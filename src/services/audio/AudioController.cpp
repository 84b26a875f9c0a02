/*
 * Plays effects on short-lived nodes and music on one node at a time, and supplies the clips for
 * both. An effect passes the mute and repeat checks in PlaySFX, gets a node from the pool or a new
 * one, and then goes through Init, SetVolume and Play in that order, since Init makes the audio
 * source that the other two act on. The node asks back through GetAsycAudioAsset for its clip.
 * Master volumes are pushed to the music node and the registered effects, and are kept in the
 * preferences through a cache.
 */
#include "services/audio/AudioController.h"

#include "core/pools/ObjectPool.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/app/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

constexpr float kFadePerSecond = 0.25f;

/// The master volumes in the preferences, each read once.
class SavedVolumes {
public:
    float Get(const std::string& key) {
        // The assignment belongs to the last branch alone, so the preference is read only on a
        // miss; a key that was never saved gives 1.
        return _cached.contains(key) ? _cached[key] : _cached[key] = Preferences::GetFloat(key, 1);
    }

    void Set(const std::string& key, float volume) {
        if (!_cached.contains(key) || _cached[key] != volume) {
            _cached[key] = volume;
            Preferences::SetFloat(key, volume);
        }
    }

private:
    std::map<std::string, float> _cached;
};

Global<SavedVolumes> savedVolumes;

// Without a state or a user the flag counts as not set, so sound stays on.
bool PlayerHasSet(UserFlags flag) {
    const AppStateMessage* state = Hooks().state();
    return state && state->user && state->user->HasFlag(flag);
}

} // namespace

void AudioController::Awake() {
    Animator::OnSoundEvent() += Bind(this, &AudioController::PlayClipSound);
}

void AudioController::Start() {
    if (introMusic) {
        // Seeding the cache under the name with its extension lets PlayBGMusic below find the clip
        // without loading it.
        _cacheClips[ValidateAudioFilename(introMusic->Name())] = introMusic;
    }
    MusicNode();
    SetMasterVolumeMusic(SavedMasterVolumeMusic(), true);
    SetMasterVolumeSFX(SavedMasterVolumeSFX());
    if (introMusic) {
        PlayBGMusic(introMusic->Name());
    }
}

Ref<AudioNode> AudioController::PlaySFX(const std::string& filename, float volume, float delay, float period,
                                        bool loop) {
    if (volume <= 0 || Hooks().isAutoPlay() || _masterVolumeSFX <= 0 || filename.empty()) {
        return nullptr;
    }
    if (period > 0) {
        if (StartedRecently(filename, period)) {
            return nullptr;
        }
        _lastPlayedSFX[filename] = Time::FrameCount();
    }
    Ref<AudioNode> node = CreateNewSource("source_" + filename, false);
    node->Init(this, filename, loop);
    node->SetVolume(volume, _masterVolumeSFX);
    node->Play({.delay = delay});
    return node;
}

Ref<AudioNode> AudioController::PlaySFX(const std::string& filename, float volume) {
    return PlaySFX(filename, volume, 0, kDefaultPeriod);
}

Ref<IAudioNode> AudioController::PlaySFX(const std::string& filename, float volume, float delay) {
    return PlaySFX(filename, volume, delay, kDefaultPeriod);
}

void AudioController::PlayClipSound(const std::string& filename) {
    PlaySFX(filename);
}

// With a period of 10 and a last start at frame 100, frame 110 is still refused and frame 111
// plays.
bool AudioController::StartedRecently(const std::string& filename, float period) const {
    const auto last = _lastPlayedSFX.find(filename);
    return last != _lastPlayedSFX.end() && static_cast<float>(Time::FrameCount() - last->second) <= period;
}

void AudioController::StopAllSFX() {
    // Stop does not unregister a node, as CleanUp does, so the list keeps its shape during the
    // loop.
    for (const Ref<AudioNode>& node : _availableSFXSources) {
        if (node) {
            node->Stop();
        }
    }
}

void AudioController::PlayBGMusic(const std::string& filename, bool forceReplay, bool loop, bool resume) {
    bgMusicCoroutine.Stop();
    PlayBGMusic(filename, kDefaultVolume, forceReplay, loop, resume, 0);
}

void AudioController::PlayBGMusic(const std::string& filename, float volume, bool forceReplay, bool loop, bool resume,
                                  float delay) {
    const std::string name = ValidateAudioFilename(filename);
    AudioNode& music = MusicNode();
    if (music.IsPlaying()) {
        // The same track plays on undisturbed, and the new volume and loop setting are not
        // applied.
        if (!forceReplay && music.FileName() == name) {
            return;
        }
        // Stopping stores the position first, so a forced replay with resume goes on from there.
        StopBGMusic();
    }
    music.Init(this, name, loop);
    music.SetVolume(volume, _masterVolumeMusic);
    const float position = resume ? _lastMusicTime[name] : 0;
    music.Play(position != 0 ? AudioOptions{delay, position} : DEFAULT_AUDIO_OPTIONS);
}

void AudioController::PlayDelayedBGMusic(const std::string& bgMusic, float delay, bool resume) {
    bgMusicCoroutine.Stop();
    bgMusicCoroutine = StartCoroutine(PlayMusicAfter(bgMusic, delay, resume));
}

// The name is taken by value because the coroutine needs it after the caller's string may be gone.
Routine AudioController::PlayMusicAfter(std::string bgMusic, float delay, bool resume) {
    co_yield WaitForSeconds(delay);
    PlayBGMusic(bgMusic, false, true, resume);
}

void AudioController::StopBGMusic() {
    if (_sourceMusic && !_sourceMusic->FileName().empty()) {
        _lastMusicTime[_sourceMusic->FileName()] = _sourceMusic->SourceTime();
        _sourceMusic->Stop();
    }
}

void AudioController::FadeInMusic(float delay) {
    bgMusicCoroutine.Stop();
    // On the shared runner, so that a change of track cannot leave the music half faded.
    CoroutineHelper::StartCoroutine(FadeIn(delay));
}

Routine AudioController::FadeIn(float delay) {
    SetMasterVolumeMusic(0, false);
    co_yield WaitForSeconds(delay);
    // Full volume may have been set by another call during the wait; fading now would drop the
    // music to silence again.
    if (_masterVolumeMusic >= 1) {
        co_return;
    }
    // At 0.25 a second the climb takes four seconds: a frame of 0.02 s adds 0.005. These steps are
    // not saved, so a fade that breaks off leaves the stored volume as it was.
    for (float volume = 0; volume < 1; volume += Time::DeltaTime() * kFadePerSecond) {
        SetMasterVolumeMusic(volume, false);
        co_yield NextFrame();
    }
    SetMasterVolumeMusic(1, true);
}

void AudioController::HoldMusic(bool hold) {
    if (hold) {
        // A second hold finds no music playing and keeps the name from the first.
        if (IsMusicPlaying()) {
            _heldMusic = _sourceMusic->FileName();
            StopBGMusic();
        }
        return;
    }
    const std::string held = std::exchange(_heldMusic, {});
    if (!held.empty() && !IsMusicPlaying()) {
        PlayBGMusic(held, false, true, true);
    }
}

void AudioController::UnloadAll() {
    StopBGMusic();
    // The music node is unmanaged and therefore not in this list: it is stopped but kept.
    for (const Ref<AudioNode>& node : std::exchange(_availableSFXSources, {})) {
        if (node) {
            Destroy(node->GetGameObject());
        }
    }
    _cacheClips.clear();
}

void AudioController::SetMasterVolumeMusic(float newVolume, bool saveToPlayerPrefs) {
    // The disabled flag wins over the requested value, so 0 is also what gets saved. Negative
    // input becomes 0.
    _masterVolumeMusic = PlayerHasSet(UserFlags::MusicDisabled) ? 0 : std::max(newVolume, 0.f);
    if (_sourceMusic) {
        _sourceMusic->ChangeMasterVolume(_masterVolumeMusic);
    }
    if (saveToPlayerPrefs) {
        SetSavedMasterVolumeMusic(_masterVolumeMusic);
    }
}

void AudioController::SetMasterVolumeSFX(float newVolume) {
    _masterVolumeSFX = PlayerHasSet(UserFlags::SoundDisabled) ? 0 : std::max(newVolume, 0.f);
    for (const Ref<AudioNode>& node : _availableSFXSources) {
        if (node) {
            node->ChangeMasterVolume(_masterVolumeSFX);
        }
    }
    SetSavedMasterVolumeSFX(_masterVolumeSFX);
}

void AudioController::UpdateMusicVolumeWithUserSettings() {
    // Asking for 1 lets the flag decide: 0 when the player has turned music off, full volume
    // otherwise.
    SetMasterVolumeMusic(1, true);
}

void AudioController::UpdateSFXVolumeWithUserSettings() {
    SetMasterVolumeSFX(1);
}

float AudioController::SavedMasterVolumeMusic() {
    return savedVolumes->Get(MASTER_VOLUME_MUSIC);
}

float AudioController::SavedMasterVolumeSFX() {
    return savedVolumes->Get(MASTER_VOLUME_SFX);
}

void AudioController::SetSavedMasterVolumeMusic(float volume) {
    savedVolumes->Set(MASTER_VOLUME_MUSIC, volume);
}

void AudioController::SetSavedMasterVolumeSFX(float volume) {
    savedVolumes->Set(MASTER_VOLUME_SFX, volume);
}

void AudioController::GetAsycAudioAsset(const std::string& filename, const AudioOptions& options,
                                        OnRetrieveAudioAsset callback) {
    // Until the controller has awoken, the request is dropped and the callback does not run.
    if (!HasAwoken()) {
        return;
    }
    const std::string name = ValidateAudioFilename(filename);
    if (const auto cached = _cacheClips.find(name); cached != _cacheClips.end()) {
        callback(cached->second, options);
        return;
    }
    StartCoroutine(LoadClip(name, options, std::move(callback)));
}

Routine AudioController::LoadClip(std::string name, AudioOptions options, OnRetrieveAudioAsset callback) {
    const std::string path = AudioClip::PathOf(name);
    const Ptr<AudioClip> clip = Assets::Load<AudioClip>(path);
    if (!clip) {
        Log::Warning("Can't load " + path);
        callback(nullptr, options);
        co_return;
    }
    co_yield NextFrame();
    // Two loads of one name can overlap; try_emplace keeps the first clip, and both callers get
    // that one. A failed load is not cached, so the next request tries again.
    callback(_cacheClips.try_emplace(name, clip).first->second, options);
}

void AudioController::RegisterAudioNode(Ref<AudioNode> node) {
    // Init registers the node on each call, so the same one may come here twice.
    if (std::ranges::find(_availableSFXSources, node) == _availableSFXSources.end()) {
        _availableSFXSources.push_back(std::move(node));
    }
}

void AudioController::UnregisterAudioNode(Ref<AudioNode> node) {
    std::erase(_availableSFXSources, node);
    // Forgetting the music node makes MusicNode create another at the next use.
    if (node == _sourceMusic) {
        _sourceMusic = nullptr;
    }
}

AudioNode& AudioController::MusicNode() {
    if (!_sourceMusic) {
        _sourceMusic = CreateNewSource("music_source", true);
    }
    return *_sourceMusic;
}

Ref<AudioNode> AudioController::CreateNewSource(const std::string& name, bool unmanaged) {
    Ref<GameObject> object =
        ObjectPoolFactory::GetObjectPool()->InstantiateOnObject(GetGameObject(), AudioNode::OBJECT_POOL_NAME);
    if (!object) {
        object = GameObject::Create(name, GetTransform());
        object->AddComponent<AudioNode>();
    }
    object->SetName(name);
    Ref<AudioNode> node = object->GetComponent<AudioNode>();
    // This must be set before Init, which registers the node as an effect unless it is unmanaged.
    node->Unmanaged = unmanaged;
    return node;
}

// "tap" becomes "tap.wav", while "tap.ogg" stays; a dot anywhere in the name counts as an
// extension.
std::string AudioController::ValidateAudioFilename(const std::string& filename) {
    return filename.find('.') != std::string::npos ? filename : filename + ".wav";
}

DESCRIBE(AudioController) {
    FIELD(introMusic);
    FIELD(audioNodePoolLimit);
}

} // namespace velmora
