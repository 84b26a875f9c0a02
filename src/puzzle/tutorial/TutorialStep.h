#pragma once

#include "core/maths/IntVector2.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/TutorialMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class TutorialAction;
class TutorialComponentArrow;
class TutorialComponentDialog;
class TutorialComponentSpotlight;
class TutorialSwapHand;

/// One step of a tutorial, entered and left on the tutorial's object: it makes the step's action and components,
/// greys the board out but for the highlighted cells, and points at the move it asks for.
class TutorialStep : public Component {
    DESCRIBED(TutorialStep, Component)

public:
    void OnStepEnter(PuzzleBoard& board);
    void OnStepExit(PuzzleBoard& board);

    bool BlockInput() const;
    bool ValidTap(const Ref<Slot>& slot) const;
    bool ValidMove(const SlotList& slotsSwapped) const;
    bool ValidBoostSelected(BonusType bonusType) const;
    bool ValidBoostSlotSelected(const Ref<Slot>& slot) const;
    BonusType BonusTypeToSelect() const;
    Ptr<Match> SuggestedMatch() const;
    bool ShowsDialog() const;
    /// Exports a step set up by hand; the game does not call it.
    Ptr<TutorialStepMessage> ConvertToMessage() const;

    Ptr<TutorialStepMessage> stepMessage;
    Ref<TutorialAction> action;
    Ref<TutorialComponentDialog> dialog;
    Ref<TutorialComponentArrow> arrow;
    Ref<TutorialComponentSpotlight> spotlight;
    SlotList highlightedSlots;

    TutorialActionType actionType = TutorialActionType::Dialog;
    std::vector<IntVector2> slotsToHighlight;
    std::vector<SlotPropertyType> slotPropertiesToHighlight;
    std::vector<TilePropertyType> tilePropertiesToHighlight;
    float delay = 0;
    bool grayOutBoard = false;

private:
    void MakeAction();
    void MakeComponents();
    void GrayOutBoard(PuzzleBoard& board);
    bool IsHighlighted(const Slot& slot) const;
    /// A step that asks for what the board cannot do would hold the player for good; it is passed over instead.
    bool CanBeCompleted(const PuzzleBoard& board) const;

    Ref<TutorialSwapHand> _hand;
};

} // namespace velmora
