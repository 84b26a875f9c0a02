/*
 * Runs the persistent piggy bank from its first gem to its purchase. The bank definitions sit in
 * one shared list that each schedule read refills, while progress sits in the save, one record per
 * bank id. GetActivePiggyBankEvent joins the two: it returns the first bank with an active record
 * or starts a new one, so asking for the bank can change the save's data. Wins go through AddGems,
 * whose record of the last win TransitionState later turns into an animation. CreditPurchase pays
 * out the gems and closes the record, and the next request for a bank may replace it.
 */
#include "piggybank/PiggyBankManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/AppSteps.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/SkippedLevels.h"
#include "hud/HomePopups.h"
#include "messages/app/AppStateMessage.h"
#include "messages/backend/EntryJson.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/SavedFields.h"
#include "piggybank/PiggyBankGates.h"
#include "piggybank/PiggyBankProducts.h"
#include "piggybank/PiggyBankView.h"
#include "piggybank/PiggyBankWinStrip.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "store/offers/GemSaleManager.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

Global<PiggyBankManager> instance;
Global<std::vector<Ptr<PiggyBankEventMessage>>> scheduled;

/// The three persistent banks, each with its product and limits.
std::vector<Ptr<PiggyBankEventMessage>> PersistentBanks() {
    struct Bank {
        int id;
        int minGems;
        int maxGems;
        std::string (*productId)();
        float rewardsMultiplier;
    };
    // The order counts: GetActivePiggyBankEvent takes the first bank in this list whose record is
    // active, so bank 1 goes before bank 2 if both are.
    const Bank kBanks[] = {
        {1, 400, 600, &PiggyBankProducts::PersistentProductId, 1.0f},
        {2, 800, 1200, &PiggyBankProducts::LargeProductId, 2.0f},
        {3, 1200, 1800, &PiggyBankProducts::HugeProductId, 3.0f},
    };
    std::vector<Ptr<PiggyBankEventMessage>> banks;
    for (const Bank& bank : kBanks) {
        auto event = New<PiggyBankEventMessage>();
        event->id = bank.id;
        event->type = PiggyBankType::Persistent;
        event->minGems = bank.minGems;
        event->maxGems = bank.maxGems;
        event->productId = bank.productId();
        event->rewardsMultiplier = bank.rewardsMultiplier;
        banks.push_back(std::move(event));
    }
    return banks;
}

/// The persistent banks come with every schedule but the debug events tab's.
void ScheduleRead(bool debugEvents) {
    if (!debugEvents) {
        // Assigned, not appended, so reading a schedule twice does not list a bank twice.
        PiggyBankManager::PiggyBankEvents() = PersistentBanks();
    }
}

bool CreditPiggyBank(const CreditedOrder& order) {
    return PiggyBankManager::Instance().CreditPurchase(order.product.ProductId, order.orderId, order.realPurchase);
}

/// The thanks for a bank broken open through the pending purchases, with the gems it held.
void ThankForPiggyBank(const std::string&, const std::string&, const Action<>& next) {
    const std::optional<int> gems = PiggyBankManager::Instance().TakeUnthankedGems();
    if (!gems) {
        // The purchase flow waits on next, so it has to be called here too when no gems are left
        // to give thanks for.
        return next.InvokeIfSet();
    }
    PiggyBankPurchasedView::Present(*gems, next);
}

bool ShowReminder() {
    return PiggyBankManager::Instance().ShowPiggyBankDialogIfNeeded();
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

Ptr<EntryJson> Row(const UserPiggyBankMessage& record) {
    auto row = New<EntryJson>();
    row->k1 = "piggy";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(record.piggyBankEventId);
    row->k4 = Concat(record.piggyBankCounter);
    row->v1 = Concat(record.gems);
    row->v4 = Concat(record.levelsWon);
    row->v5 = Flag(record.purchased);
    row->v6 = AppConfig::VERSION();
    row->v8 = Concat(record.allGems);
    row->v9 = Concat(record.startTime);
    row->v10 = Concat(record.fillUpTime);
    row->v11 = Concat(record.startLevel);
    row->v12 = Concat(record.recentGemsWon);
    // The stored flag, then the computed state. They differ, for example, for a large or huge bank
    // that has been full for longer than kHoldBackSeconds: 1 here and 0 in the next value.
    row->v13 = Flag(record.active);
    row->v14 = Flag(PiggyBankManager::IsActive(record));
    return row;
}

void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    if (!PiggyBankGates::IsPiggyBank()) {
        return;
    }
    for (Ptr<EntryJson>& row : PiggyBankManager::Instance().EncodeEntries()) {
        rows.push_back(std::move(row));
    }
}

constexpr int kGemsPerWin = 25;

void LevelWon(const LevelResult& result) {
    // The gate is tested inside this call. It can also start a bank, in which case the same win
    // puts the first gems in.
    if (const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        PiggyBankManager::AddGems(
            *bank, PiggyBankManager::GemsForWin(PiggyBankManager::RewardsMultiplier(*bank), result.board.movesLeft));
    }
}

// FirstAdd begins from an empty bank and so takes PB_None. The state None has no entry, and
// PlayWin then sets no trigger.
const std::pair<PiggyBankTransitionState, const char*> kWinTriggers[] = {
    {PiggyBankTransitionState::FirstAdd, "PB_None"},     {PiggyBankTransitionState::UnderMin, "PB_UnderMin"},
    {PiggyBankTransitionState::ReachMin, "PB_ReachMin"}, {PiggyBankTransitionState::AboveMin, "PB_AboveMin"},
    {PiggyBankTransitionState::ReachMax, "PB_ReachMax"}, {PiggyBankTransitionState::AtMax, "PB_AtMax"},
};

Ptr<PiggyBankEventMessage> ShownBank() {
    return PiggyBankGates::IsPiggyBank()
               ? PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)
               : nullptr;
}

/// The bank shows on the win dialog after a career win, as the win left it.
bool PlaysWin(const LevelResult& level) {
    const Ptr<PiggyBankEventMessage> bank = ShownBank();
    return bank && PiggyBankManager::UserPiggyBank(*bank) && !LevelKinds::ApartFromCareer(*level.puzzle);
}

void PlayWin(const LevelResult& level, Animator& animator, const Ref<GameObject>& dialog) {
    if (!PlaysWin(level)) {
        animator.SetTrigger("PB_NoPiggyBank");
        return;
    }
    const Ptr<PiggyBankEventMessage> bank = ShownBank();
    const Ptr<UserPiggyBankMessage> userBank = PiggyBankManager::UserPiggyBank(*bank);
    // PlaysWin has shown that bank and record exist. The state is worked out from recentGemsWon,
    // so LevelWon must have added this win's gems before the dialog plays.
    const PiggyBankTransitionState state = PiggyBankManager::TransitionState(*bank, *userBank);
    for (const auto& [from, trigger] : kWinTriggers) {
        if (from == state) {
            animator.SetTrigger(trigger);
        }
    }
    if (const Ref<GameObject> strips = FindRecursively(dialog, "EventStrips")) {
        PiggyBankWinStrip::Add(strips, *bank, *userBank);
    }
}

void AnimateWin(const LevelResult&, const Ref<GameObject>& strips) {
    // PlayWin may have added no strip, as after a win outside the career; then there is nothing to
    // animate.
    if (const Ref<GameObject> strip = FindRecursively(strips, PiggyBankWinStrip::kName)) {
        if (const Ref<PiggyBankWinStrip> view = strip->GetComponent<PiggyBankWinStrip>()) {
            view->AnimateFill();
        }
    }
}

} // namespace

PiggyBankManager& PiggyBankManager::Instance() {
    return *instance;
}

std::vector<Ptr<PiggyBankEventMessage>>& PiggyBankManager::PiggyBankEvents() {
    return *scheduled;
}

namespace {

/// The saved records, one per bank id.
OrderedMap<int, Ptr<UserPiggyBankMessage>>& UserPiggyBanks() {
    // Looked up through the current user at each call, so a reference from here must not be kept
    // once the user is replaced.
    return kSavedPiggyBanks.Of(App::State()->user);
}

/// A skipped level fills the persistent bank as a won one would.
void SkippedLevelWon(int) {
    constexpr float kGemsPerLevel = 25;
    if (!PiggyBankGates::IsPiggyBank()) {
        return;
    }
    if (const auto bank = PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        PiggyBankManager::AddGems(*bank, static_cast<int>(kGemsPerLevel * bank->rewardsMultiplier));
    }
}

} // namespace

Ptr<PiggyBankEventMessage> PiggyBankManager::GetActivePiggyBankEvent(PiggyBankType type) {
    if (!PiggyBankGates::IsPiggyBank() || PiggyBankEvents().empty()) {
        return nullptr;
    }
    for (const Ptr<PiggyBankEventMessage>& bank : PiggyBankEvents()) {
        if (bank->type == type && IsActive(*bank)) {
            return bank;
        }
    }
    // No record is active: the player has never had a bank, has bought the last one, or let a
    // large or huge one lapse. Reset gives the chosen bank an empty, active record, so the caller
    // can add gems to it straight away.
    Ptr<PiggyBankEventMessage> next = NextPiggyBank();
    if (next) {
        Reset(*next);
    }
    return next;
}

Ptr<PiggyBankEventMessage> PiggyBankManager::NextPiggyBank() const {
    if (!PiggyBankGates::IsPiggyBank() || !Gates::HasReached(kMinLevel)) {
        return nullptr;
    }
    // This holds back new banks only, since an active one is returned before this method is asked.
    // Revenue of exactly 399 does not count as above the limit, and the wait starts again with
    // each later purchase.
    if (UserPurchases().TotalRevenue() > 399 &&
        TimeUtils::ServerTimeNow() - UserPurchases().LastPurchaseTime() < kHoldBackSeconds) {
        return nullptr;
    }
    // New banks are looked up by the persistent product. A large or huge bank carries on while its
    // saved record is active, but is not picked here. The result is null if no listed bank has
    // this product.
    return GetPiggyBankByProductID(PiggyBankProducts::PersistentProductId());
}

Ptr<PiggyBankEventMessage> PiggyBankManager::GetPiggyBankEvent(int eventId) {
    for (const Ptr<PiggyBankEventMessage>& bank : PiggyBankEvents()) {
        if (bank->id == eventId) {
            return bank;
        }
    }
    return nullptr;
}

Ptr<PiggyBankEventMessage> PiggyBankManager::GetPiggyBankByProductID(const std::string& productId) {
    for (const Ptr<PiggyBankEventMessage>& bank : PiggyBankEvents()) {
        if (bank->productId == productId) {
            return bank;
        }
    }
    return nullptr;
}

Ptr<UserPiggyBankMessage> PiggyBankManager::UserPiggyBank(const PiggyBankEventMessage& bank) {
    const auto& banks = UserPiggyBanks();
    const auto found = banks.find(bank.id);
    // A purchased record reads as absent, so nothing more can be added to it or bought from it. It
    // stays in the save until Reset replaces it, because its counter is needed for the next one.
    if (found == banks.end() || !found->second || found->second->purchased) {
        return nullptr;
    }
    return found->second;
}

void PiggyBankManager::Reset(const PiggyBankEventMessage& bank) {
    auto& banks = UserPiggyBanks();
    int counter = 1;
    if (const auto old = banks.find(bank.id); old != banks.end() && old->second) {
        // The counter numbers the player's banks with this id: the first is 1, and the one that
        // replaces it is 2.
        counter = old->second->piggyBankCounter + 1;
        // The map has room for one record per id, so the old one is kept here for EncodeEntries to
        // report before it is overwritten below.
        CompletedPiggyBanks.push_back(old->second);
    }
    auto record = New<UserPiggyBankMessage>();
    record->piggyBankEventId = bank.id;
    record->type = bank.type;
    record->startTime = static_cast<int>(TimeUtils::LastKnownServerTimeNow());
    record->piggyBankCounter = counter;
    record->startLevel = PlayerLevel();
    // Without this flag a new record, which has no gems yet, would not count as active and AddGems
    // would turn the first win away.
    record->active = true;
    banks[bank.id] = std::move(record);
}

bool PiggyBankManager::IsActive(const PiggyBankEventMessage& bank) {
    const Ptr<UserPiggyBankMessage> userBank = UserPiggyBank(bank);
    return userBank && IsActive(*userBank);
}

bool PiggyBankManager::IsActive(const UserPiggyBankMessage& userBank) {
    // A fillUpTime of 0 means that the bank has not filled yet. Without the first test, the time
    // since 0 would make such a bank look long full.
    const bool longFull =
        userBank.fillUpTime > 0 && TimeUtils::ServerTimeNow() - userBank.fillUpTime > kHoldBackSeconds;
    if (longFull) {
        if (const Ptr<PiggyBankEventMessage> bank = GetPiggyBankEvent(userBank.piggyBankEventId)) {
            const std::string productId = ProductId(*bank);
            // A large or huge bank lapses after being full for too long, which lets a new bank
            // start. The persistent one waits until it is bought.
            if (productId == PiggyBankProducts::LargeProductId() || productId == PiggyBankProducts::HugeProductId()) {
                return false;
            }
        }
    }
    return !userBank.purchased && (userBank.gems > 0 || userBank.active);
}

bool PiggyBankManager::IsFull(const UserPiggyBankMessage& userBank) {
    const Ptr<PiggyBankEventMessage> bank = GetPiggyBankEvent(userBank.piggyBankEventId);
    // A record whose bank is not in the current list counts as not full, as its limit is unknown.
    return bank && userBank.gems >= MaxGems(*bank);
}

int PiggyBankManager::MinGems(const PiggyBankEventMessage& bank) {
    // Compare gems with this value and MaxGems, not with the bank's own fields, which hold the
    // amounts before the gem economy changes them.
    return Experiment809_NewGemEconomy::GetModifiedGems(bank.minGems);
}

int PiggyBankManager::MaxGems(const PiggyBankEventMessage& bank) {
    return Experiment809_NewGemEconomy::GetModifiedGems(bank.maxGems);
}

float PiggyBankManager::RewardsMultiplier(const PiggyBankEventMessage& bank) {
    // With the experiment on, bank 2's multiplier of 2 becomes 20, so a win with 5 moves left
    // offers 600 gems instead of 60.
    return Experiment809_NewGemEconomy::Enabled() ? 10 * bank.rewardsMultiplier : bank.rewardsMultiplier;
}

std::string PiggyBankManager::ProductId(const PiggyBankEventMessage& bank) {
    const GemSaleManager& sale = GemSaleManager::Instance();
    if (!sale.SaleActive()) {
        return bank.productId;
    }
    // During a sale a bank is sold under the sale product that shares its base id. If the sale has
    // none for this bank, the ordinary product stays in use.
    for (const Ptr<StoreProduct>& product : sale.SaleProducts()) {
        if (product && product->IsPiggyBank() && product->BaseProductId == bank.productId) {
            return product->ProductId;
        }
    }
    return bank.productId;
}

void PiggyBankManager::AddGems(const PiggyBankEventMessage& bank, int gems) {
    const Ptr<UserPiggyBankMessage> userBank = UserPiggyBank(bank);
    if (gems <= 0 || !userBank || !IsActive(*userBank)) {
        return;
    }
    const int maxGems = MaxGems(bank);
    // allGems also counts gems that no longer fit. A record at 0 starts its count from what the
    // bank already holds. With a maximum of 600 and both figures at 590, a win of 30 brings
    // allGems to 620 but gems to 600.
    if (userBank->allGems > 0) {
        userBank->allGems += gems;
    } else if (userBank->gems < maxGems) {
        userBank->allGems = gems + userBank->gems;
    }
    // Stamped once. Later wins must not move it, because IsActive and the reminder both measure
    // from the moment the bank filled up.
    if (userBank->allGems >= maxGems && userBank->fillUpTime == 0) {
        userBank->fillUpTime = static_cast<int>(TimeUtils::LastKnownServerTimeNow());
    }
    // A bank holding more than its capacity (the gem economy changed under it) takes nothing, and gives nothing back.
    const int added = std::max(0, std::min(gems, maxGems - userBank->gems));
    // Set even when nothing fits: a 0 here is how TransitionState tells a bank that was already
    // full from one that this win filled.
    userBank->recentGemsWon = added;
    userBank->gems += added;
    if (added > 0) {
        ++userBank->levelsWon;
    }
    // The first figure is what the win offered, which can be more than was added.
    Log::Info("Adding {0} gems to piggy bank {1}.  New total {2}", gems, userBank->type, userBank->gems);
}

Ptr<UserPiggyBankMessage> PiggyBankManager::GetUserPiggyBank(PiggyBankType type) const {
    // Unlike GetActivePiggyBankEvent, this does not start a bank when none is active; it returns
    // null.
    for (const Ptr<PiggyBankEventMessage>& bank : PiggyBankEvents()) {
        if (bank->type == type && IsActive(*bank)) {
            return UserPiggyBank(*bank);
        }
    }
    return nullptr;
}

bool PiggyBankManager::CreditPurchase(const std::string& productId, const std::string& orderId, bool realPurchase) {
    constexpr PiggyBankType type = PiggyBankType::Persistent;
    // The bank is found by type and not by productId, which during a sale can differ from the
    // bank's own product.
    const Ptr<PiggyBankEventMessage> bank = GetActivePiggyBankEvent(type);
    const Ptr<UserPiggyBankMessage> savings = bank ? UserPiggyBank(*bank) : nullptr;
    if (!savings) {
        Log::Error("There is no {0} piggy bank to credit for {1}", type, productId);
        return false;
    }
    UserPurchases().RecordPurchase();
    const ClientEventData details("earn", PlayerPurchases::PurchaseSource(realPurchase), "piggy", savings->gems, type,
                                  savings->piggyBankCounter);
    // Pays out gems, which stops at the bank's capacity, and not allGems, which runs past it.
    UserPurchases().CreditPaidGems(savings->gems, PlayerPurchases::ForProduct(details, productId, orderId));
    // Kept for ThankForPiggyBank, because by the time the thanks are shown a new, empty record may
    // have taken this one's place.
    _unthankedGems = savings->gems;
    // Comes after the credit because it ends in a save, which then covers both the paid gems and
    // the closed bank.
    Redeem(*bank);
    Raise(PurchaseCredited{"piggy bank"});
    return true;
}

bool PiggyBankManager::ShowPiggyBankDialogIfNeeded() {
    const Ptr<PiggyBankEventMessage> bank = GetActivePiggyBankEvent(PiggyBankType::Persistent);
    const Ptr<UserPiggyBankMessage> record = bank ? UserPiggyBank(*bank) : nullptr;
    if (!record) {
        return false;
    }
    if (!App::Store().GetProduct(ProductId(*bank))) {
        // The bank's view would have nothing to sell, so the catalogue is requested and the
        // reminder left for a later visit home.
        App::Store().Fetch();
        return false;
    }
    if (record->gems != MaxGems(*bank)) {
        return false;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    // Reminders follow one interval until the bank has been full for kHoldBackSeconds, and from
    // then on that span itself. A record never notified has a maxNotifyTime of 0, so its first
    // reminder is due at once.
    const int64_t interval = now - record->fillUpTime < kHoldBackSeconds ? kReminderFirstWeekSeconds : kHoldBackSeconds;
    if (now - record->maxNotifyTime <= interval) {
        return false;
    }
    // Stamped before the view opens, so that the next pass through the popups finds the reminder
    // already given.
    record->maxNotifyTime = static_cast<int>(now);
    PiggyBankView::Present(PiggyBankType::Persistent);
    return true;
}

std::vector<Ptr<EntryJson>> PiggyBankManager::EncodeEntries() {
    std::vector<Ptr<EntryJson>> rows;
    // Has to run before the loop below: if a bought record is still in the save, this call may
    // move it to CompletedPiggyBanks, and the loop then reports it as well.
    if (const Ptr<PiggyBankEventMessage> bank = GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        if (const Ptr<UserPiggyBankMessage> record = UserPiggyBank(*bank)) {
            rows.push_back(Row(*record));
        }
    }
    for (const Ptr<UserPiggyBankMessage>& record : CompletedPiggyBanks) {
        rows.push_back(Row(*record));
    }
    return rows;
}

void PiggyBankManager::Redeem(const PiggyBankEventMessage& bank) {
    const Ptr<UserPiggyBankMessage> userBank = UserPiggyBank(bank);
    // A second call for the same purchase ends here, since UserPiggyBank no longer returns a
    // purchased record.
    if (!userBank || !IsActive(*userBank)) {
        return;
    }
    userBank->purchased = true;
    userBank->active = false;
    SaveNow();
}

PiggyBankTransitionState PiggyBankManager::TransitionState(const PiggyBankEventMessage& bank,
                                                           const UserPiggyBankMessage& userBank) {
    using enum PiggyBankTransitionState;
    const int gems = userBank.gems;
    const int recent = userBank.recentGemsWon;
    const int minGems = MinGems(bank);
    const int maxGems = MaxGems(bank);
    if (gems == 0) {
        return None;
    }
    // All the gems came from the last win. This is tested before the limits, so a first win counts
    // as FirstAdd even if it passes the minimum.
    if (gems == recent) {
        return FirstAdd;
    }
    if (gems < minGems) {
        return UnderMin;
    }
    if (gems < maxGems) {
        // Takes the last win away to see where the bank stood before it. With a minimum of 400,
        // going from 390 to 420 is ReachMin, and going on to 450 is AboveMin.
        return gems - recent < minGems ? ReachMin : AboveMin;
    }
    if (gems == maxGems) {
        // A win that brings the bank from 590 to 600 has 10 recent gems and gives ReachMax. The
        // next one adds 0 and gives AtMax.
        return recent >= 1 ? ReachMax : AtMax;
    }
    return None;
}

int PiggyBankManager::GemsForWin(float rewardsMultiplier, int movesRemaining) {
    // Moves left add to the fixed gems before the multiplier applies: 5 moves at a multiplier of 3
    // give 3 * 30 = 90.
    const float gems = rewardsMultiplier * float(movesRemaining + kGemsPerWin);
    return static_cast<int>(std::nearbyint(gems));
}

CONTRIBUTE(LevelHooks, 900, "piggy bank", {.won = &LevelWon});
// The reset clears the definitions but not the saved records. Until the next read the list is
// empty and GetActivePiggyBankEvent returns null, so nothing is added or started meanwhile.
CONTRIBUTE(EventScheduleResets, 600, "piggy bank",
           {.reset = [] { PiggyBankManager::PiggyBankEvents().clear(); }, .read = &ScheduleRead});

// The completed records belong to the player who was replaced. If they stayed, Row would report
// them under the new player's id.
CONTRIBUTE(AppSteps, 650, "piggy bank",
           {.userReplaced = [] { PiggyBankManager::Instance().CompletedPiggyBanks.clear(); }});

CONTRIBUTE(AnalyticsRows, 100, "piggy bank", {.add = &AddRows});
CONTRIBUTE(LevelWinShows, 100, "piggy bank", {.play = &PlayWin, .plays = &PlaysWin, .animate = &AnimateWin});
CONTRIBUTE(OrderCredits, 200, "piggy bank",
           {.kind = StoreProductType::PiggyBank, .credit = &CreditPiggyBank, .thank = &ThankForPiggyBank});
CONTRIBUTE(HomePopups, 550, "piggy bank", {.stage = HomePopups::Stage::Low, .show = &ShowReminder});

CONTRIBUTE(SkippedLevels, 300, "piggy bank", {.won = &SkippedLevelWon});

} // namespace velmora
