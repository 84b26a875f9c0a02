#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace velmora {

class GameObject;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class UserLeaderboardEventMessage;
class UserStateMessage;

/// The hub of every leaderboard event: which are running, scheduled or just ended, starting the legacy boards, joining
/// the player to a backend board, the results and qualification gifts, and the removal of finished records. The events
/// are the content's; the player's part in each is a record in the saved state, keyed by event id.
class LeaderboardManager {
public:
    using JoinHandler = Action<bool, Ptr<ScoreLeaderboard>>;

    enum class CurrencyForEvent { Lte = 0, Diy = 1, Color = 2, Tiles = 3, InfiniteEnergyBoost = 4 };

    static constexpr int kLegacyMinLevel = 121;
    static constexpr int kNewMinLevel = 42;
    static constexpr int kMaxLeaderboardSize = 50;
    static constexpr int LeaderboardPruneSeconds = 60 * 24 * 3600;
    static constexpr int HISTORY_RANGE = 5;
    static constexpr char kDefaultCurrencyImagePath[] = "art/LT_coupon_003";

    /// 0 or more replaces the tier that a race's join sends; -1 for none.
    static inline int DebugLeagueOverride = -1;

    static LeaderboardManager& Instance();
    /// The leaderboards and races of the schedule, as the scheduler last read it.
    static std::vector<Ptr<LeaderboardEventMessage>>& LeaderboardEvents();

    static int MinLevel();
    static Ptr<UserStateMessage> User();

    /// The first event of the content with this id, or none.
    Ptr<LeaderboardEventMessage> GetEvent(int id) const;
    /// The events the player takes part in, then the races running now that the player may enter.
    std::vector<Ptr<LeaderboardEventMessage>> ActiveEvents() const;
    /// The legacy event that would start next, or none.
    Ptr<LeaderboardEventMessage> ScheduledEvent() const;
    /// Gives the scheduled legacy event its record; answers the event, or none.
    Ptr<LeaderboardEventMessage> StartNextEvent();
    /// Makes and stores the player's record of the event, replacing any, with the version of its type.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score);
    int DetermineUserEventEndTime(const LeaderboardEventMessage& event) const;
    int GetLeagueTier(const Ptr<LeaderboardEventMessage>& event) const;
    /// Joins the backend board of the event that the player has a record of, by the record's version.
    void JoinLeaderboard(const Ptr<LeaderboardEventMessage>& event, JoinHandler handler);

    /// The ended events whose result the player has not seen.
    std::vector<Ptr<LeaderboardEventMessage>> RecentlyCompletedEvents() const;
    /// Shows an ended event's result, fetching its board first; `userAction` fetches whatever the throttle says.
    void ShowResult(int id, bool userAction, Action<> completion);
    /// Whether a result that the player did not ask for may be fetched now: the fetches come at most one in a while.
    bool MayFetchResult() const;
    /// The player has seen the end of the event: a race's record goes, or its next round starts; any other is marked.
    void MarkSeenCompleteFlow(const Ptr<LeaderboardEventMessage>& event);
    void AwardAndShowQualificationGift(const Ptr<LeaderboardEventMessage>& event, Action<> completion);
    /// The claim panel of an ended legacy board in the level-start dialog, when one is due; true when shown.
    bool ShowLegacyClaimToasterIfNeeded(const Ref<GameObject>& container);
    /// Forgets seen records 60 days after their end, and round-streak records past the last round.
    void PruneOldLeaderboards();

    static std::string DetermineLeaderboardTypeForTracking(const LeaderboardEventMessage& event);
    /// The "leaderboard" analytics event of a join or a completion.
    void AddClientEvent(const std::string& action, const LeaderboardEventMessage& event,
                        const UserLeaderboardEventMessage& record, const Ptr<ScoreLeaderboard>& board) const;
    std::string GetCurrencyImagePathForEventType(CurrencyForEvent kind) const;
    static std::string GetRewardImage(int rank);
    static std::string GetRewardFrameImage(int rank);

    /// The first active leaderboard's colour of collected tiles, or 0.
    int CollectColor() const;
    bool UseColoredTiles() const { return CollectColor() != 0; }

private:
    void PresentResult(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                       Action<> completion);
    void SendCompletionStats(const LeaderboardEventMessage& event, UserLeaderboardEventMessage& record,
                             const Ptr<ScoreLeaderboard>& board);
    void StartNextRound(const Ptr<LeaderboardEventMessage>& event);

    /// Server time of the last result fetch.
    int64_t _lastGetLeaderboardCall = 0;
};

} // namespace velmora
