#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The contest attempt in progress, kept until the backend has its result.
class ActiveTeamContestLevelAttempt : public ExtensibleProtobufMessage {
    RECORD(ActiveTeamContestLevelAttempt);

    int contestId = 0;
    int index = 0;
    bool won = false;
    int gemsUsed = 0;
    bool abandoned = false;
    int64_t startTime = 0;
};

/// Which dialogs of a contest were shown.
class TeamContestInfoStatus : public ExtensibleProtobufMessage {
    RECORD(TeamContestInfoStatus);

    int contestId = 0;
    bool startShown = false;
    bool unlockShown = false;
    bool bonusShown = false;
};

/// How many nudges of a contest the player has seen.
class TeamContestNudgeDialogMessage : public ExtensibleProtobufMessage {
    RECORD(TeamContestNudgeDialogMessage);

    int contestId = 0;
    int dialogsSeen = 0;
};

/// The last league season whose bonus the player claimed.
class UserTeamLeaguesMessage : public ExtensibleProtobufMessage {
    RECORD(UserTeamLeaguesMessage);

    int lastRewardedSeasonID = 0;
};

} // namespace velmora
