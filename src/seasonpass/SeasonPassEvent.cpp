/*
 * Answers questions about one season for the current player by joining three sources: the event
 * with its info message, the player's saved record, and the reward schedules held by
 * SeasonPassManager. Per-player getters and setters go through UserEvent, which yields the record
 * only when its id matches the event. Reward queries go through GetRewards, whose tracks are
 * copied from the schedules on first use and cached in the event behind built flags until Reset;
 * this is why many functions take a non-const event. When a level is won, LevelWon prices it with
 * GetPointsForLevel, adds the points to the record, then tells the rewards queue and the tracker.
 */
#include "seasonpass/SeasonPassEvent.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "events/EventsService.h"
#include "game/levels/PuzzleManager.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/RewardsQueue.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"

#include <algorithm>

namespace velmora::SeasonPassEvent {

namespace {

const SeasonPassEventInfoMessage& Info(const SeasonPassEventMessage& event) {
    // One static default message stands in for an absent info, so the returned reference stays
    // valid and callers can read fields without a null check.
    static const SeasonPassEventInfoMessage kNone;
    return event._eventInfo ? *event._eventInfo : kNone;
}

/// A copy of the schedule's steps, whose items are new records, so that nothing done to a track reaches the table.
void CopySchedule(int scheduleId, Track& into) {
    const auto& schedules = SeasonPassManager::Instance().SeasonPassRewardSchedules();
    // An unknown schedule id adds nothing, so the track stays empty and the track queries answer
    // as for a season without steps.
    const auto found = schedules.find(scheduleId);
    if (found == schedules.end()) {
        return;
    }
    for (const Ptr<LevelRewardMessage>& step : found->second) {
        into.push_back(New<LevelRewardMessage>(*step));
    }
}

/// Steps of equal points keep their order: the record keys collected steps by index.
void SortByLevel(Track& track) {
    std::ranges::stable_sort(track, {}, [](const Ptr<LevelRewardMessage>& step) { return step->level; });
}

// Looks the reward's id up in the content tables. Null means either that there is no app context
// or that the id has no entry, so callers have to test the result.
Ptr<PuzzleItemMessage> PuzzleItem(const RewardItemMessage& item) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return nullptr;
    }
    const auto found = context->puzzleItems.find(item.id);
    return found != context->puzzleItems.end() ? found->second : nullptr;
}

// An item that PuzzleItem cannot resolve has no bonus of any type, so the answer is false rather
// than an error.
bool HasBonus(const RewardItemMessage& item, BonusType type) {
    const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItem(item);
    return puzzleItem && puzzleItem->bonusType == type;
}

// Works like PuzzleItem but searches the furniture table by diyItemId. A reward without a
// furniture entry gives null, which is how GetAllDIYRewardInfo tells furniture from other rewards.
Ptr<DIYItemMessage> Furniture(const RewardItemMessage& item) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return nullptr;
    }
    const auto found = context->diyItems.find(item.diyItemId);
    return found != context->diyItems.end() ? found->second : nullptr;
}

// Reads the highest level from the last step, so it depends on the track being in ascending order.
// A null or empty track counts as 0.
int LastLevel(const Track* track) {
    return track && !track->empty() ? track->back()->level : 0;
}

/// The first step of the track above the points, or none.
const LevelRewardMessage* FirstAbove(const Track& track, int points) {
    // The comparison is strict, so a step at exactly the player's points counts as reached. With
    // steps at 10, 20 and 30 and 20 points, the result is the step at 30. Because the track is
    // sorted, the first match is also the nearest.
    const auto found = std::ranges::find_if(track, [points](const auto& step) { return step->level > points; });
    return found != track.end() ? found->Get() : nullptr;
}

} // namespace

// The gate to the player's saved state. The user holds one season pass record, which may belong to
// a different season, so its id must match the event's. Null covers no user, no record and a
// record of another season alike. Writes through the returned pointer change the saved record
// itself.
Ptr<UserSeasonPassEventMessage> UserEvent(const SeasonPassEventMessage& event) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && kSavedSeasonPass.Of(user) && kSavedSeasonPass.Of(user)->id == event.id ? kSavedSeasonPass.Of(user)
                                                                                          : nullptr;
}

int Points(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record ? record->points : 0;
}

// Writes the value as given, with no cap or lower bound, and does nothing without a matching
// record.
void SetPoints(const SeasonPassEventMessage& event, int points) {
    if (const Ptr<UserSeasonPassEventMessage> record = UserEvent(event)) {
        record->points = points;
    }
}

int LastSeenPoints(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record ? record->lastSeenPoints : 0;
}

void SetLastSeenPoints(const SeasonPassEventMessage& event, int points) {
    if (const Ptr<UserSeasonPassEventMessage> record = UserEvent(event)) {
        record->lastSeenPoints = points;
    }
}

bool EventEndDialogSeen(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return !record || record->eventEndDialogSeen;
}

// Without a record nothing is stored, and EventEndDialogSeen goes on answering true whatever was
// passed here.
void SetEventEndDialogSeen(const SeasonPassEventMessage& event, bool seen) {
    if (const Ptr<UserSeasonPassEventMessage> record = UserEvent(event)) {
        record->eventEndDialogSeen = seen;
    }
}

bool PremiumPurchased(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record && record->premiumPurchased;
}

bool DeluxePurchased(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record && record->deluxePurchased;
}

// Either pass is enough: a record with only deluxePurchased set counts as purchased although
// PremiumPurchased is false for it.
bool Purchased(const SeasonPassEventMessage& event) {
    return PremiumPurchased(event) || DeluxePurchased(event);
}

int SeasonId(const SeasonPassEventMessage& event) {
    return Info(event).seasonId;
}

std::string Name(const SeasonPassEventMessage& event) {
    return event._eventInfo ? SeasonPassTheme::Name(*event._eventInfo) : std::string();
}

// The regular track's schedule can be swapped by an experiment. All three conditions must hold:
// the event version is 21, the season id is at least 56 and the experiment is enabled. The
// experiment is asked last, so it is not consulted for events that the first two conditions rule
// out. Rewards reads this id only while building, so a later change of the answer shows after
// Reset.
int RewardScheduleId(const SeasonPassEventMessage& event) {
    const bool gemDrip = event.version == kNewPuzzleEngineExperimentVersion &&
                         SeasonId(event) >= kNewPuzzleEngineGemDripMinSeasonId &&
                         Experiment792_ArcticGemDrip::Enabled();
    return gemDrip ? kNewPuzzleEngineGemDripExperimentRewardScheduleId : Info(event).rewardScheduleId;
}

int PremiumRewardScheduleId(const SeasonPassEventMessage& event) {
    return Info(event).premiumRewardScheduleId;
}

int DeluxeRewardScheduleId(const SeasonPassEventMessage& event) {
    return Info(event).deluxeRewardScheduleId;
}

// The dates in the record win over the schedule's, so once a record exists, a change to the
// event's localStartDate or localDays does not move the season for this player.
int64_t StartTime(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record ? record->startTime : EventsService::GetStartDate(event.localStartDate);
}

int64_t EndTime(const SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record ? record->endTime : EventsService::GetEndDate(event.localStartDate, event.localDays);
}

bool IsActive(const SeasonPassEventMessage& event) {
    return EventsService::IsActive(StartTime(event), EndTime(event));
}

bool IsExpired(const SeasonPassEventMessage& event) {
    return EventsService::IsCompleted(EndTime(event));
}

// The schedule's round of the season starts after the record's ended, which no change of the time zone brings about
// for the same round.
bool ReturnsAfterItsRecord(const SeasonPassEventMessage& event) {
    // Both tests are needed. The record must be over, and the scheduled start must not lie before
    // the record's end. If the record ended at 1000, a scheduled start of 900 is still the same
    // round, while 1000 or 1500 is a new one.
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record && EventsService::IsCompleted(record->endTime) &&
           EventsService::GetStartDate(event.localStartDate) >= record->endTime;
}

// Differs from StartTime only when ReturnsAfterItsRecord holds. Without a record that is false,
// and StartTime falls back to the schedule itself.
int64_t StartingTime(const SeasonPassEventMessage& event) {
    return ReturnsAfterItsRecord(event) ? EventsService::GetStartDate(event.localStartDate) : StartTime(event);
}

int64_t EndingTime(const SeasonPassEventMessage& event) {
    return ReturnsAfterItsRecord(event) ? EventsService::GetEndDate(event.localStartDate, event.localDays)
                                        : EndTime(event);
}

// Decides in layers: the gate must be on, the season id must be at least 45 and the deluxe
// schedule id must be positive. From season 48 on that is enough. Seasons 45 to 47 also need the
// user to be in variant 2 of experiment 646, so season 46 is deluxe for some players and not for
// others.
bool IsDeluxe(const SeasonPassEventMessage& event) {
    const int season = SeasonId(event);
    if (!SeasonPassGates::IsDeluxeSeasonPass() || season < kDeluxeExperimentMinSeasonId ||
        DeluxeRewardScheduleId(event) <= 0) {
        return false;
    }
    if (season >= kDeluxeMinSeasonId) {
        return true;
    }
    const Ptr<ExperimentMessage> experiment = Experiment::GetUserExperiment(kDeluxeExperimentId);
    return experiment && experiment->variant == kDeluxeExperimentVariant;
}

// Starts at season 48, which leaves out seasons 45 to 47 even for players whose experiment variant
// makes IsDeluxe true.
bool HasDeluxeSocialRewards(const SeasonPassEventMessage& event) {
    return SeasonId(event) >= kDeluxeMinSeasonId && IsDeluxe(event);
}

const Track& Rewards(SeasonPassEventMessage& event) {
    if (!event._rewardsBuilt) {
        // The flag, not the size of the track, records that it was built, so an empty schedule is
        // not looked up again on each call. Clearing first keeps steps already in the list from
        // being doubled.
        event._rewardsBuilt = true;
        event.rewards.clear();
        CopySchedule(RewardScheduleId(event), event.rewards);
        SortByLevel(event.rewards);
    }
    return event.rewards;
}

const Track& PremiumRewards(SeasonPassEventMessage& event) {
    if (event._premiumRewardsBuilt) {
        return event.premiumRewards;
    }
    event._premiumRewardsBuilt = true;
    event.premiumRewards.clear();
    CopySchedule(PremiumRewardScheduleId(event), event.premiumRewards);
    const SeasonPassEventInfoMessage& info = Info(event);
    // The season's info can add one extra step to the premium schedule. Points of 0 are valid and
    // give an initial reward, while negative points switch the step off. At least one of item id,
    // quantity and furniture id must be positive for the step to be added.
    if (info.specialPremiumRewardPoints >= 0 &&
        (info.specialPremiumRewardItemId > 0 || info.specialPremiumRewardQuantity > 0 ||
         info.specialPremiumRewardDiyItemId > 0)) {
        event.premiumRewards.push_back(New<LevelRewardMessage>(
            info.specialPremiumRewardPoints,
            Items{New<RewardItemMessage>(info.specialPremiumRewardItemId, info.specialPremiumRewardQuantity,
                                         info.specialPremiumRewardDiyItemId)}));
    }
    // The extra step was appended last and the sort is stable, so it lands behind scheduled steps
    // of equal points. With steps at 0, 50 and 100 and an extra one at 100, it takes index 3 and
    // becomes the step that GetFinalReward returns.
    SortByLevel(event.premiumRewards);
    return event.premiumRewards;
}

const Track* DeluxeRewards(SeasonPassEventMessage& event) {
    // Checked on each call, before the cached track, so a track built earlier is withheld once the
    // season no longer counts as deluxe.
    if (!IsDeluxe(event)) {
        return nullptr;
    }
    if (!event._deluxeRewardsBuilt) {
        event._deluxeRewardsBuilt = true;
        event.deluxeRewards.clear();
        CopySchedule(DeluxeRewardScheduleId(event), event.deluxeRewards);
    }
    return &event.deluxeRewards;
}

// The regular and premium cases give a non-null pointer, which GetAllDIYRewardInfo relies on.
// Deluxe can be null, so code that takes an arbitrary type must test the result.
const Track* GetRewards(SeasonPassEventMessage& event, RewardType type) {
    switch (type) {
    case RewardType::Regular: return &Rewards(event);
    case RewardType::Premium: return &PremiumRewards(event);
    case RewardType::Deluxe: return DeluxeRewards(event);
    default: return nullptr;
    }
}

// Clears the flags together with the lists, so the next query builds the tracks anew. Raw pointers
// and references into a track's steps, such as the one from GetInitialReward, must not be kept
// across this call.
void Reset(SeasonPassEventMessage& event) {
    event._rewardsBuilt = event._premiumRewardsBuilt = event._deluxeRewardsBuilt = false;
    event.rewards.clear();
    event.premiumRewards.clear();
    event.deluxeRewards.clear();
}

int GetPointsForLevel(SeasonPassEventMessage& event, int level, bool hardLevel, bool levelWon) {
    // A win is worth nothing without a record, after the maximum is reached, for level 0 or
    // outside the season's dates.
    if (!UserEvent(event) || HasEarnedMaxPoints(event) || level == 0 || !IsActive(event)) {
        return 0;
    }
    // For a won level the stored attempt count is used as it stands; for a preview the coming
    // attempt is added. With one attempt stored, a preview uses 2.
    const int attempts = PuzzleManager::Instance().GetAttempts(level) + (levelWon ? 0 : 1);
    int multiplier = 1;
    // The last entry not above the attempt count wins, so the table must stay in ascending order.
    // Two attempts give multiplier 2, making a hard level worth 10 * 2 = 20 points. Five attempts
    // pass all three entries and end at 1. A count below 1 matches none and keeps the initial 1.
    for (const auto& [attempt, value] : WinMultipliers) {
        if (attempt <= attempts) {
            multiplier = value;
        }
    }
    return (hardLevel ? kHardLevelWinPoints : kLevelWinPoints) * multiplier;
}

void LevelWon(SeasonPassEventMessage& event, int level, bool hardLevel) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record || HasEarnedMaxPoints(event)) {
        return;
    }
    const int before = record->points;
    // Must be worked out before the points are added, since GetPointsForLevel returns 0 once the
    // record has reached the maximum. Outside the season's dates it is 0 too, and the queue and
    // the tracker are still called with that 0.
    const int earned = GetPointsForLevel(event, level, hardLevel, true);
    record->points += earned;
    Locate<RewardsQueue>().QueueSeasonPassPoints(earned);
    const int max = GetMaxPoints(event);
    // True only for the win that crosses the line. With a maximum of 100 and 95 points before, a
    // hard level won on the first attempt adds 30, so the record goes to 125 and this is true. The
    // next win returns early above.
    const bool reachedMax = before < max && record->points >= max;
    Locate<Tracker>().AddClientEvent(
        "seasonPassPointsEarned", AppConfig::VERSION(), record->id, record->points,
        record->premiumPurchased ? "1" : "0", before, earned, PuzzleManager::Instance().GetAttempts(level), level,
        hardLevel ? "1" : "0", reachedMax ? "1" : "0", HasEarnedMaxPoints(event) ? "1" : "0",
        GetHighestCompletedMilestone(event), SeasonId(event), record->deluxePurchased ? "1" : "0");
}

// The higher end of the regular and premium tracks; the deluxe track does not extend it. With both
// tracks empty it is 0, so any record with 0 or more points already counts as having earned the
// maximum.
int GetMaxPoints(SeasonPassEventMessage& event) {
    return std::max(LastLevel(&Rewards(event)), LastLevel(&PremiumRewards(event)));
}

bool HasEarnedMaxPoints(SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return record && record->points >= GetMaxPoints(event);
}

int GetHighestCompletedMilestone(SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return 0;
    }
    const Track& regular = Rewards(event);
    const Track& premium = PremiumRewards(event);
    size_t r = 0;
    size_t p = 0;
    int result = -1;
    // Merges the two sorted tracks, taking the lower level each round and advancing both indexes
    // on a tie. With regular steps at 0, 10 and 20, premium steps at 0, 20 and 30 and 20 points,
    // the rounds see 0, 10 and 20, then stop at 30, so the result is 2.
    while (r < regular.size() || p < premium.size()) {
        int level = 0;
        if (r < regular.size() && p < premium.size()) {
            const int a = regular[r]->level;
            const int b = premium[p]->level;
            level = std::min(a, b);
            r += a <= b ? 1 : 0;
            p += b <= a ? 1 : 0;
        } else if (r < regular.size()) {
            level = regular[r++]->level;
        } else {
            level = premium[p++]->level;
        }
        if (level > record->points) {
            break;
        }
        ++result;
    }
    return result;
}

int GetPointsToNextMilestone(SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return -1;
    }
    const LevelRewardMessage* regular = FirstAbove(Rewards(event), record->points);
    const LevelRewardMessage* premium = FirstAbove(PremiumRewards(event), record->points);
    if (!regular && !premium) {
        return -1;
    }
    // A track with no step left borrows the other's level, so the minimum is taken over real steps
    // only; the check above ensures that at least one exists. With 12 points and next steps at 15
    // and 20, the answer is 3.
    const int next = std::min(regular ? regular->level : premium->level, premium ? premium->level : regular->level);
    return std::max(0, next - record->points);
}

const Items* GetInitialReward(SeasonPassEventMessage& event, RewardType type) {
    const Track* track = GetRewards(event, type);
    // Only the front step is examined, which finds the free step because the lowest level comes
    // first. A track that starts above 0 has no initial reward.
    if (!track || track->empty() || track->front()->level != 0) {
        return nullptr;
    }
    return &track->front()->items;
}

Ptr<RewardItemMessage> GetInitialMaxEnergyReward(SeasonPassEventMessage& event, RewardType type) {
    const Items* items = GetInitialReward(event, type);
    if (!items) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        *items, [](const Ptr<RewardItemMessage>& item) { return HasBonus(*item, BonusType::LimitedTimeMaxEnergy); });
    return found != items->end() ? *found : nullptr;
}

int GetInitialMaxEnergyAmount(SeasonPassEventMessage& event, RewardType type) {
    const Ptr<RewardItemMessage> item = GetInitialMaxEnergyReward(event, type);
    return item ? LimitedTimeMaxEnergy(*item) : 0;
}

Ptr<LevelRewardMessage> GetFinalReward(SeasonPassEventMessage& event, RewardType type) {
    const Track* track = GetRewards(event, type);
    // A last step at level 0 is the initial reward, not a final one, so a track that holds nothing
    // else gives null.
    return track && !track->empty() && track->back()->level > 0 ? track->back() : nullptr;
}

int GetFinalPremiumInfiniteEnergyAmount(SeasonPassEventMessage& event) {
    const Ptr<LevelRewardMessage> last = GetFinalReward(event, RewardType::Premium);
    if (!last) {
        return 0;
    }
    // The first infinite energy item decides and later ones are not added. A bonusAmount of 30
    // with a quantity of 2 gives 60.
    for (const Ptr<RewardItemMessage>& item : last->items) {
        if (const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItem(*item);
            puzzleItem && puzzleItem->bonusType == BonusType::InfiniteEnergy) {
            return puzzleItem->bonusAmount * Quantity(*item);
        }
    }
    return 0;
}

bool HasGemReward(SeasonPassEventMessage& event, RewardType type) {
    const Track* track = GetRewards(event, type);
    return track && std::ranges::any_of(*track, [](const Ptr<LevelRewardMessage>& step) {
               return std::ranges::any_of(step->items,
                                          [](const auto& item) { return HasBonus(*item, BonusType::Gems); });
           });
}

std::optional<std::string> GetSpecialRewardImage(SeasonPassEventMessage& event, int index, RewardType type) {
    if (type != RewardType::Premium && type != RewardType::Deluxe) {
        return std::nullopt;
    }
    const Track* track = GetRewards(event, type);
    // The index is the position in the sorted track. A deluxe request for a season that is not
    // deluxe stops here on the null track.
    if (!track || index < 0 || index >= std::ssize(*track)) {
        return std::nullopt;
    }
    const Items& items = (*track)[index]->items;
    if (std::ranges::any_of(items, [](const Ptr<RewardItemMessage>& item) { return Gems(*item) > 0; })) {
        return kGemRewardIconPath;
    }
    return std::nullopt;
}

// Reads the info directly instead of the premium track, so it does not look at
// specialPremiumRewardPoints. Item id and quantity must both be at least 1 and the furniture id
// exactly 0. Each call makes a new record.
Ptr<RewardItemMessage> GetNonDiySpecialPremiumReward(const SeasonPassEventMessage& event) {
    const SeasonPassEventInfoMessage& info = Info(event);
    if (info.specialPremiumRewardItemId < 1 || info.specialPremiumRewardQuantity < 1 ||
        info.specialPremiumRewardDiyItemId != 0) {
        return nullptr;
    }
    return New<RewardItemMessage>(info.specialPremiumRewardItemId, info.specialPremiumRewardQuantity);
}

std::vector<Ptr<DIYItemMessage>> GetDIYRewards(SeasonPassEventMessage& event) {
    std::vector<Ptr<DIYItemMessage>> pieces;
    for (const DIYRewardInfo& info : GetAllDIYRewardInfo(event, false, false)) {
        pieces.push_back(info.diyItem);
    }
    return pieces;
}

std::vector<DIYRewardInfo> GetAllDIYRewardInfo(SeasonPassEventMessage& event, bool reverse, bool unownedOnly) {
    std::vector<DIYRewardInfo> found;
    for (const RewardType type : {RewardType::Regular, RewardType::Premium}) {
        const Track& track = *GetRewards(event, type);
        for (size_t index = 0; index < track.size(); ++index) {
            for (const Ptr<RewardItemMessage>& item : track[index]->items) {
                const Ptr<DIYItemMessage> piece = Furniture(*item);
                // Ownership is asked only when unownedOnly is set; otherwise pieces the player
                // already has are listed too.
                if (!piece || (unownedOnly && RewardedFurniture::Owned(*piece))) {
                    continue;
                }
                found.push_back({type, static_cast<int>(index), track[index]->level, piece});
            }
        }
    }
    // Reversing the finished list also reverses the tracks: the last premium piece comes first and
    // the first regular piece last.
    if (reverse) {
        std::ranges::reverse(found);
    }
    return found;
}

// The list is searched from the regular track on, so a piece present in both tracks is reported
// with its regular step.
std::optional<DIYRewardInfo> GetDIYRewardInfo(SeasonPassEventMessage& event, int64_t diyItemId) {
    for (DIYRewardInfo& info : GetAllDIYRewardInfo(event, false, false)) {
        if (info.diyItem->id == diyItemId) {
            return info;
        }
    }
    return std::nullopt;
}

std::optional<DIYRewardInfo> GetFeaturedDIYRewardInfo(SeasonPassEventMessage& event, bool requireSingleDIYReward) {
    std::vector<DIYRewardInfo> all = GetAllDIYRewardInfo(event, false, false);
    if (all.empty() || (requireSingleDIYReward && all.size() > 1)) {
        return std::nullopt;
    }
    // Premium entries follow the regular ones, so the last premium piece is taken when there is
    // one, and a regular piece only otherwise.
    return all.back();
}

std::string Description(SeasonPassEventMessage& event) {
    if (const std::optional<DIYRewardInfo> featured = GetFeaturedDIYRewardInfo(event, false)) {
        const std::string name = RewardedFurniture::Name(*featured->diyItem);
        // A featured piece without a name ends in an empty description; the coin text below is
        // used only when the season has no furniture at all.
        return name.empty() ? std::string() : Localize("SEASON_PASS:GENERIC_DESCRIPTION", name);
    }
    if (const Ptr<RewardItemMessage> special = GetNonDiySpecialPremiumReward(event); special && Coins(*special) >= 1) {
        return Localize("SEASON_PASS:NO_FURNITURE_DESCRIPTION",
                        Locate<LocalizationManager>().GetStringForNumber(Coins(*special)));
    }
    return {};
}

} // namespace velmora::SeasonPassEvent
