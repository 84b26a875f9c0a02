#include "piggybank/PiggyBankManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "piggybank/PiggyBankGates.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"
#include "ui/text/fonts/FontController.h"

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
        PiggyBankManager::AddGems(*bank, PiggyBankManager::GemsForWin(bank->rewardsMultiplier, result.board.movesLeft));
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

Ptr<PiggyBankEventMessage> PiggyBankManager::GetActivePiggyBankEvent(PiggyBankType) {
    return nullptr;
}

Ptr<UserPiggyBankMessage> PiggyBankManager::UserPiggyBank(const PiggyBankEventMessage&) {
    return nullptr;
}

void PiggyBankManager::AddGems(const PiggyBankEventMessage&, int) {}

void PiggyBankManager::Redeem(const PiggyBankEventMessage&) {}

PiggyBankTransitionState PiggyBankManager::TransitionState(const PiggyBankEventMessage&, const UserPiggyBankMessage&) {
    return PiggyBankTransitionState::None;
}

int PiggyBankManager::GemsForWin(float rewardsMultiplier, int movesRemaining) {
    const float gems = rewardsMultiplier * float(movesRemaining + kGemsPerWin);
    return static_cast<int>(std::nearbyint(gems));
}

CONTRIBUTE(LevelHooks, 900, "piggy bank", {.won = &LevelWon});
CONTRIBUTE(EventScheduleResets, 600, "piggy bank",
           {.reset = [] { PiggyBankManager::PiggyBankEvents().clear(); }, .read = &ScheduleRead});

// TODO(piggy-bank): empty the CompletedPiggyBanks when the player is replaced (AppSteps).

// TODO(piggy-bank): the "piggy" rows, in the analytics rows (AnalyticsRows).

CONTRIBUTE(LevelWinShows, 100, "piggy bank", {.play = &PlayWin, .plays = &PlaysWin});
// TODO(piggy-bank): the thanks for a broken bank; until its view is built the purchase shows nothing, and never a
// dialog of no gems.
CONTRIBUTE(OrderCredits, 200, "piggy bank",
           {.kind = StoreProductType::PiggyBank,
            .credit = &CreditPiggyBank,
            .thank = [](const std::string&, const std::string&, const Action<>& next) { next.InvokeIfSet(); }});

} // namespace velmora
