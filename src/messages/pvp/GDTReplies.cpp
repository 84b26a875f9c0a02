/*
 * Binds the tournament's backend replies, and the social data sent with requests, to JSON.
 */
#include "messages/pvp/GDTReplies.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(GDTMatchJson) {
    JSON_FIELD(id);
    JSON_FIELD(gdtEventId);
    JSON_FIELD(roundIndex);
    JSON_FIELD(matchIndex);
    JSON_FIELD(bracket);
    JSON_FIELD(version);
    JSON_FIELD(state);
    JSON_FIELD(randomSeeds);
    JSON_FIELD(lastUpdated);
}

// The base response's fields are bound through BASE_FIELDS, since this list names only what the
// class itself adds.
RECORD_FIELDS(GDTMatchResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(match);
}

// displayRank is left out on purpose: it is the rank shown on the device, and an entry just read
// still has its default of 0.
RECORD_FIELDS(GDTLeaderboardEntryJson) {
    JSON_FIELD(userID);
    JSON_FIELD(rank);
    JSON_FIELD(score);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(latestPurchasedSeasonID);
    JSON_FIELD(displayedMasteryBadges);
}

RECORD_FIELDS(GDTLeaderboardResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(entries);
}

RECORD_FIELDS(GDTSocialDataJson) {
    JSON_FIELD(gdtEventId);
    JSON_FIELD(roundIndex);
    JSON_FIELD(matchIndex);
    JSON_FIELD(bracket);
    JSON_FIELD(matchId);
    JSON_FIELD(state);
    JSON_FIELD(score);
    JSON_FIELD(lastUpdatedClient);
}

} // namespace velmora
