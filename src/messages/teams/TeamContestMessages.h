#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

#include <limits>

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

/// Where a team's contest stands; the backend moves it on.
enum class TeamContestState : int32_t { None = 0, Pending = 1, Active = 2, Complete = 3 };

/// How one attempt at a contest level went; the failed ones are negative.
enum class TeamContestAttemptState : int32_t { InProgress = 0, Won = 1, Lost = -1, Timeout = -2 };

/// Whether the player may nudge a teammate now, and why not.
enum class TeamContestMemberNudgeState : int32_t {
    NoActiveContest = 0,
    NotOnTeam = 1,
    IsMe = 2,
    NoAttemptsRemaining = 3,
    AtMaxNudges = 4,
    InNudgeCooldown = 5,
    CanBeNudged = 6,
};

/// A number from the backend as a contest's state: anything unknown is none.
TeamContestState ToTeamContestState(int value);

/// One attempt at a contest level.
class TeamContestAttemptJson : public Record {
    RECORD(TeamContestAttemptJson);

    TeamContestAttemptState State() const { return static_cast<TeamContestAttemptState>(state); }
    void SetState(TeamContestAttemptState value) { state = static_cast<int>(value); }
    bool Failed() const { return state < 0; }

    int playerID = 0;
    int score = 0;
    int state = 0;
    int lastUpdated = 0;
};

/// A contest level of the player's team that has attempts, oldest first.
class TeamContestLevelJson : public Record {
    RECORD(TeamContestLevelJson);

    /// Every attempt's flags, whatever its state.
    int Score() const;
    bool IsComplete() const;

    int index = 0;
    std::vector<Ptr<TeamContestAttemptJson>> attempts;
};

/// A member who takes part in a contest, with the attempts allowed.
class TeamContestMemberJson : public Record {
    RECORD(TeamContestMemberJson);

    int id = 0;
    int attemptLimit = 0;
};

/// How often a member was nudged in a contest, and from when again.
class TeamContestMemberNudgeInfoJson : public Record {
    RECORD(TeamContestMemberNudgeInfoJson);

    /// A nudge that was sent and not answered yet.
    static constexpr int64_t kAwaitingAnswer = std::numeric_limits<int64_t>::max();

    int id = 0;
    int nudgedCount = 0;
    /// Negative: never again.
    int64_t nextNudgeTime = 0;
    int lastNudgerId = 0;
};

/// One team of a contest; the levels, members and nudges come for the player's own team only.
class TeamContestTeamJson : public Record {
    RECORD(TeamContestTeamJson);

    int id = 0;
    std::string name;
    std::string avatar;
    int wins = 0;
    int score = 0;
    std::vector<Ptr<TeamContestLevelJson>> detail;
    std::vector<Ptr<TeamContestMemberJson>> members;
    std::vector<Ptr<TeamContestMemberNudgeInfoJson>> nudges;
};

/// The team's current contest as the backend describes it; id 0 is none.
class TeamContestDetailJson : public Record {
    RECORD(TeamContestDetailJson);

    static constexpr int kDefaultLevelScoreLimit = 8;

    TeamContestState State() const { return ToTeamContestState(state); }
    /// The most flags the level can hold.
    int LevelScoreLimit(int index) const;
    /// Null for a team that is not in the contest.
    Ptr<TeamContestTeamJson> Team(int teamId) const;

    int id = 0;
    int state = 0;
    std::vector<int> puzzleScheduleIds;
    std::vector<int> puzzleSetIds;
    std::vector<int> levelIDs;
    std::vector<int> levelScoreLimits;
    std::vector<Ptr<TeamContestTeamJson>> teams;
    int endTimeUtc = 0;
};

/// One member's results in a contest.
class TeamContestMemberStatsJson : public Record {
    RECORD(TeamContestMemberStatsJson);

    int Attempts() const { return wins + fails + timeouts; }

    int id = 0;
    int wins = 0;
    int fails = 0;
    int timeouts = 0;
    int unused = 0;
    int score = 0;
    int nudgedCount = 0;
    int64_t nextNudgeTime = 0;
    int lastNudgerId = 0;
};

/// One team in a contest's standings.
class TeamContestTeamStatsJson : public Record {
    RECORD(TeamContestTeamStatsJson);

    /// Null without an entry for that member.
    Ptr<TeamContestMemberStatsJson> Member(int userId) const;
    /// The member made at least one attempt.
    bool MadeAttempts(int userId) const;

    int id = 0;
    /// From 1; equal results share a place.
    int rank = 0;
    std::string name;
    std::string avatar;
    int trophies = 0;
    int startingTrophies = 0;
    int wins = 0;
    int score = 0;
    std::vector<Ptr<TeamContestMemberStatsJson>> members;
    bool wasLeaguePromoted = false;
};

/// The standings of one contest, best first.
class TeamContestStatsJson : public Record {
    RECORD(TeamContestStatsJson);

    /// Null for a team that is not in the standings.
    Ptr<TeamContestTeamStatsJson> Team(int teamId) const;

    int id = 0;
    int endTimeUtc = 0;
    std::vector<Ptr<TeamContestTeamStatsJson>> teams;
};

/// The reply of every contest call.
class TeamContestResponseJson : public KorrinApiResponseJson {
    RECORD(TeamContestResponseJson);

    Ptr<TeamContestDetailJson> contest;
    std::vector<Ptr<TeamContestStatsJson>> stats;
    Ptr<TeamContestMemberNudgeInfoJson> nudgeInfo;
};

/// A pushed change of one attempt; copied by value, never saved.
struct TeamContestAsyncLevelUpdateMessage {
    int ContestId = 0;
    int LevelIndex = 0;
    int PlayerId = 0;
    TeamContestAttemptState State = TeamContestAttemptState::InProgress;
    int Score = 0;
    int LastUpdated = 0;
};

/// A pushed change of a team's totals; copied by value, never saved.
struct TeamContestAsyncTeamUpdateMessage {
    int ContestId = 0;
    int TeamId = 0;
    int Wins = 0;
    int Score = 0;
};

/// The player's team leagues.
extern const ContributedField<Ptr<UserTeamLeaguesMessage>> kSavedTeamLeagues;

/// The team that the player was last in.
extern const ContributedField<int> kSavedPriorTeamId;

/// The last team contest whose reward was paid.
extern const ContributedField<int> kSavedLastRewardedTeamContestId;

} // namespace velmora
