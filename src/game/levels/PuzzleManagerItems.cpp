/*
 * Keeps the player's boosts: counted ones in the user's puzzleItems, and unlimited ones as end
 * times in infinitePuzzleItems. Counted boosts are pooled under their primary item id, and the
 * methods that change the counts normalize the table first. Unlimited boosts are read through
 * _infiniteItems, a cache by bonus type that is built on first use and must be kept in step with
 * the user's state. AddItem is the entry point for grants and sends each item to the store that
 * fits its bonus type.
 */
#include "game/levels/PuzzleManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/ItemIds.h"
#include "config/player/AppUser.h"
#include "config/player/BoostInventory.h"
#include "config/player/PlayerLives.h"
#include "core/collections/Contributions.h"
#include "game/levels/PuzzleItems.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

OrderedMap<int, int>& OwnedItems() {
    return App::User().User()->puzzleItems;
}

template <class T>
T ValueOrZero(const std::map<BonusType, T>& values, BonusType type) {
    return values.contains(type) ? values.at(type) : 0;
}

} // namespace

void PuzzleManager::NormalizeItems() {
    // The table is emptied first and refilled from the old entries. If item 7 has primary id 3,
    // {3: 2, 7: 4} becomes {3: 6}. An id that the content does not know is dropped with its count.
    for (const auto& [id, count] : std::exchange(OwnedItems(), {})) {
        if (const Ptr<PuzzleItemMessage> item = FindPuzzleItem(id)) {
            OwnedItems()[item->primaryItemId] += count;
        }
    }
}

int PuzzleManager::GetItemQuantity(const Ptr<PuzzleItemMessage>& item) const {
    int quantity = 0;
    // Adds up the packs without normalizing, since this method is const and must leave the table
    // alone.
    for (const auto& [id, count] : OwnedItems()) {
        const Ptr<PuzzleItemMessage> owned = FindPuzzleItem(id);
        quantity += owned && owned->primaryItemId == item->primaryItemId ? count : 0;
    }
    return quantity;
}

void PuzzleManager::AddItem(const Ptr<PuzzleItemMessage>& item, int quantity) {
    switch (item->bonusType) {
    // These kinds add nothing to the boost tables; only the save below follows.
    case BonusType::PVPPoints:
    case BonusType::VIPTickets:
    case BonusType::LimitedTimeMaxEnergy:
    case BonusType::DailyGems: break;
    case BonusType::InfiniteBoost: AddInfiniteBoost(*item, quantity); break;
    case BonusType::Energy: UserLives().AddEnergy(item->bonusAmount); break;
    case BonusType::InfiniteEnergy: UserLives().StartInfiniteEnergy(item->bonusAmount); break;
    default: {
        // Must come before the reference is taken, because normalizing replaces the table's
        // contents.
        NormalizeItems();
        int& owned = OwnedItems()[item->primaryItemId];
        owned = CreditedBalance(owned, quantity);
    }
    }
    App::User().SaveSoon();
}

void PuzzleManager::AddInfiniteBoost(const PuzzleItemMessage& item, int quantity) {
    const Ptr<PuzzleItemMessage> boost = FindPuzzleItem(item.primaryItemId);
    if (!boost) {
        return;
    }
    // Fills the cache, which is dereferenced below.
    UpdateInfiniteItemInfo();
    int64_t& endTime = App::User().User()->infinitePuzzleItems[boost->id];
    // Time is added to whichever is later, now or the stored end. With now 1000, quantity 2 and
    // amount 300, an end of 1600 becomes 2200, while an expired 400 becomes 1600. Widening
    // quantity first keeps the product from overflowing an int.
    endTime = std::max<int64_t>(TimeUtils::ServerTimeNow(), endTime) + int64_t{quantity} * item.bonusAmount;
    // The cache is not rebuilt while it is set, so the new end time has to be written here as
    // well.
    _infiniteItems->endTimes[boost->bonusType] = endTime;
}

void PuzzleManager::RemoveItem(const Ptr<PuzzleItemMessage>& item) {
    // Keeps the count from going below zero. Normalizing then moves the packs under the primary
    // id, so the decrement meets an entry that holds them.
    if (GetItemQuantity(item) > 0) {
        NormalizeItems();
        --OwnedItems()[item->primaryItemId];
    }
}

int PuzzleManager::TotalBoostCount() {
    NormalizeItems();
    int total = 0;
    for (const auto& [id, count] : OwnedItems()) {
        total += count;
    }
    return total;
}

void PuzzleManager::UpdateInfiniteItemInfo() {
    // Once built, the cache stays until ClearInfiniteItemInfo, which ResetCache also calls.
    if (_infiniteItems) {
        return;
    }
    _infiniteItems = InfiniteItems();
    for (const auto& [id, item] : App::Context()->puzzleItems) {
        const Ptr<PuzzleItemMessage> boost = FindPuzzleItem(item->primaryItemId);
        // The key is the bonus type of the boost being made unlimited, not InfiniteBoost itself,
        // so an ordinary boost can be looked up by its own type.
        if (boost && item->bonusType == BonusType::InfiniteBoost) {
            _infiniteItems->itemIds[boost->bonusType] = boost->id;
        }
    }
    // The user's state stores end times by item id; here they are turned round to bonus type, and
    // ids unknown to the content are left out.
    for (const auto& [id, endTime] : App::User().User()->infinitePuzzleItems) {
        if (const Ptr<PuzzleItemMessage> boost = FindPuzzleItem(id)) {
            _infiniteItems->endTimes[boost->bonusType] = endTime;
        }
    }
}

int64_t PuzzleManager::InfiniteItemEndTime(const Ptr<PuzzleItemMessage>& item) {
    UpdateInfiniteItemInfo();
    return ValueOrZero(_infiniteItems->endTimes, item->bonusType);
}

bool PuzzleManager::HasInfiniteItem(const Ptr<PuzzleItemMessage>& item) {
    // The comparison is strict, so the boost is over at the very moment of its end time; a missing
    // end time counts as 0 and is long past.
    return TimeUtils::ServerTimeNow() < InfiniteItemEndTime(item);
}

int PuzzleManager::GetInfiniteBoostItemId(int itemId) {
    UpdateInfiniteItemInfo();
    const Ptr<PuzzleItemMessage> item = FindPuzzleItem(itemId);
    return item ? ValueOrZero(_infiniteItems->itemIds, item->bonusType) : 0;
}

const std::vector<int>& PuzzleManager::UnlimitedLivesBoostItemIds() {
    static const std::vector<int> ids{ItemIds::UnlimitedLives15MinuteItemId, ItemIds::UnlimitedLives30MinutesItemId,
                                      ItemIds::UnlimitedLives1HourItemId,    ItemIds::UnlimitedLives1HourPaidItemId,
                                      ItemIds::UnlimitedLives2HourItemId,    ItemIds::UnlimitedLives3HourItemId,
                                      ItemIds::UnlimitedLives6HourItemId,    ItemIds::UnlimitedLives12HourItemId,
                                      ItemIds::UnlimitedLives24HourItemId};
    return ids;
}

// Lets code that knows only BoostInventory grant items through AddItem.
CONTRIBUTE(BoostInventory, 100, "level flow", {.add = [](const Ptr<PuzzleItemMessage>& item, int quantity) {
               PuzzleManager::Instance().AddItem(item, quantity);
           }});

} // namespace velmora
