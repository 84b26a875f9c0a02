/*
 * Removes a placed-item effect half a second before its longest particle system would finish, and
 * restarts a named animator state on the active option after a short wait.
 */
#include "home/cells/HomeItemPlacedEffectController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace velmora {

namespace {

constexpr float kAnimationDelay = 0.05f;

} // namespace

void HomeItemPlacedEffectController::Start() {
    const std::vector<Ref<ParticleSystem>> systems = GetComponentsInChildren<ParticleSystem>(true);
    // An effect without particle systems is given no end here and stays until something else
    // removes it.
    if (systems.empty()) {
        return;
    }
    float longest = 0;
    for (const Ref<ParticleSystem>& system : systems) {
        longest = std::max(longest, system->Duration() + system->delay + system->StartLifetime());
    }
    // A duration of 2, a delay of 0.2 and a lifetime of 1 give 3.2, so the object goes after 2.7
    // seconds; totals under 0.5 become 0.
    Destroy(Ref<GameObject>(GetGameObject()), std::max(0.0f, longest + kTimeNudge));
}

void HomeItemPlacedEffectController::PlayItemAnimation(const std::string& triggerName) {
    if (!activeOption) {
        return;
    }
    _placedAnim = activeOption->GetComponent<Animator>();
    if (_placedAnim) {
        StartCoroutine(PlayAfterAMoment(triggerName));
    }
}

Routine HomeItemPlacedEffectController::PlayAfterAMoment(std::string stateName) {
    co_yield WaitForSeconds(kAnimationDelay);
    if (_placedAnim) {
        _placedAnim->Play(AnimatorId(stateName), Animator::kAnyLayer, 0);
    }
}

DESCRIBE(HomeItemPlacedEffectController) {}

} // namespace velmora
