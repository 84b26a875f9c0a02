#pragma once

#include "engine/core/Object.h"
#include "messages/teams/TeamContestMessages.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class PuzzleMessage;

/// The device's picture of one contest of the player's team: which of its levels are open, taken or playable, the
/// flags they hold and a win would add, the attempts each member has left, the standings and who can be nudged.
/// Pushed attempts and totals change it in place; a fetch replaces it whole.
class TeamContest : public Object {
public:
    static constexpr int LevelCount = 25;
    static constexpr int FlagsForFirstAttempt = 5;
    /// The first level of each tier after the first.
    static constexpr std::array LevelTierThresholds = {10, 15, 20, 25};
    /// A draw from 1 to this is added to an attempt's time before it counts as overdue, so that members' devices do
    /// not all report it in the same second.
    static constexpr int kTimeoutSpread = 9;

    explicit TeamContest(Ptr<TeamContestDetailJson> contestDetailJson = nullptr);

    TeamContestState State() const { return _contestDetailJson->State(); }
    int Id() const { return _contestDetailJson->id; }
    const std::vector<Ptr<TeamContestTeamJson>>& Teams() const { return _contestDetailJson->teams; }
    const TeamContestDetailJson& Detail() const { return *_contestDetailJson; }
    /// The player's team among the contest's; null when the player has no team or it is not in the contest.
    Ptr<TeamContestTeamJson> MyTeam() const;
    bool IsBonusMode() const { return _completedLevelCount >= LevelCount; }
    int CompletedLevelCount() const { return _completedLevelCount; }
    /// Seconds until the active phase ends, 0 outside it.
    int64_t RemainingActiveTime() const;

    int GetMaxFlagsForLevel(int index) const { return _contestDetailJson->LevelScoreLimit(index); }
    bool IsLevelComplete(int index) const;
    bool IsLevelUnlocked(int index) const;
    std::vector<Ptr<TeamContestAttemptJson>> AttemptsForLevel(int index) const;
    std::vector<Ptr<TeamContestAttemptJson>> FailedAttemptsForLevel(int index) const;
    std::vector<Ptr<TeamContestAttemptJson>> CompletedAttemptsForLevel(int index) const;
    std::vector<Ptr<TeamContestAttemptJson>> ActiveAttemptsForLevel(int index) const;
    int GetFlagsForLevel(int index) const;
    /// The flags that winning the level now would add.
    int GetPendingFlagsForLevel(int index) const;
    /// Whether the player may start an attempt on the level; whether it is open is the views' to ask.
    bool CanPlayLevel(int index) const;
    /// The shared definition of the level's puzzle, stamped as this contest's; null when the content lacks it.
    Ptr<PuzzleMessage> GetPuzzle(int index) const;
    bool FlagsRemainingOnAnyLevel() const;

    /// Attempts left by member id.
    std::map<int, int> GetRemainingAttemptsById() const;
    int GetMyRemainingAttempts() const;
    int GetMyInitialAttempts() const;
    bool TeamHasRemainingAttempts(bool excludeMe) const;
    bool IsParticipant(int userId) const;

    /// Puts the member into cooldown at once, before the backend answers the nudge.
    void AddNudgeForParticipant(int userId);
    void SetNudgeInfo(const Ptr<TeamContestMemberNudgeInfoJson>& nudgeInfo);

    void HandleAsyncLevelUpdates(const std::vector<TeamContestAsyncLevelUpdateMessage>& updates);
    void HandleAsyncTeamUpdates(const std::vector<TeamContestAsyncTeamUpdateMessage>& updates);
    /// Asks the manager to end the contest once its time is up, or to time out overdue attempts.
    void CheckTimeouts();
    /// New standings on every call, with the player's team's members.
    Ptr<TeamContestStatsJson> GetStatsJson() const;
    /// The key of the warning shown when the player is about to give the level up; empty for none.
    std::string ExtraWarningTextForPuzzle(const PuzzleMessage& puzzle) const;

private:
    const Ptr<TeamContestLevelJson>& Level(int index) const;
    void UpdateMyTeamStats();

    Ptr<TeamContestDetailJson> _contestDetailJson;
    /// Only for a contest that was active when made.
    std::vector<Ptr<TeamContestLevelJson>> _levels;
    int _completedLevelCount = 0;
};

} // namespace velmora
