#include "pvp/match/PVPManager.h"

#include "app/App.h"
#include "messages/app/AppStateMessage.h"
#include "messages/pvp/PVPMessages.h"

namespace velmora {

namespace {

Global<PVPManager> instance;

} // namespace

PVPManager& PVPManager::Instance() {
    return *instance;
}

bool PVPManager::IsEligible() const {
    return false;
}

Ptr<PVPStateMessage> PVPManager::State() const {
    Ptr<PVPStateMessage>& state = App::State()->pvpStateMessage;
    if (!state) {
        state = New<PVPStateMessage>();
    }
    return state;
}

bool PVPManager::CurrentlyInPVPExpansion() const {
    return false;
}

int PVPManager::GetExpansionVariant(int64_t) const {
    return 0;
}

int PVPManager::Points() const {
    return 0;
}

void PVPManager::SetPoints(int) {}

bool PVPManager::CanCompleteCell(const Ptr<CellMessage>&) const {
    return false;
}

void PVPManager::CompleteCell(const Ptr<CellMessage>&) {}

void PVPManager::CellCompleted(const Ptr<CellMessage>&) {}

void PVPManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>&) {}

float PVPManager::DropInCurrencyModeProbability() {
    return 0;
}

Ptr<UserPVPMatchMessage> PVPManager::CurrentMatch() const {
    return nullptr;
}

bool IsExpired(const Ptr<UserPVPMatchMessage>&) {
    return true;
}

// TODO(pvp): the picture of the match's currency.
std::string CurrencyImagePath(const Ptr<UserPVPMatchMessage>&) {
    return {};
}

Ptr<UserPVPEventMessage> PVPManager::UserEvent() const {
    return nullptr;
}

int64_t TimeRemaining(const Ptr<UserPVPMatchMessage>&) {
    return 0;
}

int64_t GetBaseExpansionId(const UserPVPMatchMessage&) {
    return 0;
}

} // namespace velmora
