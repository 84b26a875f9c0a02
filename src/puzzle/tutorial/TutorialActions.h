#pragma once

#include "puzzle/tutorial/TutorialAction.h"

namespace velmora {

/// Waits for the step's dialog to close, and lets nothing through.
class TutorialActionDialog : public TutorialAction {
    DESCRIBED(TutorialActionDialog, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override { return nullptr; }
    void SetupWithMessage(const Ptr<ProtobufMessage>&) override {}
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override;
    TutorialActionType ActionType() const override { return TutorialActionType::Dialog; }

protected:
    void Listen(bool listening) override;
};

/// Waits for the one swap that it allows.
class TutorialActionSwap : public TutorialAction {
    DESCRIBED(TutorialActionSwap, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override { Listen(false); }
    TutorialActionType ActionType() const override { return TutorialActionType::Swap; }
    bool ValidMove(const SlotList& slotsSwapped) const override;

    Ptr<TutorialActionSwapMessage> message;
    IntVector2 slot1ToSwap;
    IntVector2 slot2ToSwap;

protected:
    void Listen(bool listening) override;
};

/// Waits for the player to pick one kind of boost.
class TutorialActionSelectBoost : public TutorialAction {
    DESCRIBED(TutorialActionSelectBoost, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override { Listen(false); }
    TutorialActionType ActionType() const override { return TutorialActionType::SelectBoost; }
    bool ValidBoostSelected(BonusType bonusType) const override;
    BonusType BonusTypeToSelect() const override;

    Ptr<TutorialActionSelectBoostMessage> message;
    BonusType typeToUse = BonusType::None;

protected:
    void Listen(bool listening) override;
};

/// Waits for the armed boost to be used on one of its cells.
class TutorialActionUseBoostOnSlot : public TutorialAction {
    DESCRIBED(TutorialActionUseBoostOnSlot, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override { Listen(false); }
    TutorialActionType ActionType() const override { return TutorialActionType::UseBoostOnSlot; }
    bool ValidBoostSlotSelected(const Ref<Slot>& slot) const override;
    void ActionCompletedForBoost(Ptr<Boost> boost);

    Ptr<TutorialActionUseBoostOnSlotMessage> message;
    IntVector2 slotToUse;

protected:
    void Listen(bool listening) override;
};

/// Lets every move and boost through, and ends only when some feature raises `PreBossToss`.
class TutorialActionPreBossToss : public TutorialAction {
    DESCRIBED(TutorialActionPreBossToss, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override { return nullptr; }
    void SetupWithMessage(const Ptr<ProtobufMessage>&) override {}
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override { Listen(false); }
    TutorialActionType ActionType() const override { return TutorialActionType::PreBossToss; }
    bool ValidMove(const SlotList&) const override { return true; }
    bool ValidBoostSelected(BonusType) const override { return true; }
    bool ValidBoostSlotSelected(const Ref<Slot>&) const override { return true; }

protected:
    void Listen(bool listening) override;
};

/// Waits for a tap on its first cell, or, when it allows swaps, for a swap of that cell with another listed one.
class TutorialActionTap : public TutorialAction {
    DESCRIBED(TutorialActionTap, TutorialAction)

public:
    Ptr<ProtobufMessage> ConvertToMessage() const override { return nullptr; }
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnStepEnter(PuzzleBoard&) override { Listen(true); }
    void OnStepExit(PuzzleBoard&) override { Listen(false); }
    TutorialActionType ActionType() const override { return TutorialActionType::Tap; }
    bool ValidTap(const Ref<Slot>& slot) const override;
    bool ValidMove(const SlotList& slotsSwapped) const override;

    Ptr<TutorialActionTapMessage> message;

protected:
    void Listen(bool listening) override;

private:
    /// The listed cells, as far as both lists go.
    size_t Count() const;
    bool IsListed(const Ref<Slot>& slot, size_t first) const;
};

} // namespace velmora
