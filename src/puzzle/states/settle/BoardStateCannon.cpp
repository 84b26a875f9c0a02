/*
 * Fires the untrapped cannons in the Candy family and then goes on to Tray, at once if nothing
 * fired or else after the blocking animations. The hasRefreshedCannons flag in the level state
 * stops a second volley when the chain comes through again.
 */
#include "puzzle/states/settle/BoardStateCannon.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/active/TilePropertyCannon.h"

namespace velmora {

void BoardStateCannon::EnterState() {
    BoardLevelState& state = State();
    // Before the first move the ignore flag has no say: with movesMade 0 the cannons may fire even
    // if it is set, with movesMade 3 they may not.
    const bool settlesAMove = state.movesMade < 1 || !state.ignorePostSettleActions;
    if (PuzzleConfig::IsCandy() && settlesAMove && !state.hasRefreshedCannons) {
        state.hasRefreshedCannons = true;
        if (FireCannons()) {
            UpdateState();
            return;
        }
    }
    TransitionToState(BoardStateName::Tray);
}

void BoardStateCannon::UpdateState() {
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::Tray);
    }
}

bool BoardStateCannon::FireCannons() {
    if (!PuzzleConfig::IsCandy()) {
        return false;
    }
    bool fired = false;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto cannon = slot->TileProperty<TilePropertyCannon>(); cannon && !slot->IsTrapped()) {
            FireCannon(*cannon, slot->X, slot->Y);
            fired = true;
        }
    }
    return fired;
}

void BoardStateCannon::FireCannon(const TilePropertyCannon& cannon, int x, int y) {
    const CannonDirection direction = cannon.Direction();
    SlotList affected;
    // Trapped slots, empty slots and pieces with a count below 1 are left out. The animation is
    // still added when no slot remains, so the cannon counts as fired.
    for (const Ref<Slot>& slot : Controller().SlotsForCannon(x, y, direction, true)) {
        if (slot->IsTrapped() || !slot->HasTile()) {
            continue;
        }
        if (const auto colored = slot->TileProperty<TilePropertyColored>(); colored && colored->Count() >= 1) {
            affected.push_back(slot);
        }
    }
    Controller().AddAnimationsForCannon(x, y, direction, affected, true, 0);
}

REGISTER_BOARD_STATE(Cannon);

} // namespace velmora
