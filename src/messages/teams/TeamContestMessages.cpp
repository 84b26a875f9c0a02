#include "messages/teams/TeamContestMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(ActiveTeamContestLevelAttempt) {
    PROTO(1, contestId);
    PROTO(2, index);
    PROTO(3, won);
    PROTO(4, gemsUsed);
    PROTO(5, abandoned);
    PROTO(6, startTime);
}

RECORD_FIELDS(TeamContestInfoStatus) {
    PROTO(1, contestId);
    PROTO(2, startShown);
    PROTO(3, unlockShown);
    PROTO(4, bonusShown);
}

RECORD_FIELDS(TeamContestNudgeDialogMessage) {
    PROTO(1, contestId);
    PROTO(2, dialogsSeen);
}

RECORD_FIELDS(UserTeamLeaguesMessage) {
    PROTO(1, lastRewardedSeasonID);
}

} // namespace velmora
