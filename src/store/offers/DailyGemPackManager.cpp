/*
 * Looks after the player's daily gem pack from offer to last payout. GetUserDailyGemPack keeps one
 * current record in the saved user state and makes the next one when the old is used up; replaced
 * records stay in _completed for the analytics rows. Purchase sets collectionStartTime, which
 * opens the collection, and Redeem then pays a day and moves totalCollections and
 * lastCollectionTime on. The other answers are worked out from these fields. The entries at the
 * end of the file connect this to order crediting, analytics and the home's popups.
 */
#include "store/offers/DailyGemPackManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "hud/HomePopups.h"
#include "messages/backend/EntryJson.h"
#include "messages/store/OfferMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "store/offers/DailyGemPackGates.h"
#include "store/offers/DailyGemPackView.h"

namespace velmora {
namespace {

Global<DailyGemPackManager> instance;

constexpr int64_t kOfferRepeatInFirstWeek = 86400;
constexpr int64_t kFirstWeek = 604800;
/// A late collection is stored as at most this long ago, so that the next day comes at least three hours later.
constexpr int64_t kLatestCollectionLag = 75600;

// The record's times are all taken from this one clock, so that they can be compared with each
// other.
int Now() {
    return int(TimeUtils::ServerTimeNow());
}

int DayCount(const DailyGemPackMessage& pack) {
    return int(pack.rewards.size());
}

bool CreditDailyGemPack(const CreditedOrder& order) {
    DailyGemPackManager& manager = DailyGemPackManager::Instance();
    // Starts the daily collection, if there is a record. The product's own amount is credited
    // below in either case, and the order counts as done.
    if (const Ptr<UserDailyGemPackMessage> pack = manager.GetUserDailyGemPack()) {
        manager.Purchase(pack);
    }
    UserPurchases().PurchaseGems(order.product.ProductId, order.product.Amount(), order.realPurchase, order.orderId,
                                 "dailyGemPack");
    return true;
}

void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    for (Ptr<EntryJson>& row : DailyGemPackManager::Instance().EncodeEntries()) {
        rows.push_back(std::move(row));
    }
}

Ptr<EntryJson> Row(const UserDailyGemPackMessage& record, int level) {
    auto row = New<EntryJson>();
    row->k1 = "dailyGemPack";
    row->k2 = Tracker::UserID();
    // The user id and the record id together tell a player's successive packs apart.
    row->k3 = Concat(record.id);
    row->v1 = Concat(record.packId);
    row->v2 = Concat(record.startTime);
    row->v3 = Concat(record.totalCollections);
    row->v4 = Concat(record.startLevel);
    row->v5 = AppConfig::VERSION();
    row->v6 = DailyGemPackManager::IsCollectionActive(record) ? "1" : "0";
    row->v9 = Concat(level);
    return row;
}

bool ShowDialogIfNeeded() {
    return DailyGemPackManager::Instance().ShowDailyGemPackDialogIfNeeded();
}

} // namespace

DailyGemPackManager& DailyGemPackManager::Instance() {
    return *instance;
}

Ptr<UserStateMessage> DailyGemPackManager::User() const {
    return App::User().User();
}

Ptr<DailyGemPackMessage> DailyGemPackManager::GDP(const UserDailyGemPackMessage& record) {
    return App::Config().GetDailyGemPack(record.packId);
}

bool DailyGemPackManager::CanBePurchased(const DailyGemPackMessage& pack) {
    return App::Store().GetProduct(pack.productId) != nullptr;
}

// Needs a purchase, a pack that the configuration knows and a day still to collect: with 5
// rewards, 4 collections are still active and 5 are not.
bool DailyGemPackManager::IsCollectionActive(const UserDailyGemPackMessage& record) {
    const Ptr<DailyGemPackMessage> pack = GDP(record);
    return record.collectionStartTime > 0 && pack && record.totalCollections < DayCount(*pack);
}

bool DailyGemPackManager::ReadyToRedeem(const UserDailyGemPackMessage& record) {
    // A new record has a last collection time of 0, so its first day is ready as soon as the pack
    // is bought. After that the interval has to be fully past; its exact end is still too early.
    return IsCollectionActive(record) && record.lastCollectionTime + CollectionInterval < Now();
}

int64_t DailyGemPackManager::TimeToNextCollection(const UserDailyGemPackMessage& record) {
    return ReadyToRedeem(record) ? 0 : record.lastCollectionTime + CollectionInterval - Now();
}

Ptr<DailyGemPackMessage> DailyGemPackManager::NextDailyGemPack() const {
    const AppConfig& config = App::Config();
    if (!DailyGemPackGates::IsDailyGemPack() || !config.IsIAPEnabled() || PlayerLevel() < MinLevel) {
        return nullptr;
    }
    return App::Config().GetDailyGemPack(SmallStandardDailyGemPackID);
}

// Reading may write: when the old record is finished or no longer valid, a new one takes its place
// in the user state.
Ptr<UserDailyGemPackMessage> DailyGemPackManager::GetUserDailyGemPack() {
    const Ptr<UserStateMessage> user = User();
    if (!user || !DailyGemPackGates::IsDailyGemPack()) {
        return nullptr;
    }
    const Ptr<UserDailyGemPackMessage> old = kSavedDailyGemPack.Of(user);
    if (old) {
        const Ptr<DailyGemPackMessage> pack = GDP(*old);
        // A record stays current while it has days left. One not yet bought also needs in-app
        // purchases to be on, but a bought one stays without them, so the player can collect the
        // remaining days.
        if (pack && old->totalCollections < DayCount(*pack) &&
            (App::Config().IsIAPEnabled() || old->collectionStartTime > 0)) {
            return old;
        }
    }
    const Ptr<DailyGemPackMessage> next = NextDailyGemPack();
    // With nothing to follow it, the old record is left untouched in the user state, though the
    // caller gets null.
    if (!next) {
        return nullptr;
    }
    auto record = New<UserDailyGemPackMessage>();
    record->id = 1;
    if (old) {
        // Kept before it is overwritten below, so that its row is still reported. The new id
        // follows on: after record 3 comes 4.
        _completed.push_back(old);
        record->id = old->id + 1;
    }
    record->packId = next->id;
    record->startTime = Now();
    kSavedDailyGemPack.Of(user) = record;
    return record;
}

int DailyGemPackManager::CurrentRedeemableReward(const Ptr<UserDailyGemPackMessage>& record) const {
    if (!record || !ReadyToRedeem(*record)) {
        return 0;
    }
    const Ptr<DailyGemPackMessage> pack = GDP(*record);
    // totalCollections doubles as the zero-based index of the next reward: after 2 collections,
    // the third day is rewards[2].
    return pack && record->totalCollections < DayCount(*pack) ? pack->rewards[size_t(record->totalCollections)] : 0;
}

void DailyGemPackManager::Purchase(const Ptr<UserDailyGemPackMessage>& record) {
    if (!record) {
        return;
    }
    // A start time above 0 is what marks the record as bought; IsCollectionActive tests it.
    record->collectionStartTime = Now();
    record->startLevel = PlayerLevel();
    record->totalCollections = 0;
    if (const Ptr<DailyGemPackMessage> pack = GDP(*record)) {
        // Only counts the pack's gems as bought; they are paid out day by day.
        UserPurchases().CountCreditedGems(pack->TotalGemReward());
    }
    Raise(PurchaseCredited{"daily gem pack"});
    // Saved last, so that the save holds both the started record and the counted gems.
    SaveNow();
}

// Checks only that a day is left to pay; whether its time has come is for ReadyToRedeem to answer.
void DailyGemPackManager::Redeem(const Ptr<UserDailyGemPackMessage>& record) {
    const Ptr<DailyGemPackMessage> pack = record ? GDP(*record) : nullptr;
    if (!pack || record->totalCollections >= DayCount(*pack)) {
        return;
    }
    const int day = record->totalCollections;
    // The event counts days from 1, while rewards counts from 0: the first collection pays
    // rewards[0] and is reported as day 1.
    UserWallet().EarnGems(pack->rewards[size_t(day)], true,
                          ClientEventData("earn", "dailyGemPack", day + 1, record->packId, record->id, pack->id));
    record->totalCollections += 1;
    const int now = Now();
    // Later days are booked when they fell due, not when they were collected, so a small delay
    // does not push the timetable back. A day due at 5000 and collected at 5500 is stored as 5000.
    // Only when it is more than 75600 seconds late does the next line lift the time to that limit.
    int scheduled = record->lastCollectionTime == 0 ? now : record->lastCollectionTime + int(CollectionInterval);
    scheduled = std::max(scheduled, now - int(kLatestCollectionLag));
    record->lastCollectionTime = scheduled;
    SaveNow();
}

bool DailyGemPackManager::ShowDailyGemPackDialogIfNeeded() {
    const Ptr<UserDailyGemPackMessage> record = GetUserDailyGemPack();
    const Ptr<DailyGemPackMessage> pack = record ? GDP(*record) : nullptr;
    if (!pack) {
        return false;
    }
    // Without the product in the store, the dialog waits for a later call and a fetch is started
    // meanwhile.
    if (!CanBePurchased(*pack)) {
        App::Store().Fetch();
        return false;
    }
    const int64_t now = Now();
    if (IsCollectionActive(*record)) {
        // Before the first collection there is no last one to count from, so the purchase time
        // stands in for it.
        const int64_t collected =
            record->lastCollectionTime > 0 ? record->lastCollectionTime : record->collectionStartTime;
        // Both waits have to be over: the one for the next day's gems, and the one since the last
        // reminder.
        if (now <= collected + CollectionInterval || now <= record->lastNotifyTime + CollectionNotificationInterval) {
            return false;
        }
    } else {
        if (now <= record->startTime + kOfferRepeatInFirstWeek) {
            return false;
        }
        // An unbought pack is first offered a day after its record began, then at most daily
        // within the first week and weekly afterwards. On day 3 a dialog shown 25 hours ago may
        // return; on day 10 it has to wait for seven days.
        const int64_t repeat = now <= record->startTime + kFirstWeek ? kOfferRepeatInFirstWeek : kFirstWeek;
        if (now <= record->lastNotifyTime + repeat) {
            return false;
        }
    }
    if (!DailyGemPackView::Present(record, true)) {
        return false;
    }
    // Noted only once the dialog is really up, so that a failed attempt is repeated at the next
    // call and not a day or a week later.
    record->lastNotifyTime = int(now);
    return true;
}

// Writes the same time that the dialog's waits are measured from, so an offer opened in another
// way postpones the popup too.
void DailyGemPackManager::NoteOfferShown() {
    if (const Ptr<UserDailyGemPackMessage> record = GetUserDailyGemPack()) {
        record->lastNotifyTime = Now();
    }
}

std::vector<Ptr<EntryJson>> DailyGemPackManager::EncodeEntries() {
    std::vector<Ptr<EntryJson>> rows;
    const int level = PlayerLevel();
    // Asked for before the loop, because this call may itself move a finished record into
    // _completed, and that record's row would otherwise be missed.
    if (const Ptr<UserDailyGemPackMessage> record = GetUserDailyGemPack()) {
        rows.push_back(Row(*record, level));
    }
    for (const Ptr<UserDailyGemPackMessage>& record : _completed) {
        rows.push_back(Row(*record, level));
    }
    return rows;
}

namespace {

/// The pack's dialog opens on its days of gems, and the pending purchases wait until it is closed.
void ThankForDailyGemPack(const std::string&, const std::string&, const Action<>& next) {
    if (const Ptr<UserDailyGemPackMessage> record = DailyGemPackManager::Instance().GetUserDailyGemPack()) {
        DailyGemPackView::Present(record, true);
        return;
    }
    // Without a record there is no dialog to wait for, so the chain goes on at once.
    next.InvokeIfSet();
}

} // namespace

CONTRIBUTE(OrderCredits, 400, "daily gem pack",
           {.kind = StoreProductType::DailyGemPack, .credit = &CreditDailyGemPack, .thank = &ThankForDailyGemPack});
CONTRIBUTE(AnalyticsRows, 400, "daily gem pack", {.add = &AddRows});
CONTRIBUTE(HomePopups, 1000, "daily gem pack", {.stage = HomePopups::Stage::Low, .show = &ShowDialogIfNeeded});

} // namespace velmora
