#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"
#include "pvp/match/MatchCostSchedules.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/RoomLeaveNotice.h"

#include <optional>
#include <utility>

namespace velmora {

class CellMessage;
class EventSchedulerMessage;
class ExpansionMessage;
class PVPEventInfoMessage;
class PVPLeaderboardEntryJson;
class PVPMatchJson;
class PVPSocialDataJson;
class PVPStateMessage;
class RewardItemMessage;
class EntryJson;

/// Runs the head-to-head decorating matches: the season and its roll-over, the day's room and its copy, the match that
/// the backend pairs, its end and score, league points, rewards and leaderboards, and the match room's costs and
/// currency. Its progress lives in the saved season record, its configuration in the content.
class PVPManager {
public:
    static constexpr int kMinLevel = 50;
    static constexpr int kNumCTAs = 20;
    static constexpr int64_t kMatchLength = 82800;
    static constexpr int64_t kExpiredAndReadyToEndOffset = -240;
    static constexpr int64_t kMatchEndingSoon = 1800;
    static constexpr int kLeaguePointsGainedPerWin = 3;
    static constexpr int kLeaguePointsLostPerLoss = -1;
    static constexpr int kMinSupportedMatchVersion = 0;
    static constexpr int kMatchVersion = 2;
    static constexpr float kDropInCurrencyModeProbability = 0.01f;
    static constexpr float kDropInCurrencyModeProbabilityNewPuzzleEngine = 0.0067f;

    using Callback = Action<bool>;
    using RoomAndVariant = std::pair<int64_t, int>;

    PVPManager();
    static PVPManager& Instance();
    /// Raised whenever what the match's views show changes.
    static Signal<>& DataUpdated();

    // The season and the day.
    bool IsEligible() const;
    /// Whether its tab and buttons show a preview of it.
    bool IsEligibleForPreview() const;
    bool IsActive() const;
    /// Worked out afresh on each call, so that a reward claimed or a board fetched counts at once.
    Ptr<PVPEventMessage> ActiveEvent() const;
    /// The first season of the schedule whose window holds now.
    Ptr<PVPEventMessage> ScheduledEvent() const;
    /// The season record, rolled over to the active season when a newer one runs.
    Ptr<UserPVPEventMessage> UserEvent() const;
    Ptr<UserPVPMatchMessage> CurrentMatch() const;
    Ptr<PVPStateMessage> State() const;
    int DayIndex() const;
    bool ScheduledMatchIsActive() const;
    int ScheduledCurrencyIndex() const;
    Ptr<ExpansionMessage> ScheduledExpansion() const;
    /// The active match's room, else the day's.
    Ptr<ExpansionMessage> CurrentExpansion() const;
    bool CurrentlyInPVPExpansion() const;
    /// The room played for a content room this season: itself, or from rules version 3 a copy once the player owns it.
    int64_t GetRepeatedExpansionId(int eventVersion, int64_t expansionId) const;
    int GetExpansionVariant(int64_t expansionId) const;
    RoomAndVariant ScheduledExpansionOverrideID() const { return _scheduledExpansionOverride; }
    void SetScheduledExpansionOverrideID(RoomAndVariant roomAndVariant) {
        _scheduledExpansionOverride = roomAndVariant;
    }

    // The seasons of the schedule and the content's tables.
    /// The season that an entry of the schedule starts; none when its tables are missing.
    Ptr<PVPEventMessage> ProcessPVPEvent(const EventSchedulerMessage& entry) const;
    /// The seasons of today's schedule, in its order.
    std::vector<Ptr<PVPEventMessage>>& Events() const;
    const OrderedMap<int, Ptr<PVPEventInfoMessage>>& EventInfos() const;
    const OrderedMap<int, std::vector<RoomAndVariant>>& ExpansionSchedules() const;
    const OrderedMap<int64_t, int>& ExpansionItemCostScheduleMap() const;
    const OrderedMap<int, std::vector<int>>& ItemCostSchedules() const;
    const OrderedMap<int, std::vector<Ptr<PVPRewardMessage>>>& RewardSchedules() const;
    /// Drops the tables built from the content.
    void Reset();

    // The match.
    void RefreshMatch(bool passive, bool force, Callback callback);
    void RequestMatch(Callback callback);
    void CancelRequestMatch(Callback callback);
    /// Applies a match that the backend reports; false when it is stale or for another season.
    bool HandleMatchUpdated(const Ptr<PVPMatchJson>& json);
    void TrackMatchUpdate(const std::string& category, const Ptr<UserPVPEventMessage>& record,
                          const Ptr<UserPVPMatchMessage>& match, const Ptr<PVPOpponentMessage>& opponent) const;
    /// Starts the end of an expired match when it is due; true while it runs.
    bool CheckForMatchEnd();
    /// Shows at most one of the matches' dialogs of the home's popup chain; true when it did.
    bool ShowDialogIfNeeded(bool highPriority);
    void OnOpponentAvatarPressed();
    const std::string& MatchmakingFriendCode() const { return _matchmakingFriendCode; }
    /// Keeps letters and digits, in upper case.
    void SetMatchmakingFriendCode(const std::string& code);
    static bool IsRequiredCell(const Ptr<CellMessage>& cell);
    /// Required cells first, then ascending cost, then ascending id.
    static int CompareCells(const CellMessage& a, const CellMessage& b);
    void ProfileUpdated() const;

    // Points, rewards and leaderboards.
    int Points() const;
    void SetPoints(int points);
    int HighestPoints() const;
    OrderedMap<int, bool>& ClaimedRewards() const;
    int NumberOfUnclaimedRewards(Ptr<PVPEventMessage> event = nullptr, Ptr<UserPVPEventMessage> record = nullptr) const;
    void ClaimReward(int index);
    int LastUnclaimedRewardsShownAmount() const { return _lastUnclaimedRewardsShownAmount; }
    void SetLastUnclaimedRewardsShownAmount(int amount) { _lastUnclaimedRewardsShownAmount = amount; }
    bool RewardsNeedToBeClaimed(const Ptr<PVPEventMessage>& current, const Ptr<PVPEventMessage>& next,
                                const Ptr<UserPVPEventMessage>& record) const;
    static bool EventsHaveDifferentRewards(const Ptr<PVPEventMessage>& a, const Ptr<PVPEventMessage>& b);
    static const std::vector<Ptr<RewardItemMessage>>& AdditionalPVPRewards();
    bool IsEligibleForLeaderboards() const;
    bool IsLeaderboardEnabled() const { return IsEligibleForLeaderboards(); }
    void RefreshLeaderboard(bool passive, bool force, PVPLeaderboardType type, Action<> completeCallback);
    std::vector<Ptr<PVPLeaderboardEntryJson>>& GetLeaderboardEntries(PVPLeaderboardType type);
    /// The location key and its name that the local board is of.
    static std::pair<std::string, std::string> LocalLocation();
    std::vector<Ptr<EntryJson>> EncodeEntries() const;
    Ptr<PVPSocialDataJson> SocialDataJson() const;

    // The match room's costs and currency.
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    int Currency() const;
    /// The match whose balance `Currency` is: each match starts its own.
    std::string CurrencyAccount() const;
    void SetCurrency(int currency);
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    void CellChanged(const Ptr<CellMessage>& cell, int option);
    void HandleGameWon(int currency);
    int NumCellsCanBeCompleted() const;
    /// What waits for the player: rewards to collect, cells the currency buys, and one for a next match ready to find;
    /// 0 without a running season and its record.
    int NotificationCount() const;
    static float DropInCurrencyModeProbability();

    // The home's hooks.
    bool CanSwitchToExpansion(int64_t expansionId) const;
    void OnSwitchToExpansionPrevented(int64_t expansionId);
    bool CanShowHUDOrCTA() const;
    bool ShowingRequirementsView() const { return _showingRequirementsView; }
    void SetShowingRequirementsView(bool showing) { _showingRequirementsView = showing; }
    bool ShowingResultsView() const { return _showingResultsView; }
    void SetShowingResultsView(bool showing) { _showingResultsView = showing; }
    /// The player is in a match room.
    bool InPVPRoom() const;
    /// Sends the player from the match room to their own.
    void LeavePVPRoom(bool clearState = true);
    /// The room that the day's brief took the home from into the match's room, such as a tournament's room of the day,
    /// handed over once: a search that does not go ahead goes back there. 0 when the brief took the home nowhere.
    int64_t TakeRoomLeftForBrief() { return std::exchange(_roomLeftForBrief, 0); }

private:
    void BuildExpansionSchedules() const;
    Ptr<UserPVPEventMessage> RollOver(const Ptr<UserPVPEventMessage>& old, const Ptr<PVPEventMessage>& event) const;
    void ReplaceMatch(const Ptr<UserPVPEventMessage>& record, const PVPMatchJson& json);
    void UpdateMatch(const Ptr<UserPVPMatchMessage>& match, const PVPMatchJson& json);
    void CompleteMatch(int matchId);
    void ShowResults(int change);
    void FinishCompletionFlow();
    void DownloadScheduledExpansion();
    bool ShowHighPriorityDialog();
    bool ShowLowPriorityDialog();
    void ShowMessageDialog(const std::string& templatePath, const std::string& header, const std::string& body);

    mutable std::optional<OrderedMap<int, Ptr<PVPEventInfoMessage>>> _eventInfos;
    mutable std::optional<OrderedMap<int, std::vector<RoomAndVariant>>> _expansionSchedules;
    MatchCostSchedules _costSchedules;
    mutable std::optional<OrderedMap<int, std::vector<Ptr<PVPRewardMessage>>>> _rewardSchedules;
    int64_t _lastAssetsLoadTime = 0;
    RoomLeaveNotice _leaveNotice;
    bool _showingRequirementsView = false;
    bool _showingResultsView = false;
    int64_t _roomLeftForBrief = 0;
    int _lastUnclaimedRewardsShownAmount = 0;
    RoomAndVariant _scheduledExpansionOverride{0, 0};
    std::string _matchmakingFriendCode;
    OrderedMap<int, std::vector<Ptr<PVPLeaderboardEntryJson>>> _leaderboardEntries;
};

} // namespace velmora
