/*
 * Plays board sounds with an optional haptic pattern, and runs actions after a delay by means of a
 * coroutine on a host component.
 */
#include "puzzle/board/BoardEffects.h"

#include "engine/scene/GameObject.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

namespace {

constexpr float kSoundRepeatGuardFrames = 10;

Routine WaitThenRun(float delay, Action<> action) {
    co_yield WaitForSeconds(delay);
    action();
}

} // namespace

void PlayBoardSound(const std::string& path, std::string_view haptic) {
    AudioController::Instance().PlaySFX(path, kBoardSoundVolume, 0, kSoundRepeatGuardFrames);
    if (!haptic.empty()) {
        HapticsManager::PlayHaptics(haptic);
    }
}

void RunAfterDelay(const Ref<Component>& host, float delay, const Action<>& action) {
    // An inactive host can't run a coroutine, so the action runs at once instead of being lost. A
    // delay of 0 or less does the same.
    if (delay > 0 && host && host->GetGameObject()->ActiveInHierarchy()) {
        host->StartCoroutine(WaitThenRun(delay, action));
    } else {
        action();
    }
}

} // namespace velmora
