/*
 * Ties the fields of the sweepstakes messages to their protobuf numbers and adds the player's own
 * sweepstakes to the save. Protobuf data identifies a field by its number, so changing one makes
 * data already written unreadable for that field. The saved message holds the claim instructions
 * as a nested message, so their numbers matter to the save as well.
 */
#include "messages/sweepstakes/SweepstakesMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(SweepstakesMultiplierMessage) {
    PROTO(1, startTime);
    PROTO(2, endTime);
    PROTO(3, multiplier);
}

RECORD_FIELDS(SweepstakesWinnerInfoMessage) {
    PROTO(1, name);
    PROTO(2, avatar);
    PROTO(3, ticketId);
    PROTO(4, premium);
    PROTO(5, userId);
    PROTO(6, displayedMasteryBadges);
}

// The numbers jump from 6 to 9: a field's place in the list does not give its number.
RECORD_FIELDS(SweepstakesMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, secondPrizeGems);
    PROTO(5, thirdPrizeGems);
    PROTO(6, winners);
    PROTO(9, multipliers);
    PROTO(10, rulesUrl);
}

RECORD_FIELDS(ClaimInstructionsMessage) {
    PROTO(1, claimText);
    PROTO(2, expirationTime);
    PROTO(3, prizeIndex);
    PROTO(4, expired);
    PROTO(5, confirmed);
    PROTO(6, submittedEmailAddress);
    PROTO(7, emailReplySent);
}

RECORD_FIELDS(UserSweepstakesMessage) {
    PROTO(1, id);
    PROTO(2, ticketIds);
    PROTO(3, serverSyncLevel);
    PROTO(4, pendingTicketCount);
    PROTO(7, initialLevel);
    PROTO(11, eventLiveShown);
    PROTO(12, eventOverShown);
    PROTO(13, winnerResultsShown);
    PROTO(14, loserResultsShown);
    PROTO(15, claimInstructions);
    PROTO(16, rewardClaimed);
    PROTO(17, rewardExpiredShown);
    PROTO(18, claimedRewards);
    PROTO(19, lastTimeWarningShown);
    PROTO(20, totalRewardedTickets);
    PROTO(21, syncTotalRewardedTickets);
    PROTO(22, top10kFinishes);
    PROTO(23, top10kFinishesServer);
}

RECORD_FIELDS(SweepstakesMeterRewardMessage) {
    PROTO(1, level);
    PROTO(2, items);
}

RECORD_FIELDS(SweepstakesLeaderboardRewardMessage) {
    PROTO(1, level);
    PROTO(2, items);
}

// The number 187 belongs to this field within the save, so no other contributed field may share
// it.
const ContributedField<Ptr<UserSweepstakesMessage>> kSavedSweepstakes(SaveContributions(), 187, "sweepstakes");

} // namespace velmora
