#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Signal.h"
#include "seasonpass/SeasonPassEvent.h"

#include <string>
#include <vector>

namespace velmora {

class ChatMessage;
class EntryJson;
class EventSchedulerMessage;
class LevelRewardMessage;
class RewardItemMessage;
class SeasonPassEventInfoMessage;
class SeasonPassEventMessage;
class Theme;

/// Runs the season pass, whose points come from won levels and whose premium tracks are bought: which season runs for
/// the player, starting the next one once the last is collected, the home's dialogs of the pass, the coin gifts that
/// buyers share with their team, and the season ids on the player's profile. It keeps nothing but caches of the
/// content; the player's progress is their saved record.
class SeasonPassManager {
public:
    using RewardType = SeasonPassEvent::RewardType;
    using PurchaseType = SeasonPassEvent::PurchaseType;
    using DIYRewardInfo = SeasonPassEvent::DIYRewardInfo;
    using Track = SeasonPassEvent::Track;

    static constexpr int kMinLevel = 41;
    static constexpr const char* kIconPath = "featureArt/seasonpass/seasonpass_points_icon";
    static constexpr int64_t kUpcomingEventReminderInterval = 86400;
    static constexpr int64_t kUpcomingEventTimeWindow = 86400;
    static constexpr int64_t kTeamGiftThreshold = 604800;
    static constexpr int kFtueFakeSeasonId = -1;
    static constexpr const char* kEventTypePrefix = "season_pass_v";

    static SeasonPassManager& Instance();

    static Signal<Ptr<SeasonPassEventMessage>, PurchaseType>& OnSeasonPassPurchased();
    static Signal<Ptr<SeasonPassEventMessage>, int, RewardType, std::vector<Ptr<RewardItemMessage>>>&
    OnSeasonPassRewardCollected();
    static Signal<int>& OnTeamGiftClaimed();

    /// The seasons of the schedule, in its order.
    static std::vector<Ptr<SeasonPassEventMessage>>& SeasonPassEvents();
    /// Schedule id to its steps, in ascending order of points.
    const OrderedMap<int, Track>& SeasonPassRewardSchedules();
    /// Only the seasons whose schedules all exist.
    const OrderedMap<int, Ptr<SeasonPassEventInfoMessage>>& SeasonPassEventInfos();
    /// The number after "season_pass_v"; 0 for another type, -1 when no plain number follows the prefix.
    static int GetEventVersion(std::string_view eventType);
    /// The season of a schedule entry, or none when it has no usable settings or a version that is no number.
    Ptr<SeasonPassEventMessage> ProcessSeasonPassEvent(const EventSchedulerMessage& entry);

    Ptr<SeasonPassEventMessage> GetSeasonPass(int eventId) const;
    Ptr<SeasonPassEventMessage> GetActiveEvent(bool requireUnclaimedDIYReward = false) const;
    Ptr<SeasonPassEventMessage> GetUpcomingEvent(bool requireDIYReward = false) const;
    Ptr<SeasonPassEventMessage> GetPreviousEvent(bool requireUnclaimedDIYReward = false) const;
    Ptr<SeasonPassEventMessage> GetExpiredDialogNotSeenEvent() const;
    Ptr<SeasonPassEventMessage> GetActiveOrExpiredDialogNotSeenEvent(bool requireDIYReward = false) const;
    /// The season of the player's record while it runs, whether or not its art is on the device.
    Ptr<SeasonPassEventMessage> GetRunningRecordEvent() const;
    /// Starts a season for the player when none runs and the last one is collected.
    Ptr<SeasonPassEventMessage> StartNextEvent();
    void StartEvent(SeasonPassEventMessage& event);
    /// The home's popups: the coming-soon notice when low, the end of a season or the start of the next when high.
    bool ShowDialogIfNeeded(bool highPriority);

    void PresentSeasonPassView(const Ptr<SeasonPassEventMessage>& event, bool suppressPurchaseUpsellTooltip,
                               bool checkPendingPurchases, bool postEventRewardCollection, Action<> dismissed = {});
    /// The running season's screen.
    void PresentSeasonPassView();
    void PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>& event, const std::string& origin,
                                          Action<PurchaseType> purchased, Action<bool> dismissed = {});

    int GetPurchasedSeasonId() const;
    int GetPremiumSeasonId() const;
    int GetDeluxeSeasonId() const;
    Ptr<SeasonPassEventMessage> GetEventForSeasonId(int seasonId);
    bool IsSeasonActive(int seasonId);
    bool ShowTeamGift(int seasonId);
    bool CanClaimTeamGift(const ChatMessage& giftMessage) const;
    void ClaimTeamGift(const Ptr<ChatMessage>& giftMessage, int teamId, Action<bool, std::string> callback);

    void HandlePurchase(const SeasonPassEventMessage& event, PurchaseType purchaseType);
    void HandleRewardCollected(const SeasonPassEventMessage& event, int index, RewardType rewardType,
                               const std::vector<Ptr<RewardItemMessage>>& items);
    /// The tracking row, when the pass is on and the player has a record.
    std::vector<Ptr<EntryJson>> EncodeEntries();
    void EnrollInExperiments() {}
    void StartTrackingExperiments(const SeasonPassEventMessage& event);
    void InteractWithExperiments(const SeasonPassEventMessage& event) const;
    /// Drops the tables and every season's built tracks.
    void Reset();
    /// For the debug tools; the pass keeps nothing to reset.
    void DebugResetEvent() {}

    /// The screen that last asked for a purchase, reported with the pass that the store credits.
    std::string purchaseOrigin;

    void LevelWon(SeasonPassEventMessage& event, int level, bool hard);
    static int GetPointsForLevel(SeasonPassEventMessage& event, int level, bool hard, bool won);
    static bool IsDeluxe(const SeasonPassEventMessage& event);
    /// Whether the track is open by a purchase: the premium one by either pass.
    static bool IsPurchased(const SeasonPassEventMessage& event, RewardType track);
    static bool HasGemReward(SeasonPassEventMessage& event, RewardType track);
    static int GetInitialMaxEnergyAmount(SeasonPassEventMessage& event, RewardType track);
    static Ptr<RewardItemMessage> GetInitialMaxEnergyReward(SeasonPassEventMessage& event, RewardType track);
    static std::string Name(const SeasonPassEventMessage& event);
    /// The look of the dialogs that follow a purchase of this track.
    static Ptr<Theme> GetRewardsTheme(RewardType track);

private:
    bool ShowLowPriorityDialog();
    bool ShowHighPriorityDialog();

    std::optional<OrderedMap<int, Track>> _seasonPassRewardSchedules;
    std::optional<OrderedMap<int, Ptr<SeasonPassEventInfoMessage>>> _seasonPassEventInfos;
    std::optional<OrderedMap<int, Ptr<SeasonPassEventMessage>>> _seasonIdToEvent;
};

} // namespace velmora
