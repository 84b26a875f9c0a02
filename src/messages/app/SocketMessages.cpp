/*
 * Maps the realtime socket's updates to protobuf fields. SocketMessage is the envelope: it has one
 * list for each kind of update, so the field number tells the receiver which kind arrived, and no
 * separate type field is needed.
 */
#include "messages/app/SocketMessages.h"

#include "messages/base/Fields.h"
#include "messages/teams/ChatMessages.h"

namespace velmora {

RECORD_FIELDS(SocketTeamUpdateMessage) {
    PROTO(1, updated);
}

RECORD_FIELDS(SocketTeamMemberUpdateMessage) {
    PROTO(1, userID);
    PROTO(2, level);
    PROTO(3, teamChestKeys);
    PROTO(4, name);
    PROTO(5, avatar);
    PROTO(6, role);
    PROTO(7, contestOptOut);
    PROTO(10, latestPurchasedSeasonID);
}

// The numbers 6 and 7 are skipped here. They follow the wire format, not the position in the list,
// so closing such a gap would break decoding.
RECORD_FIELDS(SocketLeaderboardMemberUpdateMessage) {
    PROTO(1, userID);
    PROTO(2, eventID);
    PROTO(3, name);
    PROTO(4, avatar);
    PROTO(5, score);
    PROTO(8, displayedMasteryBadges);
    PROTO(9, latestPurchasedSeasonID);
    PROTO(10, rankings);
    PROTO(11, bucketID);
    PROTO(12, league);
}

RECORD_FIELDS(SocketTeamChestMemberUpdateMessage) {
    PROTO(1, eventID);
    PROTO(2, userID);
    PROTO(3, score);
}

RECORD_FIELDS(SocketTeamContestUpdateMessage) {
    PROTO(1, contestID);
    PROTO(2, state);
}

RECORD_FIELDS(SocketTeamContestLevelUpdateMessage) {
    PROTO(1, contestID);
    PROTO(2, levelIndex);
    PROTO(3, playerID);
    PROTO(4, state);
    PROTO(5, score);
    PROTO(6, lastUpdated);
}

// Fields 2 to 5 hold the totals over all teams, and 6 to 9 repeat the same four counts for this
// team alone.
RECORD_FIELDS(SocketTeamContestMemberUpdateMessage) {
    PROTO(1, id);
    PROTO(2, totalCount);
    PROTO(3, totalAttempts);
    PROTO(4, totalWins);
    PROTO(5, totalScore);
    PROTO(6, teamCount);
    PROTO(7, teamAttempts);
    PROTO(8, teamWins);
    PROTO(9, teamScore);
}

RECORD_FIELDS(SocketTeamContestTeamUpdateMessage) {
    PROTO(1, contestID);
    PROTO(2, teamID);
    PROTO(3, wins);
    PROTO(4, score);
}

RECORD_FIELDS(SocketPVPUpdateMessage) {
    PROTO(1, pvpEventId);
    PROTO(2, dayIndex);
    PROTO(3, expansionId);
    PROTO(4, force);
}

// Since every kind is a list, one frame can carry several updates, even of different kinds, so a
// reader should go through all the lists and not stop at the first filled one.
RECORD_FIELDS(SocketMessage) {
    PROTO(1, chat);
    PROTO(2, presence);
    PROTO(3, teamUpdate);
    PROTO(4, teamMemberUpdate);
    PROTO(11, leaderboardMemberUpdate);
    PROTO(12, teamChestMemberUpdate);
    PROTO(13, teamContestUpdate);
    PROTO(14, teamContestLevelUpdate);
    PROTO(15, teamContestMemberUpdate);
    PROTO(16, teamContestTeamUpdate);
    PROTO(17, pvpUpdate);
}

} // namespace velmora
