/*
 * Works out which steps of the reward tracks the player has reached and not yet taken, and hands
 * out their items. What was taken is kept per track on the player's record, in a map keyed by the
 * step's position in the track. Steps can be collected singly, as the initial steps after a
 * purchase, or in one sweep; each way marks a step before awarding it and tells the manager. The
 * counting and sweeping loops stop at the first step above the player's points, so tracks must be
 * sorted by rising level.
 */
#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLives.h"
#include "core/collections/ServiceLocator.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"

namespace velmora::SeasonPassEvent {

namespace {

// True for exactly the types that have a collected map, so code that has passed this test can
// dereference the result of CollectedMap.
bool IsTrack(RewardType type) {
    return type == RewardType::Regular || type == RewardType::Premium || type == RewardType::Deluxe;
}

// The pointer leads into the record itself, so a write through it changes the player's state.
OrderedMap<int, bool>* CollectedMap(UserSeasonPassEventMessage& record, RewardType type) {
    switch (type) {
    case RewardType::Regular: return &record.rewardsCollected;
    case RewardType::Premium: return &record.premiumRewardsCollected;
    case RewardType::Deluxe: return &record.deluxeRewardsCollected;
    default: return nullptr;
    }
}

// A missing entry and an entry of false both mean not collected. It uses find because operator[]
// would add an entry just by asking.
bool Collected(UserSeasonPassEventMessage& record, int index, RewardType type) {
    const OrderedMap<int, bool>* collected = CollectedMap(record, type);
    if (!collected) {
        return false;
    }
    const auto found = collected->find(index);
    return found != collected->end() && found->second;
}

/// Whether the player has bought their way onto the track; `CollectAllUnclaimedRewards` asks only this of the deluxe
/// track, whose steps a season that is not deluxe does not have.
bool Bought(const SeasonPassEventMessage& event, RewardType type) {
    switch (type) {
    case RewardType::Regular: return true;
    case RewardType::Premium: return Purchased(event);
    case RewardType::Deluxe: return DeluxePurchased(event);
    default: return false;
    }
}

// A deluxe purchase on the record is not enough for the deluxe track: the season must be deluxe
// too.
bool IsOpen(SeasonPassEventMessage& event, RewardType type) {
    return Bought(event, type) && (type != RewardType::Deluxe || IsDeluxe(event));
}

const char* Category(RewardType type) {
    switch (type) {
    case RewardType::Premium: return "Season Pass (premium)";
    case RewardType::Deluxe: return "Season Pass (deluxe)";
    default: return "Season Pass (free)";
    }
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

// Counts the steps reached at the given points and not yet collected; whether the track is open is
// left to the caller. With levels 0, 10 and 20, 10 points and nothing collected the result is 2,
// or 1 with skipInitial.
int CountWaiting(SeasonPassEventMessage& event, UserSeasonPassEventMessage& record, RewardType type, int points,
                 bool skipInitial) {
    const Track* track = GetRewards(event, type);
    if (!track) {
        return 0;
    }
    int count = 0;
    for (size_t index = 0; index < track->size(); ++index) {
        const int level = (*track)[index]->level;
        // Skipping goes by level and leaves the index running, so later steps still match their
        // keys in the collected map.
        if (skipInitial && level == 0) {
            continue;
        }
        if (level > points) {
            break;
        }
        count += Collected(record, static_cast<int>(index), type) ? 0 : 1;
    }
    return count;
}

} // namespace

bool HasCollectedReward(SeasonPassEventMessage& event, int index, RewardType type) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    return IsTrack(type) && record && Collected(*record, index, type);
}

// A step can be taken as soon as the points equal its level. The index is checked against the
// track before the step is read, so a negative or too large one gives false.
bool CanCollectReward(SeasonPassEventMessage& event, int index, RewardType type) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!IsTrack(type) || !record || Collected(*record, index, type) || !IsOpen(event, type)) {
        return false;
    }
    const Track* track = GetRewards(event, type);
    return track && index >= 0 && index < std::ssize(*track) && record->points >= (*track)[index]->level;
}

// Counts the free track's level 0 step, which GetRewardsToCollectCount leaves out. With only that
// step waiting, this is true while the count is 0.
bool HasRewardToCollect(SeasonPassEventMessage& event) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return false;
    }
    for (const RewardType type : {RewardType::Regular, RewardType::Premium, RewardType::Deluxe}) {
        if (IsOpen(event, type) && CountWaiting(event, *record, type, record->points, false) > 0) {
            return true;
        }
    }
    return false;
}

// A negative pointAmount means the player's current points; any other value asks what would be
// waiting at that total, so 25 counts the steps up to level 25. The level 0 step is skipped on the
// free track only.
int GetRewardsToCollectCount(SeasonPassEventMessage& event, int pointAmount) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return 0;
    }
    const int points = pointAmount < 0 ? record->points : pointAmount;
    int count = CountWaiting(event, *record, RewardType::Regular, points, true);
    if (Purchased(event)) {
        count += CountWaiting(event, *record, RewardType::Premium, points, false);
    }
    if (DeluxePurchased(event)) {
        count += CountWaiting(event, *record, RewardType::Deluxe, points, false);
    }
    return count;
}

// The initial step is the first one with a level below 1, wherever it stands in the track. Points
// are not looked at here; CollectReward checks them when the step is taken.
bool HasInitialRewardToCollect(SeasonPassEventMessage& event, RewardType type) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!IsTrack(type) || !record || !IsOpen(event, type)) {
        return false;
    }
    const Track* track = GetRewards(event, type);
    if (!track) {
        return false;
    }
    const auto initial = std::ranges::find_if(*track, [](const auto& step) { return step->level < 1; });
    return initial != track->end() && !Collected(*record, static_cast<int>(initial - track->begin()), type);
}

std::optional<Items> CollectInitialReward(SeasonPassEventMessage& event, RewardType type) {
    if (!HasInitialRewardToCollect(event, type)) {
        return std::nullopt;
    }
    // The check above has already found the track and a step below level 1, so neither the pointer
    // nor the search result needs testing again.
    const Track& track = *GetRewards(event, type);
    const auto initial = std::ranges::find_if(track, [](const auto& step) { return step->level < 1; });
    return CollectReward(event, static_cast<int>(initial - track.begin()), type);
}

// Takes the initial steps of the tracks a purchase opens: Premium the premium one, Upgrade the
// deluxe one, Deluxe both. The purchase must be on the record first, because collecting asks
// whether the track has been bought.
Items CollectPurchaseInitialRewards(SeasonPassEventMessage& season, PurchaseType type) {
    using enum PurchaseType;
    Items items;
    auto collect = [&](RewardType track) {
        if (std::optional<Items> got = CollectInitialReward(season, track)) {
            items.insert(items.end(), got->begin(), got->end());
        }
    };
    if (type == Premium || type == Deluxe) {
        collect(RewardType::Premium);
    }
    if (type == Deluxe || type == Upgrade) {
        collect(RewardType::Deluxe);
    }
    // When several items carry a temporary energy maximum, only those with the highest stay in the
    // list: of 8 and 10 the 8 is dropped, while items with 0 are kept. This trims just the
    // returned list, as CollectReward has awarded the items by now.
    int most = 0;
    for (const Ptr<RewardItemMessage>& item : items) {
        most = std::max(most, LimitedTimeMaxEnergy(*item));
    }
    std::erase_if(items, [most](const Ptr<RewardItemMessage>& item) {
        const int lives = LimitedTimeMaxEnergy(*item);
        return lives > 0 && lives < most;
    });
    return items;
}

// An empty optional means nothing was changed or awarded, which sets it apart from a step that was
// taken but holds no items.
std::optional<Items> CollectReward(SeasonPassEventMessage& event, int index, RewardType type) {
    if (!CanCollectReward(event, index, type)) {
        return std::nullopt;
    }
    // The step is marked first and the save comes after the award, so a single save follows both
    // changes.
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    (*CollectedMap(*record, type))[index] = true;
    const Items items = (*GetRewards(event, type))[index]->items;
    AwardItems(event, items, type);
    AppController::SaveNowIfRunning();
    Locate<Tracker>().AddClientEvent(
        "seasonPassRewardCollected",
        ClientEventData(AppConfig::VERSION(), event.id, record->points, Flag(record->premiumPurchased), index,
                        Flag(type == RewardType::Premium), "", "", "", "", Flag(HasEarnedMaxPoints(event)),
                        GetHighestCompletedMilestone(event), SeasonId(event), Flag(record->deluxePurchased),
                        static_cast<int>(type)));
    SeasonPassManager::Instance().HandleRewardCollected(event, index, type, items);
    return items;
}

// Does not ask whether the step was earned or already taken; callers check and mark it beforehand.
// For a type that is not a track, or deluxe in a season that is not deluxe, nothing is awarded.
void AwardItems(SeasonPassEventMessage& event, const Items& rewardItems, RewardType type) {
    if (!IsTrack(type) || (type == RewardType::Deluxe && !IsDeluxe(event))) {
        return;
    }
    AwardUser(rewardItems, Category(type), false);
    for (const Ptr<RewardItemMessage>& item : rewardItems) {
        // At most one temporary maximum is started per call, from the first item that has one, and
        // it is given the season's end time.
        if (const int maxEnergy = LimitedTimeMaxEnergy(*item); maxEnergy >= 1) {
            UserLives().StartTemporaryMaxEnergy(static_cast<int>(EndTime(event)), maxEnergy);
            break;
        }
    }
}

// Sweeps the reached, uncollected steps of the bought tracks. The returned list holds all their
// items in the order awarded, and each item also goes into one of the two output lists, which are
// emptied first even if there is no record.
Items CollectAllUnclaimedRewards(SeasonPassEventMessage& event, Items& basicRewards, Items& diyRewards) {
    Items all;
    basicRewards.clear();
    diyRewards.clear();
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return all;
    }
    // Indexed by the numeric value of RewardType, so the track values must stay below 4; slots 1
    // to 3 are reported in the tracking event.
    int counts[4] = {};
    for (const RewardType type : {RewardType::Regular, RewardType::Premium, RewardType::Deluxe}) {
        const Track* track = GetRewards(event, type);
        if (!track || track->empty() || !Bought(event, type)) {
            continue;
        }
        for (size_t index = 0; index < track->size(); ++index) {
            const LevelRewardMessage& step = *(*track)[index];
            if (step.level > record->points) {
                break;
            }
            if (Collected(*record, static_cast<int>(index), type)) {
                continue;
            }
            (*CollectedMap(*record, type))[static_cast<int>(index)] = true;
            ++counts[static_cast<int>(type)];
            AwardItems(event, step.items, type);
            SeasonPassManager::Instance().HandleRewardCollected(event, static_cast<int>(index), type, step.items);
            for (const Ptr<RewardItemMessage>& item : step.items) {
                all.push_back(item);
                (item->diyItemId >= 1 ? diyRewards : basicRewards).push_back(item);
            }
        }
    }
    // One save covers the whole sweep, where CollectReward saves for each step. The save and the
    // event also happen when nothing was left to collect, with counts of 0.
    AppController::SaveNowIfRunning();
    Locate<Tracker>().AddClientEvent(
        "seasonPassEventOverRewardsCollected",
        ClientEventData(AppConfig::VERSION(), event.id, record->points, Flag(record->premiumPurchased), counts[1],
                        counts[2], "", "", "", "", Flag(HasEarnedMaxPoints(event)), GetHighestCompletedMilestone(event),
                        SeasonId(event), Flag(record->deluxePurchased), counts[3]));
    return all;
}

} // namespace velmora::SeasonPassEvent
