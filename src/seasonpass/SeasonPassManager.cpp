/*
 * Works out which season applies to the player and updates the saved record that holds their
 * progress. Reward rows are grouped into schedules, the schedules vet the season settings, and
 * ProcessSeasonPassEvent turns a schedule entry with vetted settings into a season. The getters
 * match the record's season id against the list from SeasonPassEvents, and StartNextEvent replaces
 * the record when a new season may begin. Purchases, collected rewards and team gifts go out as
 * signals. The tables are built on first use and kept, so Reset has to run before changed content
 * takes effect.
 */
#include "seasonpass/SeasonPassManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassProducts.h"
#include "seasonpass/SeasonPassTheme.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamsService.h"

#include <numeric>

namespace velmora {

namespace {

using namespace SeasonPassEvent;

Global<SeasonPassManager> instance;
Global<std::vector<Ptr<SeasonPassEventMessage>>> seasons;

// What listeners get: a purchase sends the season and the kind bought, a collected reward sends
// the season, its index from 1, the track and the items, and a team gift sends its season id.
struct Signals {
    Signal<Ptr<SeasonPassEventMessage>, SeasonPassManager::PurchaseType> purchased;
    Signal<Ptr<SeasonPassEventMessage>, int, SeasonPassManager::RewardType, std::vector<Ptr<RewardItemMessage>>>
        collected;
    Signal<int> teamGiftClaimed;
};

Global<Signals> signals;

// Null without a user or while the user has no saved record, so callers have to allow for both.
Ptr<UserSeasonPassEventMessage> PlayerRecord() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedSeasonPass.Of(user) : nullptr;
}

// Of gives the slot in the user's saved data, so the assignment stores a blank record there. Team
// gifts need this, since CanClaimTeamGift lets a player without a record through.
Ptr<UserSeasonPassEventMessage> EnsureRecord() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!kSavedSeasonPass.Of(user)) {
        kSavedSeasonPass.Of(user) = New<UserSeasonPassEventMessage>();
    }
    return kSavedSeasonPass.Of(user);
}

bool Gate() {
    return SeasonPassGates::IsSeasonPass() && App::Context() && !SeasonPassManager::SeasonPassEvents().empty();
}

bool HasUnownedFurniture(SeasonPassEventMessage& event) {
    return !GetAllDIYRewardInfo(event, false, true).empty();
}

bool HasFurniture(SeasonPassEventMessage& event) {
    return !GetAllDIYRewardInfo(event, false, false).empty();
}

Ptr<SeasonPassEventMessage> Find(const std::vector<Ptr<SeasonPassEventMessage>>& events, int id) {
    const auto found = std::ranges::find_if(events, [id](const auto& event) { return event->id == id; });
    return found != events.end() ? *found : nullptr;
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

bool RunsForAStart(const SeasonPassEventMessage& event) {
    return EventsService::IsActive(StartingTime(event), EndingTime(event));
}

} // namespace

SeasonPassManager& SeasonPassManager::Instance() {
    return *instance;
}

Signal<Ptr<SeasonPassEventMessage>, SeasonPassManager::PurchaseType>& SeasonPassManager::OnSeasonPassPurchased() {
    return signals->purchased;
}

Signal<Ptr<SeasonPassEventMessage>, int, SeasonPassManager::RewardType, std::vector<Ptr<RewardItemMessage>>>&
SeasonPassManager::OnSeasonPassRewardCollected() {
    return signals->collected;
}

Signal<int>& SeasonPassManager::OnTeamGiftClaimed() {
    return signals->teamGiftClaimed;
}

std::vector<Ptr<SeasonPassEventMessage>>& SeasonPassManager::SeasonPassEvents() {
    return *seasons;
}

// Builds the table once in two passes: rows are gathered by schedule id and points, then each
// group becomes a list of steps. The returned reference is good until Reset drops the table.
const OrderedMap<int, SeasonPassManager::Track>& SeasonPassManager::SeasonPassRewardSchedules() {
    if (_seasonPassRewardSchedules) {
        return *_seasonPassRewardSchedules;
    }
    OrderedMap<int, Track>& schedules = _seasonPassRewardSchedules.emplace();
    const Ptr<AppContext> context = App::Context();
    if (!context || !context->autoRegisteredMessages) {
        return schedules;
    }
    OrderedMap<int, OrderedMap<int, Ptr<LevelRewardMessage>>> steps;
    for (const Ptr<SeasonPassRewardScheduleItemMessage>& row :
         context->autoRegisteredMessages->seasonPassRewardScheduleItems) {
        // A row that is none, is reached before the season's first point or pays less than nothing is no step.
        if (!row || row->points < 0 || row->rewardQuantity < 0) {
            continue;
        }
        // Rows with the same schedule id and points share a step. Rows (7, 100, coins) and (7,
        // 100, lives) give schedule 7 one step at 100 with two items, and a row (7, 250, gems)
        // adds a second step.
        Ptr<LevelRewardMessage>& step = steps[row->id][row->points];
        if (!step) {
            step = New<LevelRewardMessage>(row->points, std::vector<Ptr<RewardItemMessage>>{});
        }
        step->items.push_back(New<RewardItemMessage>(row->rewardItemId, row->rewardQuantity, row->rewardDiyItemId));
    }
    for (auto& [id, byPoints] : steps) {
        Track& track = schedules[id];
        for (auto& [points, step] : byPoints) {
            track.push_back(step);
        }
        std::ranges::stable_sort(track, {}, [](const Ptr<LevelRewardMessage>& step) { return step->level; });
    }
    return schedules;
}

const OrderedMap<int, Ptr<SeasonPassEventInfoMessage>>& SeasonPassManager::SeasonPassEventInfos() {
    if (_seasonPassEventInfos) {
        return *_seasonPassEventInfos;
    }
    OrderedMap<int, Ptr<SeasonPassEventInfoMessage>>& infos = _seasonPassEventInfos.emplace();
    const Ptr<AppContext> context = App::Context();
    if (!context || !context->autoRegisteredMessages) {
        return infos;
    }
    const OrderedMap<int, Track>& schedules = SeasonPassRewardSchedules();
    for (const Ptr<SeasonPassEventInfoMessage>& row : context->autoRegisteredMessages->seasonPassEventInfo) {
        // The regular and premium schedules must exist. The deluxe one is optional: an id of 0 or
        // below means the season has none, while a positive id that matches no schedule drops the
        // whole season.
        if (schedules.contains(row->rewardScheduleId) && schedules.contains(row->premiumRewardScheduleId) &&
            (row->deluxeRewardScheduleId <= 0 || schedules.contains(row->deluxeRewardScheduleId))) {
            infos[row->id] = row;
        }
    }
    return infos;
}

int SeasonPassManager::GetEventVersion(std::string_view eventType) {
    if (!eventType.starts_with(kEventTypePrefix)) {
        return 0;
    }
    const std::string_view digits = eventType.substr(std::string_view(kEventTypePrefix).size());
    // At most nine digits are let through, so the value fits an int and ParseInt has a plain
    // number to return. season_pass_v12 gives 12, while season_pass_v, season_pass_v1a and a
    // ten-digit number give -1.
    const bool plainNumber = !digits.empty() && digits.size() <= 9 &&
                             std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return plainNumber ? *ParseInt(digits) : -1;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::ProcessSeasonPassEvent(const EventSchedulerMessage& entry) {
    EnrollInExperiments();
    const int version = GetEventVersion(entry.eventType);
    const auto& infos = SeasonPassEventInfos();
    const auto info = infos.find(entry.id);
    // Version 0, from a type without the prefix, passes this test; -1 does not.
    if (info == infos.end() || version < 0) {
        return nullptr;
    }
    auto event = New<SeasonPassEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->version = version;
    event->premiumProductId = SeasonPassProducts::SeasonPassEventPremiumProductId();
    event->deluxeProductId = SeasonPassProducts::SeasonPassEventDeluxeProductId();
    event->deluxeUpgradeProductId = SeasonPassProducts::SeasonPassEventDeluxeUpgradeProductId();
    event->_eventInfo = info->second;
    return event;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetSeasonPass(int eventId) const {
    return Find(SeasonPassEvents(), eventId);
}

// Returns the season of the player's own record, not whichever one the schedule runs now: a
// running season that was not started for the player gives null. Missing art gives null too, even
// while the recorded season runs.
Ptr<SeasonPassEventMessage> SeasonPassManager::GetActiveEvent(bool requireUnclaimedDIYReward) const {
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    if (!Gate() || !record) {
        return nullptr;
    }
    const Ptr<SeasonPassEventMessage> event = GetSeasonPass(record->id);
    if (!event || !IsActive(*event) || !AssetsReady(*event, true)) {
        return nullptr;
    }
    if (requireUnclaimedDIYReward && !HasUnownedFurniture(*event)) {
        return nullptr;
    }
    // A successful lookup counts as use of the feature for the experiment, so calling this method
    // is more than a plain read.
    InteractWithExperiments(*event);
    return event;
}

// Has neither the gate nor the art test of GetActiveEvent, so StartNextEvent can tell that a
// season is still under way when GetActiveEvent returns null.
Ptr<SeasonPassEventMessage> SeasonPassManager::GetRunningRecordEvent() const {
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    const Ptr<SeasonPassEventMessage> event = record ? GetSeasonPass(record->id) : nullptr;
    return event && IsActive(*event) ? event : nullptr;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetUpcomingEvent(bool requireDIYReward) const {
    if (!Gate() || !HasCompletedTutorial(Tutorials::SeasonPassHUDIcon)) {
        return nullptr;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    Ptr<SeasonPassEventMessage> choice;
    for (const Ptr<SeasonPassEventMessage>& event : SeasonPassEvents()) {
        const int64_t start = StartingTime(*event);
        const int64_t end = EndingTime(*event);
        // What is left is seasons that start in less than a day. With now at 1000, a start at
        // 87399 is 86399 seconds off and stays; a start at 87400 is exactly 86400 off and is
        // skipped.
        if (EventsService::IsCompleted(end) || EventsService::IsActive(start, end) ||
            start - now >= kUpcomingEventTimeWindow) {
            continue;
        }
        // The earliest start wins, and a tie keeps the season listed first. The art test comes
        // last, so it runs just for a season that would become the choice.
        if ((!choice || start < StartingTime(*choice)) && AssetsReady(*event, true)) {
            choice = event;
        }
    }
    // The furniture test comes after the choice, so a nearest season without furniture gives null
    // rather than a later season that has some.
    if (choice && requireDIYReward && !HasFurniture(*choice)) {
        return nullptr;
    }
    return choice;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetPreviousEvent(bool requireUnclaimedDIYReward) const {
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    if (!Gate() || !record) {
        return nullptr;
    }
    Ptr<SeasonPassEventMessage> event = GetSeasonPass(record->id);
    // The record's own season counts as previous once it has expired and no new one has replaced
    // it. After StartEvent has written a new record, the older season is found through
    // previousSeasonPassId.
    if (!event || !IsExpired(*event)) {
        event = GetSeasonPass(record->previousSeasonPassId);
        if (!event || !IsExpired(*event)) {
            return nullptr;
        }
    }
    // The result is not used, so unlike GetActiveEvent this method also returns a season whose art
    // is not ready.
    AssetsReady(*event, true);
    if (requireUnclaimedDIYReward && !HasUnownedFurniture(*event)) {
        return nullptr;
    }
    return event;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetExpiredDialogNotSeenEvent() const {
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    if (!Gate() || !record || record->eventEndDialogSeen) {
        return nullptr;
    }
    const Ptr<SeasonPassEventMessage> event = GetSeasonPass(record->id);
    return event && IsExpired(*event) && AssetsReady(*event, true) ? event : nullptr;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetActiveOrExpiredDialogNotSeenEvent(bool requireDIYReward) const {
    // Passes false because the furniture test here is a different one: HasFurniture is applied
    // below to whichever season was found, active or expired.
    Ptr<SeasonPassEventMessage> event = GetActiveEvent(false);
    if (!event) {
        event = GetExpiredDialogNotSeenEvent();
    }
    return event && requireDIYReward && !HasFurniture(*event) ? nullptr : event;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::StartNextEvent() {
    // A running season is never replaced, also while its art is missing from the device: its record may hold a
    // bought pass and unspent points.
    if (!Gate() || GetActiveEvent(false) || GetRunningRecordEvent()) {
        return nullptr;
    }
    if (const Ptr<UserSeasonPassEventMessage> record = PlayerRecord()) {
        const Ptr<SeasonPassEventMessage> last = GetSeasonPass(record->id);
        // An expired season with rewards left to collect holds back the next one, because
        // StartEvent would replace the record that tracks its points and collected rewards.
        if (last && IsExpired(*last) && HasRewardToCollect(*last)) {
            return nullptr;
        }
    }
    const std::vector<Ptr<SeasonPassEventMessage>>& events = SeasonPassEvents();
    Ptr<SeasonPassEventMessage> next;
    // Players on the new puzzle engine first get the season of their own version. While its art is
    // missing they get nothing yet: falling through could put them in another season, which is not
    // replaced while it runs. The common search below applies to them when no season of that
    // version runs.
    if (UserAccount().IsNewPuzzleEngineAndEconomy()) {
        const auto found = std::ranges::find_if(events, [](const Ptr<SeasonPassEventMessage>& event) {
            return RunsForAStart(*event) && event->version == kNewPuzzleEngineExperimentVersion;
        });
        if (found != events.end()) {
            if (!AssetsReady(**found, true)) {
                return nullptr;
            }
            next = *found;
        }
    }
    if (!next) {
        // Here the art test is part of the search, so a season that is not ready is passed over
        // for the next in the list. The new engine's version is left out for all players.
        const auto found = std::ranges::find_if(events, [](const Ptr<SeasonPassEventMessage>& event) {
            return RunsForAStart(*event) && event->version != kNewPuzzleEngineExperimentVersion &&
                   AssetsReady(*event, true);
        });
        next = found != events.end() ? *found : nullptr;
    }
    if (!next) {
        return nullptr;
    }
    StartEvent(*next);
    StartTrackingExperiments(*next);
    InteractWithExperiments(*next);
    return next;
}

// Replaces the saved record as a whole. Only the fields copied from the old one survive, so a new
// field that has to outlast a season must be added to the copies below; points and purchases of
// the ended season are not carried over.
void SeasonPassManager::StartEvent(SeasonPassEventMessage& event) {
    const int64_t start = StartingTime(event);
    const int64_t end = EndingTime(event);
    const Ptr<UserStateMessage> user = App::User().User();
    const Ptr<UserSeasonPassEventMessage> old = kSavedSeasonPass.Of(user);
    auto record = New<UserSeasonPassEventMessage>();
    record->id = event.id;
    record->startTime = static_cast<int>(start);
    record->endTime = static_cast<int>(end);
    if (old) {
        record->previousSeasonPassId = old->id;
        record->teamGiftsClaimed = old->teamGiftsClaimed;
        record->lifetimePremiumPurchases = old->lifetimePremiumPurchases;
        record->lifetimePremiumPurchasesServer = old->lifetimePremiumPurchasesServer;
        record->lifetimeDeluxePurchases = old->lifetimeDeluxePurchases;
    }
    kSavedSeasonPass.Of(user) = record;
    Log::Info("[SeasonPass] Season {0} started, event {1}", SeasonId(event), event.id);
}

int SeasonPassManager::GetPurchasedSeasonId() const {
    if (!SeasonPassGates::IsSeasonPass()) {
        return 0;
    }
    const Ptr<SeasonPassEventMessage> event = GetActiveEvent(false);
    return event && Purchased(*event) ? SeasonId(*event) : 0;
}

int SeasonPassManager::GetPremiumSeasonId() const {
    const Ptr<SeasonPassEventMessage> event = GetActiveEvent(false);
    // GetActiveEvent returns a season only when a record exists, so PlayerRecord can be
    // dereferenced here without a test. GetDeluxeSeasonId relies on the same.
    return event && PlayerRecord()->premiumPurchased ? SeasonId(*event) : 0;
}

int SeasonPassManager::GetDeluxeSeasonId() const {
    const Ptr<SeasonPassEventMessage> event = GetActiveEvent(false);
    return event && HasDeluxeSocialRewards(*event) && PlayerRecord()->deluxePurchased ? SeasonId(*event) : 0;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetEventForSeasonId(int seasonId) {
    if (!_seasonIdToEvent) {
        OrderedMap<int, Ptr<SeasonPassEventMessage>>& bySeason = _seasonIdToEvent.emplace();
        for (const Ptr<SeasonPassEventMessage>& event : SeasonPassEvents()) {
            // When two events share a season id, try_emplace keeps the first. The map is built
            // once, so seasons added to the list afterwards are found after a Reset.
            bySeason.try_emplace(SeasonId(*event), event);
        }
    }
    const auto found = _seasonIdToEvent->find(seasonId);
    return found != _seasonIdToEvent->end() ? found->second : nullptr;
}

bool SeasonPassManager::IsSeasonActive(int seasonId) {
    const Ptr<SeasonPassEventMessage> event = GetEventForSeasonId(seasonId);
    return event && IsActive(*event);
}

bool SeasonPassManager::ShowTeamGift(int seasonId) {
    const Ptr<SeasonPassEventMessage> event = GetEventForSeasonId(seasonId);
    if (!event) {
        return false;
    }
    if (IsActive(*event)) {
        return true;
    }
    if (!IsExpired(*event)) {
        return false;
    }
    // A gift stays on show for 604800 seconds, seven days, after the end. With an end at 1000000
    // it still shows at 1604799 and is gone at 1604800. A season that has not started was already
    // turned away above.
    return TimeUtils::ServerTimeNow() - kTeamGiftThreshold < EndTime(*event);
}

bool SeasonPassManager::CanClaimTeamGift(const ChatMessage& giftMessage) const {
    const Ptr<ChatSeasonPassGiftMessage>& gift = giftMessage.SeasonPassGiftMessage();
    if (!gift) {
        return false;
    }
    const Ptr<AppStateMessage> state = App::State();
    const int me = state ? state->NumericUserID() : 0;
    if (giftMessage.userID == me || gift->claimedByMe || gift->claimCount >= gift->maxClaims) {
        return false;
    }
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    // Without a record no claim has been counted, so the limit per player is not applied.
    if (!record) {
        return true;
    }
    const auto claimed = record->teamGiftsClaimed.find(gift->seasonID);
    // The limit counts claims over the whole season, not per gift: with maxPerUser at 3, two
    // earlier claims allow one more and three allow none.
    return (claimed != record->teamGiftsClaimed.end() ? claimed->second : 0) < gift->maxPerUser;
}

void SeasonPassManager::ClaimTeamGift(const Ptr<ChatMessage>& giftMessage, int teamId,
                                      Action<bool, std::string> callback) {
    if (!giftMessage || teamId <= 0 || !CanClaimTeamGift(*giftMessage)) {
        return callback.InvokeIfSet(false, "");
    }
    TeamsService::ClaimSeasonPassGift(
        teamId, giftMessage->id, [giftMessage, teamId, callback](bool success, std::optional<std::string> error) {
            const Ptr<ChatSeasonPassGiftMessage> gift = giftMessage->SeasonPassGiftMessage();
            // Nothing is credited until the service reports success. The count is raised before
            // the signal goes out, so a listener that asks CanClaimTeamGift sees the new number.
            if (success && gift) {
                const auto coins = New<RewardItemMessage>(RewardItemMessage::CoinItemId, gift->coins);
                AwardUser(coins, Concat("Season Pass Team Gift (", gift->deluxe ? "deluxe" : "premium", ")"));
                const int claims = ++EnsureRecord()->teamGiftsClaimed[gift->seasonID];
                OnTeamGiftClaimed().Invoke(gift->seasonID);
                Locate<Tracker>().AddClientEvent("seasonPassTeamGiftClaimed", AppConfig::VERSION(), gift->seasonID,
                                                 claims, teamId, giftMessage->id, giftMessage->userID, Coins(*coins),
                                                 gift->claimCount, Flag(gift->deluxe));
            }
            callback.InvokeIfSet(success, error.value_or(""));
        });
}

void SeasonPassManager::HandlePurchase(const SeasonPassEventMessage& event, PurchaseType purchaseType) {
    if (purchaseType == PurchaseType::None) {
        return;
    }
    // Listeners get the list's own pointer, found by id, since the caller passes just a reference.
    // It is null when the list has no season with that id.
    OnSeasonPassPurchased().Invoke(GetSeasonPass(event.id), purchaseType);
    Raise(PurchaseCredited{"season pass"});
}

void SeasonPassManager::HandleRewardCollected(const SeasonPassEventMessage& event, int index, RewardType rewardType,
                                              const std::vector<Ptr<RewardItemMessage>>& items) {
    // Indexes count from 1, so 0 and below are ignored, as is a collection without items.
    if (index < 1 || rewardType == RewardType::None || items.empty()) {
        return;
    }
    OnSeasonPassRewardCollected().Invoke(GetSeasonPass(event.id), index, rewardType, items);
}

std::vector<Ptr<EntryJson>> SeasonPassManager::EncodeEntries() {
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    if (!SeasonPassGates::IsSeasonPass() || !record) {
        return {};
    }
    // The season can be gone from the list while the record remains. The row is still built from
    // the record, with an empty season id and UNKNOWN where the season itself would be needed.
    const Ptr<SeasonPassEventMessage> event = GetSeasonPass(record->id);
    auto row = New<EntryJson>();
    row->k1 = "seasonPass";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(record->id);
    row->k4 = event ? Concat(SeasonId(*event)) : "";
    row->v1 = AppConfig::VERSION();
    row->v2 = Concat(record->startTime);
    row->v3 = Concat(record->endTime);
    row->v4 = Concat(record->points);
    row->v5 = Flag(record->premiumPurchased);
    row->v6 = Concat(record->rewardsCollected.size());
    row->v7 = Concat(record->premiumRewardsCollected.size());
    row->v8 = Flag(record->eventEndDialogSeen);
    row->v9 = Concat(record->lastUpcomingEventNotifyTime);
    row->v10 = Concat(record->previousSeasonPassId);
    row->v11 = Concat(record->lastSeenPoints);
    row->v12 = event ? Flag(HasEarnedMaxPoints(*event)) : "UNKNOWN";
    row->v13 = event ? Concat(GetHighestCompletedMilestone(*event)) : "UNKNOWN";
    // Sums the claims over all seasons in the map, which StartEvent carries along: counts of 2 and
    // 1 give 3.
    int gifts = 0;
    for (const auto& [season, count] : record->teamGiftsClaimed) {
        gifts += count;
    }
    row->v14 = Concat(gifts);
    row->v15 = Flag(record->deluxePurchased);
    row->v16 = Concat(record->deluxeRewardsCollected.size());
    return {row};
}

void SeasonPassManager::StartTrackingExperiments(const SeasonPassEventMessage&) {
    Experiment792_ArcticGemDrip::Instance().StartTracking();
}

void SeasonPassManager::InteractWithExperiments(const SeasonPassEventMessage&) const {
    Experiment792_ArcticGemDrip::Instance().UserInteractedWithFeature();
}

void SeasonPassManager::Reset() {
    _seasonPassRewardSchedules.reset();
    _seasonPassEventInfos.reset();
    _seasonIdToEvent.reset();
    for (const Ptr<SeasonPassEventMessage>& event : SeasonPassEvents()) {
        // The namespace has to be named, as a bare Reset would mean this class's own method, which
        // takes no season. The seasons themselves stay in the list.
        SeasonPassEvent::Reset(*event);
    }
}

void SeasonPassManager::LevelWon(SeasonPassEventMessage& event, int level, bool hard) {
    // The qualified name reaches the free function; without it this method would call itself
    // without end. The same holds for the wrappers below that share a name with the function they
    // call.
    SeasonPassEvent::LevelWon(event, level, hard);
}

int SeasonPassManager::GetPointsForLevel(SeasonPassEventMessage& event, int level, bool hard, bool won) {
    return SeasonPassEvent::GetPointsForLevel(event, level, hard, won);
}

bool SeasonPassManager::IsDeluxe(const SeasonPassEventMessage& event) {
    return SeasonPassEvent::IsDeluxe(event);
}

// Regular needs no purchase. A value outside the three tracks, such as None, counts as not bought.
bool SeasonPassManager::IsPurchased(const SeasonPassEventMessage& event, RewardType track) {
    switch (track) {
    case RewardType::Regular: return true;
    case RewardType::Premium: return Purchased(event);
    case RewardType::Deluxe: return DeluxePurchased(event);
    default: return false;
    }
}

bool SeasonPassManager::HasGemReward(SeasonPassEventMessage& event, RewardType track) {
    return SeasonPassEvent::HasGemReward(event, track);
}

int SeasonPassManager::GetInitialMaxEnergyAmount(SeasonPassEventMessage& event, RewardType track) {
    return SeasonPassEvent::GetInitialMaxEnergyAmount(event, track);
}

Ptr<RewardItemMessage> SeasonPassManager::GetInitialMaxEnergyReward(SeasonPassEventMessage& event, RewardType track) {
    return SeasonPassEvent::GetInitialMaxEnergyReward(event, track);
}

std::string SeasonPassManager::Name(const SeasonPassEventMessage& event) {
    return SeasonPassEvent::Name(event);
}

Ptr<Theme> SeasonPassManager::GetRewardsTheme(RewardType track) {
    switch (track) {
    case RewardType::Deluxe: return SeasonPassThemes::GetTheme(SeasonPassThemeType::DeluxeRewards);
    case RewardType::Premium: return SeasonPassThemes::GetTheme(SeasonPassThemeType::PremiumRewards);
    default: return SeasonPassThemes::GetTheme(SeasonPassThemeType::FreeRewards);
    }
}

} // namespace velmora
