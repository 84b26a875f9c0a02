/*
 * Changes the coin and gem balances in the saved user state and reports a payer's gem movements as
 * wallet events. Gems lie in two balances, free and paid, and spending draws on the free ones
 * first. Small gem rewards from play are credited at once, but their events wait in gemActions
 * until they reach a total or until another gem movement flushes them. ApplyReward sorts a granted
 * item by its type into coins, boosts, gems or infinite energy.
 */
#include "config/player/PlayerWallet.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/BoostInventory.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/user/PlayerBalances.h"
#include "services/ads/AdMediationManager.h"

namespace velmora {

namespace {

/// A payer's small gem rewards are reported once they add up to this.
constexpr int kGemActionFlushTotal = 90;

// The places of a wallet event. The caller's details lie on both sides of the room count.
constexpr int kFirstDetailSlot = 7;
constexpr int kRoomCountSlot = 15;

// The types that ApplyReward hands to the boost inventory. A boost type that is not listed here
// falls through to the later branches and ends in the error log.
constexpr BonusType kBoostTypes[] = {
    BonusType::CrossBlaster,  BonusType::TypeDestroyer,       BonusType::TileRemover,
    BonusType::ChargeRainbow, BonusType::RowBlaster,          BonusType::ColumnBlaster,
    BonusType::Reshuffle,     BonusType::RandomTypeDestroyer, BonusType::RandomCrossBlasters,
    BonusType::DoubleRocket,  BonusType::RandomJumbos,        BonusType::RandomSmallBombs,
    BonusType::RandomBombs,   BonusType::RandomLargeBomb,     BonusType::PreChargeRainbow,
    BonusType::RandomRocket,  BonusType::InfiniteBoost,       BonusType::RandomBlasters,
    BonusType::CountBonus};

struct GemAmounts {
    int paid = 0;
    int free = 0;
};

// Puts the balances before the change first, then the signed change, the level and the version.
// Details fill the places from 7 on and step over 15: the eighth lands in 14 and the ninth in 16,
// so a room count set later overwrites none of them.
ClientEventData WalletEvent(GemAmounts before, GemAmounts change, const ClientEventData& details) {
    ClientEventData event(before.paid, before.free, change.paid, change.free, PlayerLevel(), AppConfig::VERSION());
    int slot = kFirstDetailSlot;
    for (const std::string& value : details.Values()) {
        if (slot == kRoomCountSlot) {
            ++slot;
        }
        event.Set(slot++, value);
    }
    return event.SetNotes(details.Notes());
}

// Debug accounts report under a name of their own, which keeps their events apart from those of
// other payers.
void Report(const ClientEventData& walletEvent) {
    Tracker::Instance().AddClientEvent(App::User().Account().DebugUser() ? "debugPayerWallet" : "payerWallet",
                                       walletEvent);
}

int PendingActionGems(const UserStateMessage& user) {
    int total = 0;
    for (const auto& [name, action] : user.gemActions) {
        total += action->gems;
    }
    return total;
}

// Only the first contributed inventory, the one with the lowest order key, receives the boost.
// With none installed, the grant is logged and dropped.
void AddBoosts(const Ptr<PuzzleItemMessage>& item, int quantity) {
    const auto& inventories = Contributions<BoostInventory>::All();
    if (inventories.empty()) {
        Log::Error("No inventory keeps the boost {0}", item->id);
        return;
    }
    inventories.front().entry.add(item, quantity);
}

// The size is checked first because details may hold fewer than two values.
bool IsSystemGrant(const ClientEventData& details) {
    const std::vector<std::string>& values = details.Values();
    return values.size() >= 2 && values[0] == "earn" && values[1] == "system";
}

} // namespace

int PlayerWallet::Coins() const {
    return Read(&UserStateMessage::coins);
}

// Needs a loaded player, while Coins() can be read before that.
void PlayerWallet::SetCoins(int coins) {
    User()->coins = coins;
    Owner().SaveSoon();
}

int PlayerWallet::Gems() const {
    return Read(&UserStateMessage::freeGems) + Read(&UserStateMessage::paidGems);
}

void PlayerWallet::EarnGems(int quantity, bool paid, const ClientEventData& details) {
    if (quantity < 1) {
        return;
    }
    // Must come before the balance changes: the flush works out its starting balance from the
    // present free gems, and its events belong ahead of this one.
    FlushGemActions();
    const Ptr<UserStateMessage> user = User();
    if (Owner().Purchases().IsPayer()) {
        const GemAmounts change = paid ? GemAmounts{.paid = quantity} : GemAmounts{.free = quantity};
        Report(WalletEvent({user->paidGems, user->freeGems}, change, details));
    }
    int& balance = paid ? user->paidGems : user->freeGems;
    // Credited after the report, which has to show the balance as it was before.
    balance = CreditedBalance(balance, quantity);
    // System grants are credited and reported like others but stay out of the session's earned
    // totals.
    if (!IsSystemGrant(details)) {
        const Ptr<SessionMessage> session = App::Session();
        (paid ? session->paidGemsEarned : session->freeGemsEarned) += quantity;
    }
    Owner().SaveSoon();
}

void PlayerWallet::SpendGems(int quantity, const ClientEventData& details) {
    if (quantity < 1) {
        return;
    }
    FlushGemActions();
    const Ptr<UserStateMessage> user = User();
    // With 30 free gems and a price of 50, 30 come from the free balance and 20 from the paid one.
    // A free balance below zero gives nothing, so the paid gems then cover the whole price. The
    // check for quantities below 1 keeps the bounds of the clamp in order.
    const int freePart = std::clamp(user->freeGems, 0, quantity);
    const int paidPart = quantity - freePart;
    if (Owner().Purchases().IsPayer()) {
        // Spendings alone fill the room count's place; earnings leave it unset.
        Report(WalletEvent({user->paidGems, user->freeGems}, {-paidPart, -freePart}, details)
                   .Set(kRoomCountSlot, Owner().Rooms().NormalExpansionCount()));
    }
    user->freeGems -= freePart;
    user->paidGems -= paidPart;
    const Ptr<SessionMessage> session = App::Session();
    session->freeGemsUsed += freePart;
    session->paidGemsUsed += paidPart;
    AdMediationManager::Instance().TrackGems(-quantity);
    Owner().SaveSoon();
}

void PlayerWallet::EarnGemsForUserAction(const std::string& action, int quantity) {
    if (quantity < 1 || action.empty()) {
        return;
    }
    const Ptr<UserStateMessage> user = User();
    // Credited before the action is queued, because FlushGemActions expects the balance to include
    // what is pending.
    user->freeGems = CreditedBalance(user->freeGems, quantity);
    App::Session()->freeGemsEarned += quantity;
    Owner().SaveSoon();
    if (!Owner().Purchases().IsPayer()) {
        return;
    }

    Ptr<GemActionMessage>& pending = user->gemActions[action];
    // The first reward of an action since the last flush fixes firstLevel; later ones add their
    // gems and move lastLevel along.
    if (!pending) {
        pending = New<GemActionMessage>();
        pending->firstLevel = user->level;
    }
    pending->gems += quantity;
    pending->lastLevel = user->level;
    // The total runs over all actions, not just this one: 60 gems pending elsewhere and 30 here
    // reach 90 and flush both.
    if (PendingActionGems(*user) >= kGemActionFlushTotal) {
        FlushGemActions();
    }
}

void PlayerWallet::FlushGemActions() {
    const Ptr<UserStateMessage> user = User();
    if (Owner().Purchases().IsPayer()) {
        // The balance holds these gems already, so the events replay how it grew.
        int freeBefore = user->freeGems - PendingActionGems(*user);
        // With 200 free gems and pending actions of 30 and 20, the first event starts from 150 and
        // the second from 180 or 170, depending on their order in the map; together they lead up
        // to 200.
        for (const auto& [name, action] : user->gemActions) {
            Report(WalletEvent({user->paidGems, freeBefore}, {.free = action->gems},
                               ClientEventData("earn", "action", name, action->firstLevel, action->lastLevel)));
            freeBefore += action->gems;
        }
    }
    // Cleared for everyone, so entries of a player who is not a payer go without a report.
    user->gemActions.clear();
}

void PlayerWallet::ApplyReward(int itemId, int quantity, const std::string& v1, const std::string& v2) {
    const Ptr<PuzzleItemMessage> item = GetValueOrDefault(App::Context()->puzzleItems, itemId);
    // Tested before the missing item, so the coin id is honoured even when the content has no
    // entry for it. The branches after the null check may then use the item freely.
    if (itemId == AppConfig::CoinItemId || (item && item->bonusType == BonusType::Coins)) {
        User()->coins = CreditedBalance(User()->coins, quantity);
        AdMediationManager::Instance().TrackCoins(quantity);
    } else if (!item) {
        Log::Error("Failed to reward the unknown item {0}", itemId);
    } else if (std::ranges::count(kBoostTypes, item->bonusType)) {
        AddBoosts(item, quantity);
    } else if (item->bonusType == BonusType::Gems) {
        // Always free gems. The values "earn" and "system" passed as v1 and v2 make this a system
        // grant for EarnGems.
        EarnGems(quantity, false, ClientEventData(v1, v2));
    } else if (item->bonusType == BonusType::InfiniteEnergy) {
        // The item's amount counts once per item: 2 items with an amount of 30 start 60.
        Owner().Lives().StartInfiniteEnergy(quantity * item->bonusAmount);
    } else {
        Log::Error("Failed to reward items of type {0}", int(item->bonusType));
    }
    Owner().SaveSoon();
}

void PlayerWallet::FixBoostInventory() {
    if (User()) {
        Experiment648_NewPuzzleEngineAndEconomy::ConvertBoostsIfNeeded();
    }
}

void PlayerWallet::DebugSetGems(int gems) {
    // Moves only the free balance, which may go below zero: with 10 free and 100 paid gems, a
    // target of 40 leaves -60 free.
    User()->freeGems += gems - Gems();
}

} // namespace velmora
