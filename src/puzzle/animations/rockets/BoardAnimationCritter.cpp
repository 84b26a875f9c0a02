/*
 * Sends a critter from one slot to another. `Create` adds the motion component that shapes the
 * path and passes it to `Aim` with both slots; `Run` hides the tile it leaves, plays the sound and
 * the break effect, and then flies.
 */
#include "puzzle/animations/rockets/BoardAnimationCritter.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/CurvedFlights.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"

namespace velmora {

Ref<BoardAnimationCritter> BoardAnimationCritter::Create(const Ref<Slot>& activatingSlot,
                                                         const Ref<Slot>& destinationSlot) {
    const auto critter = CreateCarrier<BoardAnimationCritter>("FlyingCritter");
    const auto motion = critter->GetGameObject()->AddComponent<AnimationCritter>();
    critter->Aim(activatingSlot, destinationSlot, motion, AnimationDuration);
    return critter;
}

Routine BoardAnimationCritter::Run() {
    HideIfRemovable(ActivatingTile());
    PlayBoardSound("sound/sfx/sfx_critter_flying/sfx_critter_flying.wav");
    _activatingSlot->PlaySpecificEffect("puzzle/particles_new/pfx_prefabs/BurrowBreak");
    co_yield Fly("puzzle/tiles/burrow/burrow_critter_flying");
    // Set after the flight has finished, so the animation lasts as long as `Fly` does.
    Done = true;
}

} // namespace velmora
