#include "piggybank/PiggyBankManager.h"

namespace velmora {

namespace {

Global<PiggyBankManager> instance;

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
