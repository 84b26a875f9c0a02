/*
 * Runs one sound from request to release. Play asks the controller for the clip when none is
 * cached, and the reply calls Play again with the clip in hand. Update then watches for the end,
 * and CleanUp unregisters the node and gives its object to the pool, or destroys it if the pool
 * refuses. Init has to come before Play, because it supplies the controller and the audio source.
 */
#include "services/audio/AudioNode.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

/// How long after its clip should have ended a stopped or paused node is released.
constexpr float kKillGraceSeconds = 1;

} // namespace

void AudioNode::Init(Ref<AudioController> controller, const std::string& audioName, bool loop) {
    _audioController = std::move(controller);
    _loop = loop;
    if (!_source) {
        _source = GetGameObject()->AddComponent<AudioSource>();
    }
    _source->SetLoop(loop);
    // A new name drops the old clip so that Play fetches the right one; the same name keeps it for
    // a replay.
    if (audioName != _audioFileName) {
        _audioFileName = audioName;
        StopAndFlush();
    }
    if (!Unmanaged) {
        _audioController->RegisterAudioNode(this);
    }
}

void AudioNode::Play(const AudioOptions& options) {
    if (!_source) {
        return;
    }
    _shouldPlay = true;
    if (!_cachedClip) {
        // The node may be destroyed before the clip arrives, so the reply tests the reference
        // first.
        _audioController->GetAsycAudioAsset(
            _audioFileName, options,
            [node = Ref(this), requested = _audioFileName](Ptr<AudioClip> clip, const AudioOptions& asked) {
                if (node) {
                    node->OnAudioAssetLoadResponse(requested, std::move(clip), asked);
                }
            });
        return;
    }
    if (_source->IsPlaying()) {
        CleanUp();
        return;
    }
    const float length = _cachedClip->Length();
    _source->SetClip(_cachedClip);
    // A start at 42 s in a clip of 30 s falls back to 0.
    _source->SetPosition(options.startTime < length ? options.startTime : 0);
    // Begun at 100 s with a delay of 2 s and a clip of 30 s, the node expires at 133 s.
    _killTime = Time::RealTime() + options.delay + length + kKillGraceSeconds;
    _source->SetEnabled(true);
    _source->Play(options.delay);
    // A looping node does not count as finished, so Update would not release one that failed to
    // start.
    if (!_source->IsPlaying()) {
        CleanUp();
    }
}

void AudioNode::OnAudioAssetLoadResponse(const std::string& requested, Ptr<AudioClip> clip,
                                         const AudioOptions& options) {
    // While the clip loaded, the node may have been given another one, or the same one by an earlier request.
    if (requested != _audioFileName || _cachedClip) {
        return;
    }
    if (clip && _shouldPlay) {
        // The clip is stored before Play, which would otherwise ask for it again.
        _cachedClip = std::move(clip);
        Play(options);
    } else if (!Unmanaged && (!clip || !_loop)) {
        // The clip is missing, or a sound that does not loop was stopped during the load. With no
        // clip on its source, Update would not see the node as finished.
        CleanUp();
    }
}

void AudioNode::Stop() {
    if (_source) {
        _source->Stop();
    }
    // This also cancels a Play that still waits for its clip.
    _shouldPlay = false;
}

void AudioNode::Pause() {
    if (_source) {
        _source->Pause();
    }
    _shouldPlay = false;
}

void AudioNode::StopAndFlush() {
    Stop();
    _cachedClip = nullptr;
    if (_source) {
        _source->SetClip(nullptr);
    }
}

void AudioNode::RewindAudio() {
    if (_source) {
        _source->SetPosition(0);
    }
}

void AudioNode::CleanUp() {
    StopAndFlush();
    if (_audioController) {
        _audioController->UnregisterAudioNode(this);
    }
    const int limit = _audioController ? _audioController->audioNodePoolLimit : 0;
    if (ObjectPoolFactory::GetObjectPool()->AddObject(GetGameObject(), OBJECT_POOL_NAME, limit)) {
        Reset();
        DestroyAllChildren(GetGameObject());
    } else {
        Destroy(GetGameObject());
    }
}

void AudioNode::Reset() {
    // With the name cleared, a clip that arrives late for the former sound no longer matches.
    _audioFileName.clear();
    _cachedClip = nullptr;
    Destroy(std::exchange(_source, nullptr));
    _loop = false;
    _shouldPlay = false;
    Unmanaged = false;
    _killTime = 0;
    _nominalVolume = 1;
    _masterVolume = 1;
}

void AudioNode::SetVolume(float newVolume) {
    SetVolume(newVolume, _masterVolume);
}

void AudioNode::SetVolume(float newVolume, float masterVolume) {
    _nominalVolume = std::max(newVolume, 0.f);
    ChangeMasterVolume(masterVolume);
}

void AudioNode::ChangeMasterVolume(float masterVolume) {
    _masterVolume = masterVolume;
    if (_source) {
        // A volume of 0.75 under a master volume of 0.5 plays at 0.375.
        _source->SetVolume(_masterVolume * _nominalVolume);
    }
}

bool AudioNode::IsPlaying() const {
    return _source && _source->IsPlaying();
}

float AudioNode::Volume() const {
    return _source ? _source->Volume() : 0;
}

float AudioNode::SourceTime() const {
    return _source ? _source->Position() : 0;
}

float AudioNode::Progress() const {
    if (!_source || !_source->Clip()) {
        return 0;
    }
    // A stopped source may stand short of its clip's end, so past the kill time the node counts as
    // finished anyway.
    if (_killTime > 0 && Time::RealTime() > _killTime) {
        return 1;
    }
    return _source->Position() / _source->Clip()->Length();
}

void AudioNode::Update() {
    if (IsFinished()) {
        CleanUp();
    }
}

DESCRIBE(AudioNode) {
    HANDLER(OnAudioClipFinished);
}

} // namespace velmora
