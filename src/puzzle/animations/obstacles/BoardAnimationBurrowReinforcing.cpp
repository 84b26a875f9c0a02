/*
 * Starts a puff on each burrow slot as soon as the animation is created, not when it runs. Run
 * then plays the sound and sets Done after kDuration, the same time that Create stores in
 * Duration.
 */
#include "puzzle/animations/obstacles/BoardAnimationBurrowReinforcing.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"

namespace velmora {

Ref<BoardAnimationBurrowReinforcing> BoardAnimationBurrowReinforcing::Create(const SlotList& burrowSlots) {
    const auto animation = CreateCarrier<BoardAnimationBurrowReinforcing>("ReinforcingBurrow");
    for (const Ref<Slot>& slot : burrowSlots) {
        PlayEffectAt(slot->GetGameObject(), kPuffPath, slot->WorldPosition());
    }
    animation->Duration = kDuration;
    return animation;
}

Routine BoardAnimationBurrowReinforcing::Run() {
    PlayBoardSound(kSfxReinforcing);
    co_yield WaitForSeconds(kDuration);
    Done = true;
}

} // namespace velmora
