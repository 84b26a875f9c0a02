/*
 * Turns reports of what the player did into the end of a tutorial step. While its step lasts, an
 * action keeps a handler on one or two of the shared signals of TutorialAction, and the handler
 * moves the tutorial on. The handlers do not check what was done, so wrong moves have to be
 * refused beforehand through the Valid methods, which compare them with the step's message. Where
 * those methods need a message and it is null, they refuse everything, though the action still
 * listens.
 */
#include "puzzle/tutorial/TutorialActions.h"

#include "puzzle/board/Slot.h"
#include "puzzle/tutorial/Tutorial.h"

namespace velmora {

namespace {

// A null slot matches no cell, so callers may pass one unchecked.
bool IsAt(const Ref<Slot>& slot, int x, int y) {
    return slot && slot->X == x && slot->Y == y;
}

// Callers name TutorialAction as Self, because ActionCompleted belongs to the base and deducing
// Self from a derived `this` would conflict with it. Removal builds a new Bind, so it must name
// the same object and handler as the one added.
template <class Self>
void Follow(Self* self, Signal<>& event, void (Self::*handler)(), bool listening) {
    if (listening) {
        event += Bind(self, handler);
    } else {
        event -= Bind(self, handler);
    }
}

} // namespace

void TutorialAction::ActionCompleted() {
    Tutorial::Transition();
}

void TutorialActionDialog::OnStepExit(PuzzleBoard&) {
    Listen(false);
    StopAllCoroutines();
}

void TutorialActionDialog::Listen(bool listening) {
    // The dialog component also raises this signal when its view cannot be made, so a listening
    // step does not wait for a dialog that will never close.
    Follow<TutorialAction>(this, DialogClosed(), &TutorialAction::ActionCompleted, listening);
}

Ptr<ProtobufMessage> TutorialActionSwap::ConvertToMessage() const {
    // Reads the cells set by hand, which SetupWithMessage does not fill in; a loaded message is
    // not exported again.
    auto exported = New<TutorialActionSwapMessage>();
    exported->slot1X = slot1ToSwap.x;
    exported->slot1Y = slot1ToSwap.y;
    exported->slot2X = slot2ToSwap.x;
    exported->slot2Y = slot2ToSwap.y;
    return exported;
}

void TutorialActionSwap::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialActionSwapMessage>();
}

bool TutorialActionSwap::ValidMove(const SlotList& slotsSwapped) const {
    if (!message || slotsSwapped.size() != 2) {
        return false;
    }
    const auto& [a, b] = std::tie(slotsSwapped[0], slotsSwapped[1]);
    const auto listed = [&](const Ref<Slot>& first, const Ref<Slot>& second) {
        return IsAt(first, message->slot1X, message->slot1Y) && IsAt(second, message->slot2X, message->slot2Y);
    };
    // Either cell may come first: with (2,3) and (3,3) in the message, a swap listed as (3,3),
    // (2,3) passes too.
    return listed(a, b) || listed(b, a);
}

void TutorialActionSwap::Listen(bool listening) {
    Follow<TutorialAction>(this, SwapMade(), &TutorialAction::ActionCompleted, listening);
}

Ptr<ProtobufMessage> TutorialActionSelectBoost::ConvertToMessage() const {
    auto exported = New<TutorialActionSelectBoostMessage>();
    exported->bonusType = typeToUse;
    return exported;
}

void TutorialActionSelectBoost::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialActionSelectBoostMessage>();
}

bool TutorialActionSelectBoost::ValidBoostSelected(BonusType bonusType) const {
    return message && bonusType == message->bonusType;
}

BonusType TutorialActionSelectBoost::BonusTypeToSelect() const {
    return message ? message->bonusType : BonusType::None;
}

void TutorialActionSelectBoost::Listen(bool listening) {
    Follow<TutorialAction>(this, BoostSelected(), &TutorialAction::ActionCompleted, listening);
}

Ptr<ProtobufMessage> TutorialActionUseBoostOnSlot::ConvertToMessage() const {
    auto exported = New<TutorialActionUseBoostOnSlotMessage>();
    exported->slotX = slotToUse.x;
    exported->slotY = slotToUse.y;
    return exported;
}

void TutorialActionUseBoostOnSlot::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialActionUseBoostOnSlotMessage>();
}

// The allowed cells are the single slotX, slotY and those in `slots`; a match in either is enough,
// and null points are skipped.
bool TutorialActionUseBoostOnSlot::ValidBoostSlotSelected(const Ref<Slot>& slot) const {
    if (!message) {
        return false;
    }
    if (IsAt(slot, message->slotX, message->slotY)) {
        return true;
    }
    return std::ranges::any_of(message->slots, [&](const Ptr<PuzzlePointMessage>& point) {
        return point && IsAt(slot, point->x, point->y);
    });
}

// This signal carries the boost, which ActionCompleted could not accept, so the action needs a
// handler of its own.
void TutorialActionUseBoostOnSlot::ActionCompletedForBoost(Ptr<Boost> boost) {
    Tutorial::TransitionOnBoostUsed(boost);
}

void TutorialActionUseBoostOnSlot::Listen(bool listening) {
    if (listening) {
        BoostUsedOnSlot() += Bind(this, &TutorialActionUseBoostOnSlot::ActionCompletedForBoost);
    } else {
        BoostUsedOnSlot() -= Bind(this, &TutorialActionUseBoostOnSlot::ActionCompletedForBoost);
    }
}

void TutorialActionPreBossToss::Listen(bool listening) {
    Follow<TutorialAction>(this, PreBossToss(), &TutorialAction::ActionCompleted, listening);
}

void TutorialActionTap::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialActionTapMessage>();
}

// The coordinates come as two parallel lists; with three x values and two y values, only two cells
// count.
size_t TutorialActionTap::Count() const {
    return message ? std::min(message->x.size(), message->y.size()) : 0;
}

bool TutorialActionTap::IsListed(const Ref<Slot>& slot, size_t first) const {
    for (size_t i = first; i < Count(); ++i) {
        if (IsAt(slot, message->x[i], message->y[i])) {
            return true;
        }
    }
    return false;
}

// Count() comes first because x[0] needs a non-empty list. With (3,4), (3,5) and (4,4) listed,
// taps on the first two pass, while (4,4) fails for its different X.
bool TutorialActionTap::ValidTap(const Ref<Slot>& slot) const {
    return Count() > 0 && slot && slot->X == message->x[0] && IsListed(slot, 0);
}

bool TutorialActionTap::ValidMove(const SlotList& slotsSwapped) const {
    if (Count() < 2 || !message->swapAllowed || slotsSwapped.size() != 2) {
        return false;
    }
    const auto isFirst = [&](const Ref<Slot>& slot) { return IsAt(slot, message->x[0], message->y[0]); };
    // One of the two must be the first listed cell, the other a later one. With (2,3), (2,4) and
    // (3,3) listed, swapping (2,4) with (2,3) passes, but (2,4) with (3,3) leaves `other` null.
    const Ref<Slot>& other = isFirst(slotsSwapped[0])   ? slotsSwapped[1]
                             : isFirst(slotsSwapped[1]) ? slotsSwapped[0]
                                                        : nullptr;
    return other && IsListed(other, 1);
}

void TutorialActionTap::Listen(bool listening) {
    Follow<TutorialAction>(this, TapMade(), &TutorialAction::ActionCompleted, listening);
    // Removal ignores swapAllowed, so that no swap handler can stay behind if the message has
    // changed since it was added.
    if (!listening || (message && message->swapAllowed)) {
        Follow<TutorialAction>(this, SwapMade(), &TutorialAction::ActionCompleted, listening);
    }
}

DESCRIBE(TutorialAction) {}
DESCRIBE(TutorialActionDialog) {}
DESCRIBE(TutorialActionSwap) {}
DESCRIBE(TutorialActionSelectBoost) {}
DESCRIBE(TutorialActionUseBoostOnSlot) {}
DESCRIBE(TutorialActionPreBossToss) {}
DESCRIBE(TutorialActionTap) {}

} // namespace velmora
