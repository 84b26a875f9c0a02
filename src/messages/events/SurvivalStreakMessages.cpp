/*
 * Ties the members of the survival streak's messages to protobuf field numbers and adds the
 * player's own streak to the saved state. The schedule, the player's streak and the device's
 * record of what was shown are separate messages, and the streak carries the other players as
 * nested messages. The numbers identify the data, so a number already in use must keep its member
 * and type, whatever the order of the lines.
 */
#include "messages/events/SurvivalStreakMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(SurvivalStreakEventMessage) {
    PROTO(1, id);
    PROTO(2, localStartDate);
    PROTO(3, localDays);
    PROTO(4, experiment);
    PROTO(5, totalUsers);
    PROTO(6, levels);
    PROTO(7, reward);
    PROTO(8, version);
}

RECORD_FIELDS(SurvivalStreakPlayerMessage) {
    PROTO(1, userId);
    PROTO(2, avatar);
    PROTO(3, displayedMasteryBadges);
    PROTO(4, latestPurchasedSeasonId);
}

RECORD_FIELDS(UserSurvivalStreakEventMessage) {
    PROTO(1, id);
    PROTO(2, endTime);
    PROTO(3, streaksStarted);
    PROTO(4, wins);
    PROTO(5, seenWins);
    PROTO(6, endDialogSeen);
    PROTO(7, playersRemaining);
    PROTO(8, players);
    PROTO(9, lifetimeStarts);
    PROTO(10, lifetimeFails);
    PROTO(11, lifetimeWins);
    PROTO(12, startingLevel);
    PROTO(13, startingPuzzleScheduleId);
    PROTO(14, startingPuzzleSetId);
    PROTO(15, startingPuzzleIndex);
    PROTO(16, experiment);
}

RECORD_FIELDS(SurvivalStreakStateMessage) {
    PROTO(1, lastBadgeEventId);
    PROTO(2, lastIntroEventId);
}

// Number 210 comes from the one list that other saved fields also draw on, such as 136 for the
// team chest, so it must stay unique across files.
const ContributedField<Ptr<UserSurvivalStreakEventMessage>> kSavedSurvivalStreak(SaveContributions(), 210,
                                                                                 "survivalStreakEvent");

} // namespace velmora
