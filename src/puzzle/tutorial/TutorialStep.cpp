/*
 * Runs one step of a tutorial on the puzzle board. Entering it builds an action and the visible
 * components from `stepMessage`, greys out the cells that are not highlighted and, for a swap,
 * prepares the suggested match and the hand. While it lasts, questions about taps, moves and
 * boosts are passed to the action, which decides what the player may do. Leaving it clears the
 * overlays and destroys what was built. `stepMessage` must be set before the step is entered.
 */
#include "puzzle/tutorial/TutorialStep.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialActions.h"
#include "puzzle/tutorial/TutorialComponentArrow.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialComponentSpotlight.h"
#include "puzzle/tutorial/TutorialSwapHand.h"

namespace velmora {

namespace {

// An action of this kind already on the object is reused, so building the step again does not add
// a second one.
template <class Kind>
Ref<TutorialAction> ActionOf(const Ref<GameObject>& object) {
    return GetOrAddComponent<Kind>(object);
}

template <class Kind>
Ref<Kind> MakeComponent(const Ref<Transform>& parent, const char* name, const Ptr<ProtobufMessage>& message) {
    // The parent matters twice: OnStepExit destroys the step's children to remove the components,
    // and a spotlight looks for its step on its parent.
    const Ref<GameObject> object = GameObject::Create(name, parent);
    const Ref<Kind> component = object->AddComponent<Kind>();
    component->SetupWithMessage(message);
    return component;
}

void SetBorderForTutorial(bool on) {
    if (const Ref<BorderController> border = GameController::Instance().GetBoardController().GetBorderController()) {
        border->SetTutorialBorder(on);
    }
}

// Counts the slots whose tile has the colour of the model's tile; a null or empty model gives 0.
int CountOfColor(const SlotSet& slots, const Ref<Slot>& model) {
    if (!model || !model->HasTile()) {
        return 0;
    }
    const TileColor color = model->GetTile()->GetColor();
    return static_cast<int>(std::ranges::count_if(
        slots, [&](const Ref<Slot>& slot) { return slot && slot->HasTile() && slot->GetTile()->GetColor() == color; }));
}

} // namespace

void TutorialStep::OnStepEnter(PuzzleBoard& board) {
    MakeAction();
    MakeComponents();
    action->OnStepEnter(board);
    // Must be refilled before SuggestedMatch runs, which copies these slots into the match.
    // Without greying out the list stays empty, and so do the match's slots.
    highlightedSlots.clear();
    if (stepMessage->grayOutBoard) {
        GrayOutBoard(board);
    }
    GameController::SetGrayScreenOverlayActive(stepMessage->grayOutBoard);
    switch (action->ActionType()) {
    case TutorialActionType::Swap:
        GameController::Instance().State().suggestedMatch = SuggestedMatch();
        // On a swap step the arrow is hidden, and the hand shows the move if the match has slots
        // to swap. The hand is given slot2 first, the one that SuggestedMatch has chosen by
        // colour.
        if (arrow) {
            arrow->SetObjectActive(false);
        }
        if (const Ptr<Match> move = GameController::Instance().State().suggestedMatch; move && move->HasSlotsToSwap()) {
            _hand = TutorialSwapHand::Show(GetTransform(), move->slot2ToSwap, move->slot1ToSwap);
        }
        break;
    case TutorialActionType::Dialog:
    case TutorialActionType::PreBossToss:
        if (dialog) {
            dialog->ShowOkayButton(true);
        }
        break;
    default:
        break;
    }
    // Kept last: the step is fully built before it is passed over, and nothing here touches it
    // afterwards.
    if (!CanBeCompleted(board)) {
        Log::Error("Tutorial step {0} asks for a move that the board cannot make; it is passed over",
                   action->ActionType());
        Tutorial::Transition();
    }
}

void TutorialStep::MakeAction() {
    const Ref<GameObject> object = GetGameObject();
    switch (stepMessage->action->actionType) {
    case TutorialActionType::Dialog: action = ActionOf<TutorialActionDialog>(object); break;
    case TutorialActionType::Swap: action = ActionOf<TutorialActionSwap>(object); break;
    case TutorialActionType::SelectBoost: action = ActionOf<TutorialActionSelectBoost>(object); break;
    case TutorialActionType::UseBoostOnSlot: action = ActionOf<TutorialActionUseBoostOnSlot>(object); break;
    case TutorialActionType::PreBossToss: action = ActionOf<TutorialActionPreBossToss>(object); break;
    case TutorialActionType::Tap: action = ActionOf<TutorialActionTap>(object); break;
    default:
        // An unknown type keeps an action that is already there; otherwise the step falls back to
        // a dialog, and `actionType` is changed with it so that ConvertToMessage exports a
        // matching type.
        if (!action) {
            actionType = TutorialActionType::Dialog;
            action = ActionOf<TutorialActionDialog>(object);
        }
        break;
    }
    action->SetupWithMessage(stepMessage->action->GetAction());
}

void TutorialStep::MakeComponents() {
    for (const auto& [type, message] : stepMessage->components->Components()) {
        switch (type) {
        case TutorialComponentType::Arrow:
            arrow = MakeComponent<TutorialComponentArrow>(GetTransform(), "ComponentArrow", message);
            break;
        case TutorialComponentType::Dialog:
            dialog = MakeComponent<TutorialComponentDialog>(GetTransform(), "ComponentDialog", message);
            break;
        case TutorialComponentType::Spotlight:
            spotlight = MakeComponent<TutorialComponentSpotlight>(GetTransform(), "ComponentSpotlight", message);
            break;
        default:
            break;
        }
    }
}

// Sorts the visible slots into highlighted ones, which are remembered, and the rest, which get an
// overlay. If nothing is listed to highlight, every visible slot is greyed.
void TutorialStep::GrayOutBoard(PuzzleBoard& board) {
    for (const Ref<Slot>& slot : board.VisibleSlots(false)) {
        if (IsHighlighted(*slot)) {
            highlightedSlots.push_back(slot);
        } else {
            slot->SetTutorialOverlayActive(true);
        }
    }
    // A second pass, because UpdateTutorialOverlay is given the whole board and should find every
    // slot's overlay already decided.
    for (const Ref<Slot>& slot : board.VisibleSlots(false)) {
        slot->UpdateTutorialOverlay(board);
    }
    SetBorderForTutorial(true);
}

// One match in any of the three lists is enough: the cell's position, a property of the slot or a
// property of its tile. Null points are skipped.
bool TutorialStep::IsHighlighted(const Slot& slot) const {
    const bool listed = std::ranges::any_of(stepMessage->slotsToHighlight, [&](const Ptr<PuzzlePointMessage>& point) {
        return point && point->x == slot.X && point->y == slot.Y;
    });
    return listed ||
           std::ranges::any_of(stepMessage->slotPropertiesToHighlight,
                               [&](SlotPropertyType type) { return slot.HasProperty(type); }) ||
           std::ranges::any_of(stepMessage->tilePropertiesToHighlight,
                               [&](TilePropertyType type) { return slot.HasTileWithProperty(type); });
}

// Guards against a step that the player could never finish. Only swaps and taps are checked
// against the board; other actions count as possible.
bool TutorialStep::CanBeCompleted(const PuzzleBoard& board) const {
    const TutorialActionMessage& wanted = *stepMessage->action;
    if (action->ActionType() == TutorialActionType::Swap) {
        const Ptr<TutorialActionSwapMessage>& swap = wanted.swap;
        const Ref<Slot> first = swap ? board.SlotAtPosition(swap->slot1X, swap->slot1Y) : nullptr;
        const Ref<Slot> second = swap ? board.SlotAtPosition(swap->slot2X, swap->slot2Y) : nullptr;
        // Both cells must exist and be neighbours before the board is asked whether the move is
        // valid.
        return first && second && ContainsItem(first->Neighbors, second) && board.IsValidMove({first, second});
    }
    if (action->ActionType() == TutorialActionType::Tap) {
        const Ptr<TutorialActionTapMessage>& tap = wanted.tap;
        const bool listed = tap && !tap->x.empty() && !tap->y.empty();
        // Only the first listed cell is tested: with x = {2, 3} and y = {5, 5}, that is (2, 5).
        return listed && board.SlotAtPosition(tap->x[0], tap->y[0]) &&
               board.SlotAtPosition(tap->x[0], tap->y[0])->HasTile();
    }
    return true;
}

// Does not look at `grayOutBoard`: overlays, border and screen shade are switched off whether or
// not entering switched them on, and a missing action is tolerated.
void TutorialStep::OnStepExit(PuzzleBoard& board) {
    if (action) {
        action->OnStepExit(board);
    }
    for (const Ref<Slot>& slot : board.VisibleSlots(false)) {
        slot->SetTutorialOverlayActive(false);
    }
    SetBorderForTutorial(false);
    // A copy of the list, so that destroying a child cannot disturb the walk over it.
    const std::vector<Ref<Transform>> children = GetTransform()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Destroy((*child)->GetGameObject());
    }
    // The action sits on the step's own object, not on a child, so the loop above does not reach
    // it. The pointer is then cleared, as MakeAction's fallback tests it for null.
    if (action) {
        Destroy(action);
    }
    action = nullptr;
    arrow = nullptr;
    dialog = nullptr;
    spotlight = nullptr;
    _hand = nullptr;
    GameController::SetGrayScreenOverlayActive(false);
}

// Swap, boss toss and tap steps let input through; dialog and both boost steps block it. Without
// an action the step counts as a dialog and blocks.
bool TutorialStep::BlockInput() const {
    const TutorialActionType type = action ? action->ActionType() : TutorialActionType::Dialog;
    return type != TutorialActionType::Swap && type != TutorialActionType::PreBossToss &&
           type != TutorialActionType::Tap;
}

// This and the three questions after it answer no when there is no action, as before the step is
// entered and after it is left.
bool TutorialStep::ValidTap(const Ref<Slot>& slot) const {
    return action && action->ValidTap(slot);
}

bool TutorialStep::ValidMove(const SlotList& slotsSwapped) const {
    return action && action->ValidMove(slotsSwapped);
}

bool TutorialStep::ValidBoostSelected(BonusType bonusType) const {
    return action && action->ValidBoostSelected(bonusType);
}

bool TutorialStep::ValidBoostSlotSelected(const Ref<Slot>& slot) const {
    return action && action->ValidBoostSlotSelected(slot);
}

BonusType TutorialStep::BonusTypeToSelect() const {
    return action ? action->BonusTypeToSelect() : BonusType::None;
}

// Asks the message, not the `dialog` member, so the answer is known before the components are
// built.
bool TutorialStep::ShowsDialog() const {
    return stepMessage && ContainsItem(stepMessage->components->types, TutorialComponentType::Dialog);
}

// Builds the match to hint at from the highlighted slots and the two cells of the swap message;
// null if the action is not a swap or has no message. It also changes the board's tiles, setting
// those in the match to the Hint state.
Ptr<Match> TutorialStep::SuggestedMatch() const {
    const auto swapAction = action.As<TutorialActionSwap>();
    if (!swapAction || !swapAction->message) {
        return nullptr;
    }
    const TutorialActionSwapMessage& swap = *swapAction->message;
    const PuzzleBoard& board = GameController::Instance().Board();
    auto match = New<Match>();
    for (const Ref<Slot>& slot : highlightedSlots) {
        match->Slots.insert(slot);
    }
    match->slot1ToSwap = board.SlotAtPosition(swap.slot1X, swap.slot1Y);
    match->slot2ToSwap = board.SlotAtPosition(swap.slot2X, swap.slot2Y);
    // Makes slot2 the one whose colour is more common among the highlighted slots. With three red
    // tiles and one blue, slot1 on red and slot2 on blue, 1 < 3 exchanges them and slot2 becomes
    // the red one. A tie keeps the message's order.
    if (CountOfColor(match->Slots, match->slot2ToSwap) < CountOfColor(match->Slots, match->slot1ToSwap)) {
        std::swap(match->slot1ToSwap, match->slot2ToSwap);
    }
    for (const Ref<Slot>& slot : match->Slots) {
        if (slot && slot->HasTile()) {
            slot->GetTile()->SetState(TileState::Hint);
        }
    }
    return match;
}

// Exports the step's own fields and the components it holds at the moment, not `stepMessage`; a
// component that is null is left out, and a missing action is exported as its type with a null
// message.
Ptr<TutorialStepMessage> TutorialStep::ConvertToMessage() const {
    auto exported = New<TutorialStepMessage>();
    exported->action->SetAction(actionType, action ? action->ConvertToMessage() : nullptr);
    if (dialog) {
        exported->components->Add(TutorialComponentType::Dialog, dialog->ConvertToMessage());
    }
    if (arrow) {
        exported->components->Add(TutorialComponentType::Arrow, arrow->ConvertToMessage());
    }
    if (spotlight) {
        exported->components->Add(TutorialComponentType::Spotlight, spotlight->ConvertToMessage());
    }
    for (IntVector2 cell : slotsToHighlight) {
        exported->slotsToHighlight.push_back(New<PuzzlePointMessage>(cell));
    }
    exported->slotPropertiesToHighlight = slotPropertiesToHighlight;
    exported->tilePropertiesToHighlight = tilePropertiesToHighlight;
    exported->delay = delay;
    exported->grayOutBoard = grayOutBoard;
    return exported;
}

DESCRIBE(TutorialStep) {}

} // namespace velmora
