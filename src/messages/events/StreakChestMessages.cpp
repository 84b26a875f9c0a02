/*
 * Gives the scheduled streak chest and the player's run their field numbers, and adds the run to
 * the save as field 146.
 */
#include "messages/events/StreakChestMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(StreakChestEventMessage) {
    PROTO(1, id);
    PROTO(2, globalStartTime);
    PROTO(3, globalEndTime);
    PROTO(4, rewards);
    PROTO(5, gemCost);
    PROTO(6, maxLosses);
    PROTO(7, version);
    PROTO(8, experiment);
}

RECORD_FIELDS(UserStreakChestMessage) {
    PROTO(1, streakChestEventId);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, streakWins);
    PROTO(5, streakLosses);
    PROTO(6, completed);
    PROTO(7, purchased);
    PROTO(8, purchaseNotifyTime);
    PROTO(9, startLevel);
    PROTO(10, purchaseEndTime);
    // The local count and the backend's count have separate numbers, so storing one does not
    // overwrite the other.
    PROTO(11, lifetimePurchases);
    PROTO(12, lifetimePurchasesServer);
}

const ContributedField<Ptr<UserStreakChestMessage>> kSavedStreakChest(SaveContributions(), 146, "streakChest");

} // namespace velmora
