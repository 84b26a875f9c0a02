#include "piggybank/PiggyBankManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"

namespace velmora {

namespace {

Global<PiggyBankManager> instance;

/// Breaks the running bank open; with none running there is nothing to grant.
bool CreditPiggyBank(const CreditedOrder& order) {
    return App::User().PurchasePiggyBank(order.product.ProductId, PiggyBankType::Persistent, order.realPurchase,
                                         order.orderId);
}

CONTRIBUTE(OrderCredits, 200, "piggy bank", {.kind = StoreProductType::PiggyBank, .credit = &CreditPiggyBank});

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

} // namespace velmora
