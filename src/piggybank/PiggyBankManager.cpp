#include "piggybank/PiggyBankManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "puzzle/control/LevelHooks.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"

#include <cmath>

namespace velmora {

namespace {

Global<PiggyBankManager> instance;

/// Breaks the running bank open; with none running there is nothing to grant.
bool CreditPiggyBank(const CreditedOrder& order) {
    return App::User().PurchasePiggyBank(order.product.ProductId, PiggyBankType::Persistent, order.realPurchase,
                                         order.orderId);
}

constexpr int kGemsPerWin = 25;

void LevelWon(const LevelResult& result) {
    if (const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
        PiggyBankManager::AddGems(*bank, PiggyBankManager::GemsForWin(bank->rewardsMultiplier, result.board.movesLeft));
    }
}

} // namespace

PiggyBankManager& PiggyBankManager::Instance() {
    return *instance;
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

// TODO(piggy-bank): empty the CompletedPiggyBanks when the player is replaced (AppSteps).

// TODO(piggy-bank): the "piggy" rows, in the analytics rows (AnalyticsRows).

CONTRIBUTE(OrderCredits, 200, "piggy bank", {.kind = StoreProductType::PiggyBank, .credit = &CreditPiggyBank});

} // namespace velmora
