/*
 * Gives the members of the PVP messages their protobuf field numbers and adds the player's season
 * to the save. The content rows and the built season come first, then the player's own records,
 * which nest: the season holds the current match, and the match holds its opponent. Protobuf data
 * is matched by number and not by name, so a member may be renamed freely here, but changing its
 * number makes existing data unreadable for it.
 */
#include "messages/pvp/PVPMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(PVPEventInfoMessage) {
    PROTO(1, id);
    PROTO(2, pvpEventId);
    PROTO(3, startCurrenctIndex);
    PROTO(4, expansionScheduleId);
    PROTO(5, rewardScheduleId);
    PROTO(6, opponentCurrencyDistribution);
}

RECORD_FIELDS(PVPExpansionScheduleMessage) {
    PROTO(1, id);
    PROTO(2, expansionId);
    PROTO(3, itemCostScheduleId);
    PROTO(4, variant);
}

RECORD_FIELDS(PVPItemCostScheduleMessage) {
    PROTO(1, id);
    PROTO(2, cost);
}

RECORD_FIELDS(PVPRewardScheduleMessage) {
    PROTO(1, id);
    PROTO(2, points);
    PROTO(3, rewardItemId);
    PROTO(4, rewardQuantity);
    PROTO(5, color);
    PROTO(6, color2);
}

RECORD_FIELDS(PVPRewardMessage) {
    PROTO(1, levelReward);
    PROTO(2, hexColor);
    PROTO(3, hexColor2);
}

RECORD_FIELDS(PVPEventMessage) {
    PROTO(1, id);
    PROTO(2, pvpEventId);
    PROTO(3, localStartDate);
    PROTO(4, localDays);
    PROTO(5, version);
    PROTO(6, startCurrencyIndex);
    PROTO(7, expansionSchedule);
    PROTO(8, rewards);
    PROTO(9, opponentCurrencyDistribution);
    PROTO(10, globalStartTime);
    PROTO(11, globalEndTime);
}

// The numbers jump from 6 to 9, so a member's place in the list does not give its number.
RECORD_FIELDS(PVPOpponentMessage) {
    PROTO(1, userId);
    PROTO(2, points);
    PROTO(3, cellOptions);
    PROTO(4, currency);
    PROTO(5, name);
    PROTO(6, avatar);
    PROTO(9, displayedMasteryBadges);
    PROTO(10, latestPurchasedSeasonId);
}

// showingCompletionFlow has no number, so a loaded match starts with it false.
RECORD_FIELDS(UserPVPMatchMessage) {
    PROTO(1, state);
    PROTO(2, dayIndex);
    PROTO(3, expansionId);
    PROTO(4, currencyIndex);
    PROTO(5, startTime);
    PROTO(6, length);
    PROTO(7, currency);
    PROTO(8, currencyEarned);
    PROTO(9, randomSeed);
    PROTO(10, shownTimeWarning);
    PROTO(11, startingLevel);
    PROTO(12, matchId);
    PROTO(13, version);
    PROTO(14, opponent);
    PROTO(15, lastUpdatedClient);
    PROTO(16, lastUpdatedServer);
    PROTO(17, opponentCurrencyDistribution);
    PROTO(18, opponentNumCorrectOptions);
    PROTO(19, expansionVariant);
}

RECORD_FIELDS(UserPVPEventMessage) {
    PROTO(1, pvpEventId);
    PROTO(2, match);
    PROTO(3, highestPoints);
    PROTO(4, startingPoints);
    PROTO(5, points);
    PROTO(6, claimedRewards);
    // One bit for each day, so 64 bits cover days 0 to 63. Matches on days 0 and 2 give 1 + 4 = 5;
    // a second match on day 2 leaves that unchanged, which is why the number of matches needs a
    // field of its own.
    PROTO(7, matchesPlayedFlags);
    PROTO(8, matchesPlayed);
    PROTO(9, matchesWon);
    PROTO(10, startingLevel);
    PROTO(11, lastDayIntroShown);
    PROTO(12, lifetimeWins);
    PROTO(13, lifetimeWinsServer);
    PROTO(14, topLeagueFinishes);
    PROTO(15, topLeagueFinishesServer);
    PROTO(16, top10kFinishes);
    PROTO(17, top10kFinishesServer);
    PROTO(18, globalLeaderboardRank);
    PROTO(19, repeatedExpansionMap);
}

RECORD_FIELDS(PVPStateMessage) {
    PROTO(1, expansionId);
}

// The season is stored in the save as field 180, under the name "pvp".
const ContributedField<Ptr<UserPVPEventMessage>> kSavedPVP(SaveContributions(), 180, "pvp");

} // namespace velmora
