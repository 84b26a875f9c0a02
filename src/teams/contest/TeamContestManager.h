#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "messages/teams/TeamContestMessages.h"

#include <map>

namespace velmora {

class CoroutineHelper;
class PuzzleMessage;
class TeamContest;
class TeamMemberJson;
class Avatar;

/// Runs the timed contest between teams on the device: keeps the current contest and the standings of the team's
/// past ones, checks every ten seconds for overdue attempts, the contest's end and a stale copy, records the
/// player's contest level when it starts and sends its result until the backend has it, sends and tracks nudges,
/// and shows the contest's popups at home.
class TeamContestManager : public Object {
public:
    /// How long an attempt may run, in seconds.
    static constexpr int MaxAttemptDuration = 900;
    static constexpr char kGameBackgroundTexturePathPrefix[] = "featureArt/teamContest/puzzle_bg";
    /// Results older than this are marked as handled but neither paid nor shown.
    static constexpr int kResultShelfLife = 259200;
    static constexpr int kCheckInterval = 10;
    static constexpr int kReloadInterval = 180;
    static constexpr int kResultTimeout = 10;
    static constexpr int kCoinsItem = 1301;
    static constexpr int kGemsItem = 1300;

    static TeamContestManager& Instance();

    /// The first-time team flow's demo contest while it runs; else the contest last fetched, or null.
    Ptr<TeamContest> Current() const;
    void SetCurrent(Ptr<TeamContest> contest);
    /// Raised whenever the current contest is replaced or changed in place.
    Signal<> Updated;
    /// A level result is on its way.
    bool UpdatePending() const;
    /// The standings of the team's past contests that have come, in the team's order.
    std::vector<Ptr<TeamContestStatsJson>> History() const;
    /// Keeps a finished contest's standings, which never change again.
    void CacheStats(const Ptr<TeamContestStatsJson>& stats);

    void Reload();
    /// The ten-second check: a reload once the copy is stale, else the contest's overdue attempts and end.
    void CheckNow();
    void Enroll();
    void CancelEnroll();
    void HandleAsyncLevelUpdates(const std::vector<TeamContestAsyncLevelUpdateMessage>& updates);
    void HandleAsyncTeamUpdates(const std::vector<TeamContestAsyncTeamUpdateMessage>& updates);

    /// Opens the level's start dialog while the player has attempts left.
    void PlayLevel(int index);
    void OnLevelStart(const PuzzleMessage& puzzle);
    void OnLevelComplete(const PuzzleMessage& puzzle, bool won, int gemsUsed);
    /// Sends the result of an attempt that the last run left unsent.
    void HandleAbandonedGame();
    /// Ends the contest level in play, the one at that index or any for -1; its result is never sent.
    void EndActiveGameIfAny(int index);
    void TimeoutLevel(int index);
    void EndContest();

    static bool DisableBoostsInTeamContestLevels();
    static std::string GetCurrentGameBackgroundTexturePath();
    /// The current contest's answers, or those of no contest.
    int GetPendingFlagsForLevel(int index) const;
    bool CanPlayLevel(int index) const;
    std::string ExtraWarningTextForPuzzle(const PuzzleMessage& puzzle) const;

    Ptr<TeamMemberJson> GetParticipant(int id) const;
    std::string GetParticipantName(int id) const;
    bool ShowParticipantSeasonPassName(int id) const;
    Ptr<Avatar> GetParticipantAvatar(int id) const;

    TeamContestMemberNudgeState GetParticipantNudgeState(int id) const;
    /// Seconds until the member may be nudged again; -1 for never, or when that is not known.
    int64_t GetParticipantTimeToNextNudge(int id) const;
    bool ParticipantAtMaxNudges(int id) const { return GetParticipantTimeToNextNudge(id) < 0; }
    int GetParticipantMaxNudges(int id) const;
    int GetMyLastNudgerId() const;
    /// Answers whether a nudge was sent.
    bool NudgeParticipant(int id, Action<> success, Action<std::string> failure);
    void UpdateNudgeDialogCount(bool seenByUser);

    static int RewardCoinsForRank(int rank);
    static int RewardGemsForRank(int rank);

    // The team's popups at home, asked in this order; each answers whether it showed something.
    bool ShowResultDialogIfNeeded();
    bool ShowIntroDialogIfNeeded();
    bool ShowLeaderTutorialIfNeeded();
    bool ShowNudgeDialogIfNeeded();

private:
    Ptr<TeamContestMemberStatsJson> MemberStats(int id) const;
    void StartPeriodicCheck();
    void StartSending(bool stopRunning);
    void FirstReloadDone();

    Ptr<TeamContest> _current;
    std::map<int, Ptr<TeamContestStatsJson>> _cachedStats;
    Ptr<CoroutineHelper> _periodicCheck;
    Ptr<CoroutineHelper> _sending;
    int64_t _lastFullUpdateTime = 0;
    bool _abandonedGameHandled = false;
};

} // namespace velmora
