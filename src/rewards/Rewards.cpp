/*
 * Turns reward items into amounts, pictures and text, and grants them to the player. A grant runs
 * through AwardUser: the items are credited and their furniture given, then the grant is reported
 * to the tracker, added to the player's recent rewards and saved. Crediting, reporting and history
 * take their amounts from Quantity, so they agree on units. GrantTotals is filled during crediting
 * and read by the report, which fixes that order. Features add their own items through the
 * RewardGrants and FurnitureGrants contributions.
 */
#include "rewards/Rewards.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Json.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserStateMessage.h"
#include "services/ads/AdMediationManager.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Items = std::vector<Ptr<RewardItemMessage>>;
using NewGemEconomy = Experiment809_NewGemEconomy;

constexpr int kMaxRecentRewards = 100;
/// A grant's event gives this many items places of their own, from this one on.
constexpr int kItemsReportedSingly = 4;
constexpr int kFirstItemSlot = 7;

struct GrantTotals {
    int gems = 0;
    int coins = 0;
    int tickets = 0;
};

Ptr<PuzzleItemMessage> PuzzleItemOf(const RewardItemMessage& item) {
    return GetValueOrDefault(App::Context()->puzzleItems, item.id);
}

// The item's quantity is the key into the schedule. An item with no schedule for its id gives no
// value, and the callers fall back to their defaults.
std::optional<RewardIcon> ScheduledIcon(const RewardItemMessage& item) {
    if (!item.IconSchedules || !item.IconSchedules->byItemId.contains(item.id)) {
        return std::nullopt;
    }
    return item.IconSchedules->byItemId.at(item.id).GetCurrentValue(item.quantity);
}

// The first entry with this id and a credit function wins; an entry without a function is passed
// over.
const RewardGrants::Entry* FeatureGrant(int itemId) {
    for (const auto& grant : Contributions<RewardGrants>::All()) {
        if (grant.entry.itemId == itemId && grant.entry.credit) {
            return &grant.entry;
        }
    }
    return nullptr;
}

void Credit(const RewardItemMessage& item, const std::string& category, GrantTotals& totals) {
    const int quantity = Quantity(item);
    // A grant only ever gives: none of a thing, or less than none, would take coins or boosts away, and an energy
    // item would fill the lives whatever its count.
    if (quantity < 1) {
        return;
    }
    switch (item.id) {
    case AppConfig::GemItemId:
        UserWallet().EarnGemsForUserAction(category, quantity);
        totals.gems += quantity;
        break;
    case AppConfig::CoinItemId:
    case AppConfig::CoinBundleItemId:
        UserWallet().SetCoins(CreditedBalance(UserWallet().Coins(), quantity));
        // The balance is set as a new total, but the ad service is told only the amount added.
        AdMediationManager::Instance().TrackCoins(quantity);
        totals.coins += quantity;
        break;
    default:
        // A feature's grant takes precedence over a puzzle item of the same id, so such an item is
        // credited once. An id known to neither is credited nothing here.
        if (const RewardGrants::Entry* grant = FeatureGrant(item.id)) {
            totals.tickets += grant->credit(quantity);
        } else if (const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItemOf(item); puzzleItem && item.id >= 1) {
            PuzzleManager::Instance().AddItem(puzzleItem, quantity);
        }
    }
}

// Answers true only when a piece was really given, which is what decides whether the room is
// rebuilt. An id of zero or less means no furniture, and a piece must be in the content and marked
// as rewarded furniture.
bool GiveFurniture(int64_t diyItemId) {
    const Ptr<DIYItemMessage> piece = diyItemId > 0 ? GetValueOrDefault(App::Context()->diyItems, diyItemId) : nullptr;
    if (!piece || !piece->IsRewardedFurniture()) {
        return false;
    }
    const auto& grants = Contributions<FurnitureGrants>::All();
    // The search stops at the first giver that succeeds, so later ones are not asked to give the
    // same piece.
    return std::ranges::any_of(grants,
                               [diyItemId](const auto& item) { return item.entry.give && item.entry.give(diyItemId); });
}

void Report(const Items& items, const std::string& category, const GrantTotals& totals) {
    std::vector<Ptr<RewardItemJson>> granted;
    // The list sent as JSON leaves out items without a positive id or amount.
    for (const Ptr<RewardItemMessage>& item : items) {
        if (item->id > 0 && Quantity(*item) >= 1) {
            granted.push_back(New<RewardItemJson>());
            granted.back()->id = item->id;
            granted.back()->quantity = Quantity(*item);
        }
    }
    ClientEventData event(AppConfig::VERSION(), category, totals.gems, totals.coins, totals.tickets,
                          Json::ToJson(granted));
    for (int i = 0; i < kItemsReportedSingly && i < std::ssize(items); ++i) {
        // Each item takes two neighbouring slots, id then amount: item 0 uses 7 and 8, item 3 uses
        // 13 and 14. Items after the fourth appear only in the JSON list.
        const int slot = kFirstItemSlot + 2 * i;
        event.Set(slot, items[i]->id).Set(slot + 1, Quantity(*items[i]));
    }
    Tracker::Instance().AddClientEvent("awardUser", event);
}

void Remember(const Items& items, const std::string& category) {
    const int now = App::State()->lastKnownServerTime;
    const auto grant = New<UserRewardEventMessage>();
    grant->lastKnownServerTime = now;
    grant->category = category;
    for (const Ptr<RewardItemMessage>& item : items) {
        // The history holds its own messages, with the amount already converted by Quantity, so
        // later changes to the caller's items do not reach it.
        grant->rewards.push_back(New<RewardItemMessage>(item->id, Quantity(*item), item->diyItemId));
    }

    std::vector<Ptr<UserRewardEventMessage>>& history = App::User().User()->recentRewards;
    history.push_back(grant);
    // An entry exactly a week old goes too.
    std::erase_if(history, [&](const auto& old) { return old->lastKnownServerTime <= now - TimeUtils::Week; });
    // New grants are added at the back, so the surplus is cut from the front: of 103 entries, the
    // first 3 go.
    if (std::ssize(history) > kMaxRecentRewards) {
        history.erase(history.begin(), history.end() - kMaxRecentRewards);
    }
}

} // namespace

int Gems(const RewardItemMessage& item) {
    return item.IsGems() ? Quantity(item) : 0;
}

int Coins(const RewardItemMessage& item) {
    return item.IsCoins() ? Quantity(item) : 0;
}

// Converts gems and coins to the player's economy; other items keep their count. An item flagged
// as adjusted already carries converted amounts, and converting it again would change them twice.
int Quantity(const RewardItemMessage& item) {
    if (item.IsNGEAdjusted) {
        return item.quantity;
    }
    if (item.IsGems()) {
        return NewGemEconomy::GetModifiedGems(item.quantity);
    }
    return item.IsCoins() ? NewGemEconomy::GetModifiedCoins(item.quantity) : item.quantity;
}

int Gems(const LevelRewardMessage& reward) {
    return Sum(reward.items, [](const Ptr<RewardItemMessage>& item) { return Gems(*item); });
}

int Coins(const LevelRewardMessage& reward) {
    return Sum(reward.items, [](const Ptr<RewardItemMessage>& item) { return Coins(*item); });
}

// Looks for a scheduled picture first, then the coin and gem pictures, then the puzzle item's own.
// Coins and gems are recognised by a positive amount, so a coin item with a quantity of 0 falls
// through to the puzzle item lookup.
std::string Icon(const RewardItemMessage& item) {
    if (const std::optional<RewardIcon> icon = ScheduledIcon(item)) {
        return icon->path;
    }
    if (Coins(item) > 0) {
        return item.id == AppConfig::CoinBundleItemId ? RewardItemMessage::kCoinBundleIcon
                                                      : RewardItemMessage::kCoinIcon;
    }
    if (Gems(item) > 0) {
        return RewardItemMessage::kGemIcon;
    }
    const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItemOf(item);
    return puzzleItem ? puzzleItem->icon : std::string();
}

bool IconSetNativeSize(const RewardItemMessage& item) {
    return ScheduledIcon(item).value_or(RewardIcon()).nativeSize;
}

int LimitedTimeMaxEnergy(const RewardItemMessage& item) {
    const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItemOf(item);
    const bool raisesMaximum = puzzleItem && puzzleItem->bonusType == BonusType::LimitedTimeMaxEnergy;
    // A bonus of 3 with a quantity of 2 gives 6.
    return raisesMaximum ? puzzleItem->bonusAmount * item.quantity : 0;
}

std::string MeterQuantityText(const RewardItemMessage& item) {
    if (const Ptr<PuzzleItemMessage> puzzleItem = PuzzleItemOf(item)) {
        if (puzzleItem->bonusType == BonusType::InfiniteEnergy || puzzleItem->bonusType == BonusType::InfiniteBoost) {
            return TimeUtils::FormatLongTimeString(puzzleItem->bonusAmount);
        }
        if (puzzleItem->bonusType == BonusType::LimitedTimeMaxEnergy) {
            return Localize("GENERIC_WORK:MAX");
        }
    }
    // The amount the grant credits: under the new economy a raw coin or gem count would promise far more or less.
    return LocalizationManager::Instance().GetStringForNumber(Quantity(item));
}

void AwardUser(const Items& items, const std::string& category, bool reloadExpansion) {
    // Each credit asks for a save; the file takes the whole reward or none of it.
    const GameState::SaveHold hold;
    GrantTotals totals;
    bool gaveFurniture = false;
    // An item that the backend sent as no item at all is left out, and the rest of the grant is given.
    Items given = items;
    std::erase(given, nullptr);
    for (const Ptr<RewardItemMessage>& item : given) {
        Credit(*item, category, totals);
        // `|=` evaluates its right side each time, so every item's furniture is given even after
        // one piece has succeeded; `||` would skip the rest.
        gaveFurniture |= GiveFurniture(item->diyItemId);
    }
    // The room on screen was built without the new piece; built again, it shows it.
    if (reloadExpansion && gaveFurniture) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->SwitchToExpansion(UserRooms().ActiveExpansionID(), true, nullptr, false, {}, true);
        }
    }
    // Both calls dereference the items without a check, so they take the list with the nulls
    // removed.
    Report(given, category, totals);
    Remember(given, category);
    // The source marks its claim as taken beside the grant, and the backend may hear of it at the next sync; the
    // grant is written before this returns, so that a kill in the next moment cannot keep the mark and lose the reward.
    GameState::Instance().SaveSync();
}

// A null item becomes an empty grant: nothing is credited, but it is still reported and
// remembered.
void AwardUser(const Ptr<RewardItemMessage>& item, const std::string& category, bool reloadExpansion) {
    AwardUser(Items{item}, category, reloadExpansion);
}

// Sums the stored quantities, without Quantity's conversion, into new messages, so the input items
// stay unchanged. Items (5, 2), (7, 1), (5, 3), as id and quantity, become (5, 5), (7, 1). The
// list must hold no null.
Items GroupRewards(const Items& items) {
    Items groups;
    for (const Ptr<RewardItemMessage>& item : items) {
        if (item->diyItemId != 0) {
            Log::Error("GroupRewards: DIY item rewards not supported yet!");
            Breadcrumbs::ReportError(
                Format("GroupRewards: DIY item rewards not supported yet! diyItemId: {0}", item->diyItemId));
        } else if (const auto group = std::ranges::find(groups, item->id, &RewardItemMessage::id);
                   group != groups.end()) {
            (*group)->quantity += item->quantity;
        } else {
            groups.push_back(New<RewardItemMessage>(item->id, item->quantity));
        }
    }
    return groups;
}

} // namespace velmora
