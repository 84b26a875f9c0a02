/*
 * Gives each stored field of the VIP and wheel records its protobuf number, and adds the player's
 * VIP record to the save. A reader matches data to a field by that number, not by its name or its
 * place in the list, so a number already in stored data must neither change nor pass to another
 * field.
 */
#include "messages/vip/VIPMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(VIPEpisodeMessage) {
    PROTO(1, chapterId);
    PROTO(2, ticketCost);
    PROTO(3, expansionId);
    PROTO(4, itemCostScheduleId);
    PROTO(5, titleBundleName);
    PROTO(6, titlePrefab);
    PROTO(7, backgroundColor);
    PROTO(8, titleBundleName63);
}

RECORD_FIELDS(VIPChapterScheduleMessage) {
    PROTO(1, id);
    PROTO(2, readyToGo);
    PROTO(3, localStartDate);
    PROTO(4, minVersion);
    PROTO(5, readyToGoPortrait);
}

RECORD_FIELDS(VIPItemCostScheduleMessage) {
    PROTO(1, id);
    PROTO(2, cost);
}

RECORD_FIELDS(LegacyVIPChapterScheduleMessage) {
    PROTO(1, id);
}

RECORD_FIELDS(Legacy2VIPChapterScheduleMessage) {
    PROTO(1, id);
    PROTO(2, readyToGo);
}

RECORD_FIELDS(WheelInfoMessage) {
    PROTO(1, id);
    PROTO(2, spinCurrencyId);
    PROTO(3, respinCost);
    PROTO(4, extraSpinCost);
    PROTO(5, extraSpinIncreaseRate);
}

RECORD_FIELDS(WheelWedgeInfoMessage) {
    PROTO(1, id);
    PROTO(2, wedgeId);
    PROTO(3, weight);
    PROTO(4, itemId);
    PROTO(5, amount);
    PROTO(6, isBigWin);
}

RECORD_FIELDS(UserVIPMessage) {
    PROTO(1, tickets);
    PROTO(2, lifetimeTickets);
    PROTO(3, gameStartsSinceTicketDrop);
    PROTO(4, gameWinsSinceTicketDrop);
    PROTO(5, gameStartsSinceTicketCollect);
    PROTO(6, gameWinsSinceTicketCollect);
    PROTO(7, chapterExpansions);
    // Number 8 is passed over, so wheelSeenCount has to stay at 9: closing the gap would make
    // existing data load into the wrong field.
    PROTO(9, wheelSeenCount);
    PROTO(10, wasFinished);
    PROTO(11, pendingChapterReward);
}

RECORD_FIELDS(VIPStateMessage) {
    PROTO(1, expansionId);
}

const ContributedField<Ptr<UserVIPMessage>> kSavedVIP(SaveContributions(), 175, "vip");

} // namespace velmora
