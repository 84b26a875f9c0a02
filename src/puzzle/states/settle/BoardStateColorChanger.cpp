/*
 * Recolours the tiles on unblocked colour changers, remembers their slots in _changers and waits
 * until they have all settled. A pass that changed something goes to Removing, since new colours
 * can form matches; otherwise Cannon follows.
 */
#include "puzzle/states/settle/BoardStateColorChanger.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/tiles/TileColorExtensions.h"

namespace velmora {

namespace {

Ref<SlotPropertyColorChanger> ChangerOf(const Ref<Slot>& slot) {
    return slot->Property<SlotPropertyColorChanger>(SlotPropertyType::ColorChanger);
}

// An empty slot counts as settled, and so does a tile that is Touched. The waitingForFlip check
// keeps the state waiting while a changer has yet to flip its tile, even if that tile looks idle.
bool IsStillChanging(const Ref<Slot>& slot) {
    if (!slot) {
        return false;
    }
    const TileState state = slot->HasTile() ? slot->GetTile()->State() : TileState::Idle;
    const auto changer = ChangerOf(slot);
    return (state != TileState::Idle && state != TileState::Touched) || (changer && changer->waitingForFlip);
}

} // namespace

void BoardStateColorChanger::EnterState() {
    // The flag is raised only when the first two tests pass, because "and" stops early. It is
    // raised even if no changer then acts.
    const bool isDue = !State().ignorePostSettleActions && !Controller().ReachedGoal() &&
                       !std::exchange(State().hasRefreshedChangers, true);
    if (isDue && FlipColors()) {
        UpdateState();
    } else {
        TransitionToState(BoardStateName::Cannon);
    }
}

void BoardStateColorChanger::UpdateState() {
    if (!HasBlockingAnimations() && std::ranges::none_of(_changers, IsStillChanging)) {
        _changers.clear();
        TransitionToState(BoardStateName::Removing);
    }
}

bool BoardStateColorChanger::FlipColors() {
    _changers.clear();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        const auto changer = ChangerOf(slot);
        if (!changer || changer->IsBlocked(slot)) {
            continue;
        }
        const Ptr<Tile> tile = slot->GetTile();
        if (PuzzleConfig::IsCandy()) {
            changer->StartAnimation(tile);
        } else {
            tile->SetColorWithDelay(TileColorExtensions::Flip(tile->GetColor()), 0);
        }
        _changers.push_back(slot);
    }
    return !_changers.empty();
}

REGISTER_BOARD_STATE(ColorChanger);

} // namespace velmora
