#include "puzzle/animations/rockets/BoardAnimationFirework.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/CurvedFlights.h"

namespace velmora {

namespace {

constexpr float kSecondsPerBoard = 1.3f;

} // namespace

Ref<BoardAnimationFirework> BoardAnimationFirework::Create(const Ref<Slot>& activatingSlot,
                                                           const Ref<Slot>& destinationSlot) {
    const auto firework = CreateCarrier<BoardAnimationFirework>("FlyingFirework");
    const auto motion = firework->GetGameObject()->AddComponent<AnimationFirework>();
    firework->Aim(activatingSlot, destinationSlot, motion, kSecondsPerBoard);
    return firework;
}

Routine BoardAnimationFirework::Run() {
    // Noted now: by the end of the wait, another tile may stand in the slot.
    const Ptr<Tile> tile = ActivatingTile();
    co_yield WaitForSeconds(waitTime);
    HideIfRemovable(tile);
    co_yield FlyAsRocket(kFireworkPath);
    Done = true;
}

} // namespace velmora
