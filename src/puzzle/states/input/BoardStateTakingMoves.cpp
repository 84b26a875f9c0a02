/*
 * Turns the swap detector's gesture into a transition to Swapping or Tapping. TakeMove goes by the
 * number of slots: two are tried as a swap, while one is a tap or, with persistent selection, may
 * also select or complete a swap. Accepted gestures pass through AcceptGesture, which clears
 * detector and selection and stores the slots before the next state is entered.
 */
#include "puzzle/states/input/BoardStateTakingMoves.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/states/SwapDetector.h"
#include "puzzle/states/input/BoardStateSwapping.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tutorial/TutorialAction.h"

namespace velmora {

bool BoardStateTakingMoves::TakeMove() {
    const SlotList gesture = Controller().GetSwapDetector().SwappedSlots();
    if (gesture.empty()) {
        return false;
    }
    if (gesture.size() > 1) {
        return TrySwap(gesture[0], gesture[1]);
    }
    if (!gesture[0]) {
        return false;
    }
    return PuzzleConfig::IsPersistentSelection() ? SelectOrSwap(gesture[0]) : TryTap(gesture[0], false);
}

bool BoardStateTakingMoves::SelectOrSwap(const Ref<Slot>& slot) {
    const Ref<Slot> selected = Controller().SelectedSlot();
    if (selected && ContainsItem(selected->Neighbors, slot)) {
        return TrySwap(selected, slot);
    }
    // The local variable keeps the earlier selection. A first tap on a slot therefore selects it
    // without confirming, and a second tap on the same slot confirms.
    if (selected != slot && slot->CanBeSwapped()) {
        Controller().SetSelectedSlot(slot);
    }
    return TryTap(slot, selected == slot);
}

bool BoardStateTakingMoves::TrySwap(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    OnSwapAttempted();
    if (!slot1 || !slot2) {
        return false;
    }
    if (!Controller().ValidMove({slot1, slot2})) {
        OnSwapRefused(slot1, slot2);
        return false;
    }
    AcceptGesture(slot1, slot2);
    // Makes a failed swap return to the state that started it. It is set on each swap, as the
    // Swapping state object is shared by its callers.
    Controller().StateMachine().GetState<BoardStateSwapping>(BoardStateName::Swapping)->NextStateOnFailedSwap =
        StateName();
    TransitionToState(BoardStateName::Swapping);
    return true;
}

bool BoardStateTakingMoves::TryTap(const Ref<Slot>& slot, bool confirmingTap) {
    const auto special = slot->TileProperty<TilePropertySpecial>();
    const bool activates =
        (special && PuzzleConfig::SingleTapSpecials() && special->specialTile->TapToActivate(Controller())) ||
        confirmingTap;
    if (!Controller().ValidTap(slot, activates)) {
        if (slot->HasTile()) {
            slot->GetTile()->TriggerBadTapAnimation();
        }
        // Clears the refused tap, so it is not judged again on the next frame with the bad-tap
        // animation restarting.
        Controller().GetSwapDetector().Reset();
        return false;
    }
    AcceptGesture(slot, nullptr);
    TutorialAction::OnTapMade();
    TransitionToState(BoardStateName::Tapping);
    return true;
}

void BoardStateTakingMoves::AcceptGesture(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    Controller().GetSwapDetector().Reset();
    Controller().SetSelectedSlot(nullptr);
    Controller().SetSwappedSlots(slot1, slot2);
}

} // namespace velmora
