#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesTickets.h"

#include <cstdint>
#include <vector>

namespace velmora {

class ClaimInstructionsMessage;
class CoroutineHelper;
class ExpansionMessage;
class RewardItemMessage;
class SweepstakesLeaderboardEntryJson;
class SweepstakesLeaderboardRewardMessage;
class SweepstakesMessage;
class SweepstakesMeterRewardMessage;
class SweepstakesMultiplierMessage;
class SweepstakesWinnerInfoMessage;
class UserSweepstakesMessage;

/// Runs the ticket sweepstakes: which one is on, the tickets that won levels give and their sync with the backend,
/// the reward meter, the leaderboard's ranks and a winner's in-game prize.
class SweepstakesManager {
public:
    static constexpr int kHardLevelMultiplier = SweepstakesTickets::kHardLevelMultiplier;
    static constexpr int kTicketDaysMultiplier = SweepstakesTickets::kTicketDaysMultiplier;
    static constexpr int64_t kSyncInterval = 60;
    static constexpr int64_t kTimeWarningInterval = 86400;
    static constexpr float kRefreshSeconds = 10;
    /// The ticket currency's picture on other screens.
    static constexpr const char* kIconPath = "eventArt/sweepstakes/sweepstakes_currency_ticket";

    static SweepstakesManager& Instance();
    /// A date-time text of the records in Unix seconds; 0 for an empty one.
    static int64_t TimeOf(const std::string& text);
    /// After every answer to a login, whether or not it succeeded: starts the refresh that runs every 10 s.
    static void Initialize();

    Signal<> DataUpdated;

    /// The announced sweepstakes; null when there is none.
    static Ptr<SweepstakesMessage> Message();
    /// The player's record of a sweepstakes; null before the first.
    static Ptr<UserSweepstakesMessage> Record();
    static const std::vector<Ptr<SweepstakesMeterRewardMessage>>& MeterRewards();
    static const std::vector<Ptr<SweepstakesLeaderboardRewardMessage>>& LeaderboardRewards();

    int64_t StartTime() const;
    int64_t EndTime() const;
    /// The player takes part in the announced sweepstakes, and it runs.
    bool IsActive() const;
    int TimeRemaining() const;
    int TicketCount() const;
    int SecondPrizeGemCount() const;
    int ThirdPrizeGemCount() const;
    Ptr<SweepstakesMultiplierMessage> ActiveMultiplier() const;
    bool IsMultiplierActive() const;
    bool IsFinalDay() const;
    /// Null until the draw.
    const std::vector<Ptr<SweepstakesWinnerInfoMessage>>* Winners() const;
    bool IsWinner() const;

    bool TimeWarningShown() const;
    void SetTimeWarningShown(bool shown);
    /// Within a minute of the last claim reminder; kept in memory only.
    bool ClaimWarningShown() const;
    void SetClaimWarningShown(bool shown);

    /// The record's flags, which read false and ignore writes without a record: `eventLiveShown`, `eventOverShown`,
    /// `winnerResultsShown`, `loserResultsShown`, `rewardClaimed` and `rewardExpiredShown`.
    static bool Shown(bool UserSweepstakesMessage::* flag);
    static void SetShown(bool UserSweepstakesMessage::* flag, bool shown);

    /// The winner's claim, from the record's last claim instructions: an address given, the backend's reply sent, a
    /// confirmed prize not yet collected, a deadline passed that the player has not been told of.
    static Ptr<ClaimInstructionsMessage> ClaimInstructions();
    bool ClaimSubmitted() const;
    bool ClaimReplySent() const;
    bool ReadyToClaim() const;
    bool RewardExpired() const;

    /// The step of the home's popup chain: opens at most one of the sweepstakes' dialogs, and answers whether it did.
    bool ShowPopupIfNeeded();

    /// One pass of the refresh: starts the announced sweepstakes, syncs the tickets, or asks a winner's claim.
    void Refresh();
    void StartNewSweepstakes();
    int GetTicketsForLevel(int level, bool hard, bool won) const;
    void LevelWon(int level, bool hard);
    void EarnTickets(int amount);
    void SyncSweepstakesWithServer(bool forced);
    /// Stores the backend's ticket numbers for a sync that sent `levelSent`, `pendingSent` and `totalSent`.
    void TicketsSynced(const std::vector<int64_t>& tickets, int levelSent, int pendingSent, int totalSent);

    int GetNumberOfUnclaimedRewards(bool excludeTicketRewards) const;
    void ClaimReward(int index, bool excludeTicketRewards);
    void GrantUnclaimedRewards();
    std::vector<Ptr<RewardItemMessage>> GetGroupedUnclaimedRewards(bool excludeTicketRewards) const;
    bool UserWithinXOfNextReward(int distance) const;

    /// Calls back false at once while another refresh is under way, or when nothing came.
    void RefreshLeaderboard(bool force, Action<bool> completeCallback);
    /// Sorts by tickets, the player first among equals, and ranks equals alike: 1, 2, 2, 4.
    void RankLeaderboard(std::vector<Ptr<SweepstakesLeaderboardEntryJson>> entries);
    const std::vector<Ptr<SweepstakesLeaderboardEntryJson>>& LeaderboardEntries() const { return _leaderboardEntries; }
    /// A leaderboard request is under way.
    bool IsRefreshingLeaderboard() const { return _refreshingLeaderboard; }
    Ptr<SweepstakesLeaderboardEntryJson> MyLeaderboardEntry() const;
    /// The prize tier of the player's rank, its level replaced by its index; null outside every tier.
    Ptr<SweepstakesLeaderboardRewardMessage> GetMyLeaderboardReward() const;

    void FetchClaimInstructions();
    /// The second and the third prize are paid in gems, once; the grand prize is claimed by e-mail.
    void GrantReward();

    /// Whether the room is the sweepstakes' prize room, while the sweepstakes are on.
    static bool IsWinnerLTE(const Ptr<ExpansionMessage>& expansion);

private:
    void ShowEventOver(bool refreshed);

    Ptr<CoroutineHelper> _refreshRoutine;
    int64_t _lastClaimWarningShownTime = 0;
    int64_t _lastSyncTime = 0;
    bool _syncing = false;
    int64_t _lastGetClaimTime = 0;
    bool _refreshingLeaderboard = false;
    std::vector<Ptr<SweepstakesLeaderboardEntryJson>> _leaderboardEntries;
};

} // namespace velmora
