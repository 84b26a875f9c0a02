/*
 * Fires charged cannons in rounds: each update that finds no blocking or lock resource animation
 * tries another volley, and the first volley in which nothing fires leads to Removing. If no
 * untrapped cannon is charged on entry, the state is skipped in favour of Spread.
 */
#include "puzzle/states/settle/BoardStateChargeableCannon.h"

#include "puzzle/animations/obstacles/BoardAnimationLockResource.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"

namespace velmora {

void BoardStateChargeableCannon::EnterState() {
    if (!ReadyToFire()) {
        TransitionToState(BoardStateName::Spread);
    }
}

void BoardStateChargeableCannon::UpdateState() {
    if (HasBlockingAnimations() || LevelAnimations::OfLevel().HasAnimationOfType<BoardAnimationLockResource>()) {
        return;
    }
    if (!FireCannons()) {
        TransitionToState(BoardStateName::Removing);
    }
}

bool BoardStateChargeableCannon::ReadyToFire() const {
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto cannon = slot->TileProperty<TilePropertyChargeableCannon>();
            cannon && !slot->IsTrapped() && cannon->IsCharged()) {
            return true;
        }
    }
    return false;
}

bool BoardStateChargeableCannon::FireCannons() {
    bool fired = false;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto cannon = slot->TileProperty<TilePropertyChargeableCannon>(); cannon && !slot->IsTrapped()) {
            // FireIfCharged has to stand left of the "or". The other way round, the first shot
            // would short-circuit the test and the remaining cannons would never be asked.
            fired = cannon->FireIfCharged() || fired;
        }
    }
    return fired;
}

REGISTER_BOARD_STATE(ChargeableCannon);

} // namespace velmora
