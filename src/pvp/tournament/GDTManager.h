#pragma once

#include "core/routines/Schedule.h"
#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/match/MatchCostSchedules.h"
#include "pvp/match/RoomLeaveNotice.h"
#include "pvp/tournament/GDTKeys.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class CellMessage;
class EntryJson;
class EventSchedulerMessage;
class ExpansionMessage;
class GDTLeaderboardEntryJson;
class GDTMatchJson;
class GDTSocialDataJson;
class RewardIconSchedules;
class RewardItemMessage;

/// Runs the decorating tournament: the tournaments of the schedule, the player's rounds, matches and rooms of the
/// day and their copies, the rooms' currency, costs and scores, the match that the backend puts the player in, the
/// match leaderboards, and what the home shows of it. Its progress lives in the saved tournament record, its
/// configuration in the content.
class GDTManager {
public:
    static constexpr int64_t kDaySeconds = 86400;
    static constexpr int kExpansionLength = 86100;
    static constexpr int kExpansionDowntime = 300;
    static constexpr int kExpansionJoinCutoff = 3600;
    static constexpr int kMatchVersion = 2;
    static constexpr int kMinSupportedMatchVersion = 2;
    static constexpr int kMinLevel = 50;
    static constexpr int kNumCTAs = 20;
    static constexpr float kDropInCurrencyModeProbability = 0.01f;
    static constexpr float kDropInCurrencyModeProbabilityNewPuzzleEngine = 0.0067f;
    /// The falling tile that is the round's currency for a player who has earned none of it in the room yet.
    static constexpr int kForceTileDropGDT = 12;
    static constexpr int kMatchSize = 50;
    static constexpr int kFinalsWinnersCount = 1000;
    static constexpr int kFinalDayMultiplier = 2;
    static constexpr int kMatchEndingSoon = 1800;
    static constexpr int kEventComingSoonThreshold = 259200;
    static constexpr char kMessageDialogPrefab[] = "events/gdt/GDTMessageDialog";
    static constexpr char kNetworkErrorDialog[] = "events/gdt/GDTNetworkErrorDialog";
    static constexpr char kComingSoonPrefab[] = "events/gdt/GDTComingSoonDialog";

    using Callback = Action<bool>;
    using RoomAndVariant = std::pair<int64_t, int>;
    /// The rewards of a bracket: the smallest rank key at least the rank gives the list.
    using RankRewards = Schedule<int, std::vector<Ptr<RewardItemMessage>>>;

    GDTManager();
    static GDTManager& Instance();
    /// The pictures of the tournament's rewards that show their own.
    static const Ptr<RewardIconSchedules>& RewardIconSchedule();
    /// Raised whenever what the tournament's views show changes.
    static Signal<>& DataUpdated();

    // The tournament and the player's record.
    bool IsEligible() const;
    bool IsActive() const { return ActiveEvent() != nullptr; }
    /// The first tournament of the schedule whose window holds now.
    Ptr<GDTEventMessage> ScheduledEvent() const;
    /// The scheduled one, or the one whose finals match the player still plays.
    Ptr<GDTEventMessage> ActiveEvent() const;
    /// The saved record, replaced by a new one when a newer tournament is active.
    Ptr<UserGDTEventMessage> UserEvent() const;
    Ptr<GDTStateMessage> State() const;
    bool CurrentlyInGDTExpansion() const;
    /// Today's room: the player's copy of the schedule's room of the day.
    Ptr<ExpansionMessage> ScheduledExpansion() const;
    /// The copy that the player plays of a scheduled room, made and remembered on first use; 0 when none can be.
    int64_t GetRepeatedExpansionId(int64_t expansionId) const;
    /// The current room's, while it is active, else today's.
    Ptr<ExpansionMessage> CurrentExpansion() const;
    /// Whether today's room may still be joined: until an hour before it closes.
    bool CanScheduledExpansionBeJoined() const;
    int GetExpansionVariant(int64_t expansionId) const;
    /// Adds the player's next round, with the rounds they missed before it; none when no round can start.
    Ptr<UserGDTRoundMessage> StartNewRound() const;
    RoomAndVariant ScheduledExpansionOverrideID() const { return _scheduledExpansionOverride; }

    // The tournaments of the schedule and the content's tables.
    /// The tournament that an entry of the schedule starts; none when its tables are missing.
    Ptr<GDTEventMessage> ProcessGDTEvent(const EventSchedulerMessage& entry) const;
    /// The tournaments of today's schedule, in its order.
    std::vector<Ptr<GDTEventMessage>>& Events() const;
    const OrderedMap<int, Ptr<GDTEventInfoMessage>>& EventInfos() const;
    const OrderedMap<int, std::vector<Ptr<GDTExpansionScheduleMessage>>>& ExpansionSchedules() const;
    const OrderedMap<int, OrderedMap<GDTBracket, RankRewards>>& RewardSchedules() const;
    const OrderedMap<int64_t, int>& ExpansionItemCostScheduleMap() const;
    const OrderedMap<int, std::vector<int>>& ItemCostSchedules() const;
    void ProcessExpansionScheduleMessages() const;
    /// Drops the tables built from the content.
    void Reset();
    /// The rewards of the rank in the bracket's schedule of the tournament; empty beyond its last rank.
    static std::vector<Ptr<RewardItemMessage>> RewardsForRank(const Ptr<GDTEventMessage>& event, GDTBracket bracket,
                                                              int rank);

    // The home's hooks.
    bool CanSwitchToExpansion(int64_t expansionId) const;
    void OnSwitchToExpansionPrevented(int64_t expansionId);
    /// Starts the pending room of the day: it counts as played from now.
    bool StartCurrentExpansion();
    bool CanShowHUDOrCTA() const;
    bool CanShowEventsTab() const;
    bool ShowingRequirementsView() const { return _showingRequirementsView; }
    void SetShowingRequirementsView(bool showing) { _showingRequirementsView = showing; }
    bool ShowingResultsView() const { return _showingResultsView; }
    void SetShowingResultsView(bool showing) { _showingResultsView = showing; }
    std::vector<Ptr<EntryJson>> EncodeEntries() const;
    Ptr<GDTSocialDataJson> SocialDataJson() const;
    /// The location key and its name of the player's team location.
    static std::pair<std::string, std::string> LocalLocation();
    void ProfileUpdated() const;

    // The rooms' currency, costs and counts.
    int Currency() const;
    /// The room record whose balance `Currency` is: each day's room of each match starts its own, and a round's next
    /// match may play the same copy of the room.
    std::string CurrencyAccount() const;
    void SetCurrency(int currency);
    void HandleGameWon(int currency);
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    void CellChanged(const Ptr<CellMessage>& cell, int option);
    static float DropInCurrencyModeProbability();
    int NumCellsCanBeCompleted() const;
    /// The tournament's badge: 1 while a new room may be joined, else the cells the currency buys.
    int NotificationCount() const;
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    static int CompareCells(const CellMessage& a, const CellMessage& b);

    // The match with the backend, and the match leaderboards.
    void TryToEnterExpansion(Action<> failureCallback, Delegate<bool()> successCallback,
                             Action<Ptr<ExpansionMessage>> loadingCallback);
    void TryToStartMatch(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTRoundMessage>& userRound,
                         const Ptr<UserGDTMatchMessage>& userMatch, Action<> failure, Delegate<bool()> success,
                         Action<Ptr<ExpansionMessage>> loading);
    void RequestMatch(GDTRequestKey requestKey, GDTMatchKey currentMatchKey, int currentMatchState, Callback callback);
    void RefreshMatch(GDTRequestKey requestKey, bool passive, bool force, Callback callback);
    /// Applies a match that the backend reports to the player's slot; false when it is stale or for another slot.
    bool HandleMatchUpdated(const Ptr<GDTMatchJson>& json);
    void TrackMatchUpdate(const std::string& category, const Ptr<UserGDTEventMessage>& userEvent,
                          const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match) const;
    void TryToStartExpansion(const Ptr<UserGDTMatchMessage>& match, const Ptr<GDTEventMessage>& activeEvent,
                             Action<> failure, Delegate<bool()> success, Action<Ptr<ExpansionMessage>> loading);
    void TryToSwitchToExpansion(const Ptr<UserGDTExpansionMessage>& room, Action<> failure, Delegate<bool()> success,
                                Action<Ptr<ExpansionMessage>> loading);
    void RefreshLeaderboard(bool passive, bool force, GDTMatchKey matchKey, Action<> completeCallback);
    std::vector<Ptr<GDTLeaderboardEntryJson>>& GetLeaderboardEntries(GDTMatchKey matchKey);
    void UpdateUserRank(GDTMatchKey matchKey, int rank);
    /// The slot of today's match: the tournament, the table's round and match of the day, and the round's bracket.
    GDTRequestKey CurrentRequestKey() const;
    /// The player's current match, with -1 for what is unknown.
    GDTMatchKey CurrentMatchKey() const;

    // The home's dialogs and the end of a room, a match and a round.
    bool ShowDialogIfNeeded(bool highPriority);
    bool CheckForCompletionFlow(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                                const Ptr<UserGDTRoundMessage>& userRound, const Ptr<UserGDTMatchMessage>& userMatch,
                                const Ptr<UserGDTExpansionMessage>& userExpansion);
    void CompletionFlow();
    bool LeaveExpansionIfNeeded(bool showDialog, bool isNetworkError, const std::string& headerKey,
                                const std::string& messageKey);
    void ShowComingSoonDialog(int64_t startTime);
    std::vector<Ptr<RewardItemMessage>> GetRewards(const Ptr<GDTEventMessage>& activeEvent,
                                                   const Ptr<UserGDTEventMessage>& userEvent,
                                                   const Ptr<UserGDTMatchMessage>& match) const;
    /// Offers the finals reward that a rank earned and that was never taken, as when the game stopped while the finals'
    /// results showed; false when there is none.
    bool OfferUnclaimedFinalsReward();
    /// Grants the finals reward of the round's bracket once, marks it taken and saves at once.
    void ClaimRewards(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                      const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match);

private:
    void BuildExpansionSchedules() const;
    void TrackCompletion(const Ptr<UserGDTEventMessage>& userEvent, const Ptr<UserGDTRoundMessage>& round,
                         const Ptr<UserGDTMatchMessage>& match, const Ptr<UserGDTExpansionMessage>& room,
                         const GDTMatchKey& slot) const;
    void DownloadScheduledExpansion();
    void ShowMessageDialog(const std::string& templatePath, const std::string& headerKey, const std::string& messageKey,
                           Action<> confirmed);
    void LeaveExpansion();
    /// Counts a place in the finals among the player's finishes, once for the tournament; false when it counted none.
    bool CountFinish(const Ptr<UserGDTEventMessage>& record, const Ptr<UserGDTRoundMessage>& round,
                     const Ptr<UserGDTMatchMessage>& match);
    void PresentRewardView(const Ptr<GDTEventMessage>& event, const Ptr<UserGDTEventMessage>& record,
                           const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match,
                           Action<> dismissed);
    static void ClearCompletionFlags(const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match,
                                     const Ptr<UserGDTExpansionMessage>& room);

    mutable std::optional<OrderedMap<int, Ptr<GDTEventInfoMessage>>> _eventInfos;
    mutable std::optional<OrderedMap<int, std::vector<Ptr<GDTExpansionScheduleMessage>>>> _expansionSchedules;
    MatchCostSchedules _costSchedules;
    mutable std::optional<OrderedMap<int, OrderedMap<GDTBracket, RankRewards>>> _rewardSchedules;
    int64_t _lastAssetsLoadTime = 0;
    RoomLeaveNotice _leaveNotice;
    bool _showingRequirementsView = false;
    bool _showingResultsView = false;
    bool _showingRewardView = false;
    RoomAndVariant _scheduledExpansionOverride{0, 0};
    OrderedMap<GDTMatchKey, std::vector<Ptr<GDTLeaderboardEntryJson>>> _leaderboardEntries;
};

} // namespace velmora
