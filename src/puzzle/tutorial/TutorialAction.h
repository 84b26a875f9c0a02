#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/BonusType.h"
#include "messages/puzzle/TutorialMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Boost;

/// What a tutorial step waits for, and which of the player's moves it lets through meanwhile. The rest of the puzzle
/// screen reports the player's actions through the static events; an action listens to its own while its step lasts.
class TutorialAction : public Component {
    DESCRIBED(TutorialAction, Component)

public:
    static Signal<>& SwapMade() { return *_swapMade; }
    static Signal<>& DialogShown() { return *_dialogShown; }
    static Signal<>& DialogClosed() { return *_dialogClosed; }
    static Signal<>& BoostSelected() { return *_boostSelected; }
    static Signal<Ptr<Boost>>& BoostUsedOnSlot() { return *_boostUsedOnSlot; }
    static Signal<>& PreBossToss() { return *_preBossToss; }
    static Signal<>& TapMade() { return *_tapMade; }

    static void OnSwapMade() { SwapMade().Invoke(); }
    static void OnDialogShown() { DialogShown().Invoke(); }
    static void OnDialogClosed() { DialogClosed().Invoke(); }
    static void OnBoostSelected() { BoostSelected().Invoke(); }
    static void OnBoostUsedOnSlot(const Ptr<Boost>& boost) { BoostUsedOnSlot().Invoke(boost); }
    static void OnPreBossToss() { PreBossToss().Invoke(); }
    static void OnTapMade() { TapMade().Invoke(); }

    /// Exports an action set up by hand; the game does not call it.
    virtual Ptr<ProtobufMessage> ConvertToMessage() const = 0;
    virtual void SetupWithMessage(const Ptr<ProtobufMessage>& message) = 0;
    /// Subscribes to the awaited event, and unsubscribes.
    virtual void OnStepEnter(PuzzleBoard& board) = 0;
    virtual void OnStepExit(PuzzleBoard& board) = 0;
    virtual TutorialActionType ActionType() const = 0;

    virtual bool ValidTap(const Ref<Slot>& /*slot*/) const { return false; }
    virtual bool ValidMove(const SlotList& /*slotsSwapped*/) const { return false; }
    virtual bool ValidBoostSelected(BonusType /*bonusType*/) const { return false; }
    virtual bool ValidBoostSlotSelected(const Ref<Slot>& /*slot*/) const { return false; }
    virtual BonusType BonusTypeToSelect() const { return BonusType::None; }

    /// Ends the step.
    void ActionCompleted();

protected:
    /// Adds or removes this action's handlers; `listening` false removes every handler it may have added.
    virtual void Listen(bool listening) = 0;
    void OnDestroy() override { Listen(false); }

private:
    static inline Global<Signal<>> _swapMade;
    static inline Global<Signal<>> _dialogShown;
    static inline Global<Signal<>> _dialogClosed;
    static inline Global<Signal<>> _boostSelected;
    static inline Global<Signal<Ptr<Boost>>> _boostUsedOnSlot;
    static inline Global<Signal<>> _preBossToss;
    static inline Global<Signal<>> _tapMade;
};

} // namespace velmora
