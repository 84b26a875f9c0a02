/*
 * Lists the JSON fields of the player's public profile and event standings, gathered under one
 * root record. Leaderboards and team chests share one entry type, kept apart by the list they are
 * in. Members are tied to the data without numbers, so renaming one changes the format.
 */
#include "messages/leaderboards/SocialDataJson.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(ProfileJson) {
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(level);
    JSON_FIELD(teamChestKeys);
    JSON_FIELD(contestOptOut);
    JSON_FIELD(premiumSeasonId);
    JSON_FIELD(deluxeSeasonId);
    JSON_FIELD(yearsPlayed);
    JSON_FIELD(masteryBadges);
    JSON_FIELD(displayedMasteryBadges);
    JSON_FIELD(totalGamesPlayed);
}

RECORD_FIELDS(SocialEventEntryJson) {
    JSON_FIELD(eventID);
    JSON_FIELD(score);
    JSON_FIELD(endTime);
    JSON_FIELD(version);
    JSON_FIELD(eventType);
    JSON_FIELD(bucket);
    JSON_FIELD(tier);
}

RECORD_FIELDS(SocialDataJson) {
    JSON_FIELD(profile);
    JSON_FIELD(leaderboardEntries);
    JSON_FIELD(teamChestEntries);
    JSON_FIELD(isDebug);
}

} // namespace velmora
