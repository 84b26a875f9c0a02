/*
 * Plays a list of clips one after another in a single coroutine. A new list first ends the running
 * one, so two sequences never overlap. The node and the clip name are shared between the
 * coroutine, which waits on them, and FlythroughEnded, which stops the sound through them.
 */
#include "app/control/VoiceoverManager.h"

#include "core/routines/CoroutineHelper.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioNode.h"

namespace velmora {

namespace {

constexpr float kLeadIn = 1;
constexpr float kPauseBetweenClips = 2.5f;

Global<VoiceoverManager> instance;

} // namespace

VoiceoverManager& VoiceoverManager::Instance() {
    return *instance;
}

std::string VoiceoverManager::ClipPath(VoiceEvent flythrough, int voiceOverId) {
    // Clip 12 of an intro gives "sound/sfx/voiceovers/vo_intro_12.wav"; an event that is neither
    // intro nor outro gets no prefix.
    const char* prefix = flythrough == VoiceEvent::IntroFlythrough   ? "intro_"
                         : flythrough == VoiceEvent::OutroFlythrough ? "outro_"
                                                                     : "";
    return Concat("sound/sfx/voiceovers/vo_", prefix, voiceOverId, ".wav");
}

void VoiceoverManager::PlayVoiceOverForFlythrough(VoiceEvent voiceEvent, const std::vector<int>& voiceOverIds) {
    // An empty list leaves a running sequence alone.
    if (voiceOverIds.empty()) {
        return;
    }
    FlythroughEnded();
    _flythroughCoroutine = CoroutineHelper::StartCoroutine(PlayClips(voiceEvent, voiceOverIds));
}

void VoiceoverManager::FlythroughEnded() {
    if (IsSpeaking()) {
        _flythroughNode->Stop();
    }
    // Stopped even when nothing is heard, since in the lead-in or a pause the next clip is still
    // to come.
    if (_flythroughCoroutine) {
        _flythroughCoroutine->Stop();
    }
}

/// Nodes are pooled, so ours may be playing another sound by now.
bool VoiceoverManager::IsSpeaking() const {
    return _flythroughNode && _flythroughNode->IsActiveAndEnabled() && _flythroughNode->FileName() == _clipName &&
           !_flythroughNode->IsFinished();
}

// The ids are taken by value because the coroutine outlives the call that started it.
Routine VoiceoverManager::PlayClips(VoiceEvent voiceEvent, std::vector<int> voiceOverIds) {
    co_yield WaitForSeconds(kLeadIn);
    for (const int id : voiceOverIds) {
        _flythroughNode = AudioController::Instance().PlaySFX(ClipPath(voiceEvent, id));
        // Without a node IsSpeaking is false at once, and the sequence goes on to the pause and
        // the next clip.
        _clipName = _flythroughNode ? _flythroughNode->FileName() : "";
        while (IsSpeaking()) {
            co_yield NextFrame();
        }
        co_yield WaitForSeconds(kPauseBetweenClips);
    }
}

} // namespace velmora
