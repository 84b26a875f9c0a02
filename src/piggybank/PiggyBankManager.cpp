#include "piggybank/PiggyBankManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/control/AppSteps.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/app/AppStateMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankGates.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"
#include "store/offers/GemSaleManager.h"
#include "ui/text/fonts/FontController.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

Global<PiggyBankManager> instance;
Global<std::vector<Ptr<PiggyBankEventMessage>>> scheduled;

/// The persistent banks come with every schedule but the debug events tab's.
void ScheduleRead(bool debugEvents) {
    if (!debugEvents) {
        PiggyBankManager::PiggyBankEvents() = EventSchedulerManager::ProcessPiggyBankEvents();
    }
}

/// Breaks the running bank open; with none running there is nothing to grant.
bool CreditPiggyBank(const CreditedOrder& order) {
    constexpr PiggyBankType type = PiggyBankType::Persistent;
    const std::string& productId = order.product.ProductId;
    const Ptr<PiggyBankEventMessage> bank = PiggyBankManager::Instance().GetActivePiggyBankEvent(type);
    const Ptr<UserPiggyBankMessage> savings = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    if (!savings) {
        Log::Error("There is no {0} piggy bank to credit for {1}", type, productId);
        return false;
    }
    AppUser& user = App::User();
    user.RecordPurchase();
    const ClientEventData details("earn", AppUser::PurchaseSource(order.realPurchase), "piggy", savings->gems, type,
                                  savings->piggyBankCounter);
    user.CreditPaidGems(savings->gems, AppUser::ForProduct(details, productId, order.orderId));
    PiggyBankManager::Redeem(*bank);
    Raise(PurchaseCredited{"piggy bank"});
    return true;
}

constexpr int kGemsPerWin = 25;

void LevelWon(const LevelResult& result) {
    if (const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        PiggyBankManager::AddGems(
            *bank, PiggyBankManager::GemsForWin(PiggyBankManager::RewardsMultiplier(*bank), result.board.movesLeft));
    }
}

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

void SetText(const Ref<GameObject>& dialog, std::string_view name, const std::string& text) {
    if (const Ref<GameObject> label = FindRecursively(dialog, name)) {
        if (const Ref<FontController> font = label->GetComponent<FontController>()) {
            font->SetText(text);
        }
    }
}

/// The bank fills on the win dialog as it opens, from what the win added.
void PlayWin(const LevelResult& level, Animator& animator, const Ref<GameObject>& dialog) {
    const Ptr<PiggyBankEventMessage> bank = ShownBank();
    const Ptr<UserPiggyBankMessage> userBank = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    if (!userBank || LevelKinds::ApartFromCareer(*level.puzzle)) {
        animator.SetTrigger("PB_NoPiggyBank");
        return;
    }
    SetText(dialog, "PiggyBankTotalGems", Concat(userBank->gems));
    SetText(dialog, "PiggyBankGemsWon", Concat("+", userBank->recentGemsWon));
    const PiggyBankTransitionState state = PiggyBankManager::TransitionState(*bank, *userBank);
    for (const auto& [from, trigger] : kWinTriggers) {
        if (from == state) {
            animator.SetTrigger(trigger);
        }
    }
}

bool PlaysWin(const LevelResult&) {
    return ShownBank() != nullptr;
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
    return App::State()->user->piggyBanks;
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
    const AppUser& user = App::User();
    if (user.TotalRevenue() > 399 && TimeUtils::ServerTimeNow() - user.LastPurchaseTime() < kHoldBackSeconds) {
        return nullptr;
    }
    return GetPiggyBankByProductID(AppConfig::PersistentPiggyBankProductId());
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
    if (found == banks.end() || !found->second || found->second->purchased) {
        return nullptr;
    }
    return found->second;
}

void PiggyBankManager::Reset(const PiggyBankEventMessage& bank) {
    auto& banks = UserPiggyBanks();
    int counter = 1;
    if (const auto old = banks.find(bank.id); old != banks.end() && old->second) {
        counter = old->second->piggyBankCounter + 1;
        CompletedPiggyBanks.push_back(old->second);
    }
    auto record = New<UserPiggyBankMessage>();
    record->piggyBankEventId = bank.id;
    record->type = bank.type;
    record->startTime = static_cast<int>(TimeUtils::LastKnownServerTimeNow());
    record->piggyBankCounter = counter;
    record->startLevel = App::User().Level();
    record->active = true;
    banks[bank.id] = std::move(record);
}

bool PiggyBankManager::IsActive(const PiggyBankEventMessage& bank) {
    const Ptr<UserPiggyBankMessage> userBank = UserPiggyBank(bank);
    return userBank && IsActive(*userBank);
}

bool PiggyBankManager::IsActive(const UserPiggyBankMessage& userBank) {
    const bool longFull =
        userBank.fillUpTime > 0 && TimeUtils::ServerTimeNow() - userBank.fillUpTime > kHoldBackSeconds;
    if (longFull) {
        if (const Ptr<PiggyBankEventMessage> bank = GetPiggyBankEvent(userBank.piggyBankEventId)) {
            const std::string productId = ProductId(*bank);
            if (productId == AppConfig::PersistentLargePiggyBankProductId() ||
                productId == AppConfig::PersistentHugePiggyBankProductId()) {
                return false;
            }
        }
    }
    return !userBank.purchased && (userBank.gems > 0 || userBank.active);
}

bool PiggyBankManager::IsFull(const UserPiggyBankMessage& userBank) {
    const Ptr<PiggyBankEventMessage> bank = GetPiggyBankEvent(userBank.piggyBankEventId);
    return bank && userBank.gems >= MaxGems(*bank);
}

int PiggyBankManager::MinGems(const PiggyBankEventMessage& bank) {
    return Experiment809_NewGemEconomy::GetModifiedGems(bank.minGems);
}

int PiggyBankManager::MaxGems(const PiggyBankEventMessage& bank) {
    return Experiment809_NewGemEconomy::GetModifiedGems(bank.maxGems);
}

float PiggyBankManager::RewardsMultiplier(const PiggyBankEventMessage& bank) {
    return Experiment809_NewGemEconomy::Enabled() ? 10 * bank.rewardsMultiplier : bank.rewardsMultiplier;
}

std::string PiggyBankManager::ProductId(const PiggyBankEventMessage& bank) {
    const GemSaleManager& sale = GemSaleManager::Instance();
    if (!sale.SaleActive()) {
        return bank.productId;
    }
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
    if (userBank->allGems > 0) {
        userBank->allGems += gems;
    } else if (userBank->gems < maxGems) {
        userBank->allGems = gems + userBank->gems;
    }
    if (userBank->allGems >= maxGems && userBank->fillUpTime == 0) {
        userBank->fillUpTime = static_cast<int>(TimeUtils::LastKnownServerTimeNow());
    }
    // A bank holding more than its capacity (the gem economy changed under it) takes nothing, and gives nothing back.
    const int added = std::max(0, std::min(gems, maxGems - userBank->gems));
    userBank->recentGemsWon = added;
    userBank->gems += added;
    if (added > 0) {
        ++userBank->levelsWon;
    }
    Log::Info("Adding {0} gems to piggy bank {1}.  New total {2}", gems, userBank->type, userBank->gems);
}

void PiggyBankManager::Redeem(const PiggyBankEventMessage& bank) {
    const Ptr<UserPiggyBankMessage> userBank = UserPiggyBank(bank);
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
    if (gems == recent) {
        return FirstAdd;
    }
    if (gems < minGems) {
        return UnderMin;
    }
    if (gems < maxGems) {
        return gems - recent < minGems ? ReachMin : AboveMin;
    }
    if (gems == maxGems) {
        return recent >= 1 ? ReachMax : AtMax;
    }
    return None;
}

int PiggyBankManager::GemsForWin(float rewardsMultiplier, int movesRemaining) {
    const float gems = rewardsMultiplier * float(movesRemaining + kGemsPerWin);
    return static_cast<int>(std::nearbyint(gems));
}

CONTRIBUTE(LevelHooks, 900, "piggy bank", {.won = &LevelWon});
CONTRIBUTE(EventScheduleResets, 600, "piggy bank",
           {.reset = [] { PiggyBankManager::PiggyBankEvents().clear(); }, .read = &ScheduleRead});

CONTRIBUTE(AppSteps, 650, "piggy bank",
           {.userReplaced = [] { PiggyBankManager::Instance().CompletedPiggyBanks.clear(); }});

// TODO(piggy-bank): the "piggy" rows, in the analytics rows (AnalyticsRows).

CONTRIBUTE(LevelWinShows, 100, "piggy bank", {.play = &PlayWin, .plays = &PlaysWin});
// TODO(piggy-bank): the thanks for a broken bank; until its view is built the purchase shows nothing, and never a
// dialog of no gems.
CONTRIBUTE(OrderCredits, 200, "piggy bank",
           {.kind = StoreProductType::PiggyBank,
            .credit = &CreditPiggyBank,
            .thank = [](const std::string&, const std::string&, const Action<>& next) { next.InvokeIfSet(); }});

} // namespace velmora
