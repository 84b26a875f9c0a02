/*
 * Names the JSON fields of the sweepstakes replies. Each reply takes in the fields of
 * KorrinApiResponseJson through BASE_FIELDS, while a leaderboard entry, which is only an element
 * of a reply's list, derives from Record and has no such line.
 */
#include "messages/sweepstakes/SweepstakesReplies.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(SweepstakesTicketsResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(tickets);
}

RECORD_FIELDS(SweepstakesClaimInstructionsResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(claimInstructions);
}

RECORD_FIELDS(SweepstakesLeaderboardEntryJson) {
    JSON_FIELD(userID);
    JSON_FIELD(rank);
    JSON_FIELD(points);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(latestPurchasedSeasonID);
    JSON_FIELD(displayedMasteryBadges);
    JSON_FIELD(displayRank);
}

RECORD_FIELDS(SweepstakesLeaderboardResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(entries);
}

} // namespace velmora
