/*
 * Assembles a Garden bomb from a delayed sound and effect on the slot, an optional tremor and a
 * wait. The bomb object only remembers the effect, once the callback has delivered it.
 */
#include "puzzle/animations/bombs/BoardAnimationGardenBomb.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/animations/generic/BoardAnimationTremor.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"

namespace velmora {

namespace {

constexpr float kTremorDuration = 0.7f;
constexpr float kTremorMagnitude = 0.1f;
constexpr float kTremorDelay = 0.15f;
constexpr float kHoldDuration = 0.75f;

} // namespace

BoardAnimations BoardAnimationGardenBomb::Create(const Ref<Slot>& startingSlot, float delay, bool screenShake) {
    const auto bomb = New<BoardAnimationGardenBomb>();
    // The delay parameter moves only the sound and the effect. The tremor and the hold below have
    // fixed times of their own, so a longer delay does not lengthen the hold.
    RunAfterDelay(startingSlot, delay,
                  [] { PlayBoardSound(BoardAnimationBlaster::SFX_BLASTER_ACTIVATE, "blaster_activate"); });
    PlayTileEffectAfterDelay(startingSlot, "puzzle/particles/particle_prefabs/block0_bomb_small_explosion", delay,
                             [bomb](const Ref<GameObject>& effect) { bomb->_effectObject = effect; });

    BoardAnimations animations{bomb};
    if (screenShake) {
        animations.push_back(BoardAnimationTremor::Create(kTremorDuration, kTremorMagnitude, kTremorDelay));
    }
    // The hold is added with or without a tremor.
    animations.push_back(BoardAnimationDelayedAction::Create(kHoldDuration));
    return animations;
}

} // namespace velmora
