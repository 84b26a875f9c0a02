#include "pvp/tournament/GDTManager.h"

#include "app/App.h"
#include "messages/app/AppStateMessage.h"
#include "messages/pvp/GDTMessages.h"

namespace velmora {

namespace {

Global<GDTManager> instance;

} // namespace

GDTManager& GDTManager::Instance() {
    return *instance;
}

bool GDTManager::IsEligible() const {
    return false;
}

Ptr<GDTStateMessage> GDTManager::State() const {
    Ptr<GDTStateMessage>& state = App::State()->gdtStateMessage;
    if (!state) {
        state = New<GDTStateMessage>();
    }
    return state;
}

bool GDTManager::CurrentlyInGDTExpansion() const {
    return false;
}

int GDTManager::GetExpansionVariant(int64_t) const {
    return 0;
}

bool GDTManager::CanCompleteCell(const Ptr<CellMessage>&) const {
    return false;
}

void GDTManager::CompleteCell(const Ptr<CellMessage>&) {}

void GDTManager::CellCompleted(const Ptr<CellMessage>&) {}

void GDTManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>&) {}

float GDTManager::DropInCurrencyModeProbability() {
    return 0;
}

Ptr<UserGDTEventMessage> GDTManager::UserEvent() const {
    return nullptr;
}

Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTEventMessage>&) {
    return nullptr;
}

bool IsExpired(const Ptr<UserGDTExpansionMessage>&) {
    return true;
}

// TODO(tournament): the rounds' currency pictures.
std::string CurrentRoundCurrencyImagePath(const Ptr<UserGDTEventMessage>&) {
    return {};
}

} // namespace velmora
