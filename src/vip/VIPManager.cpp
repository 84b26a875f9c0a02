#include "vip/VIPManager.h"

#include "app/App.h"
#include "messages/app/AppStateMessage.h"
#include "messages/seasonpass/VIPMessages.h"

namespace velmora {

namespace {

Global<VIPManager> instance;

} // namespace

VIPManager& VIPManager::Instance() {
    return *instance;
}

bool VIPManager::IsEligible() const {
    return false;
}

Ptr<VIPStateMessage> VIPManager::State() const {
    Ptr<VIPStateMessage>& state = App::State()->vipStateMessage;
    if (!state) {
        state = New<VIPStateMessage>();
    }
    return state;
}

void VIPManager::Expanded(int64_t expansionId) {
    State()->expansionId = expansionId;
}

void VIPManager::EarnTickets(int) {}

bool VIPManager::CanCompleteCell(const Ptr<CellMessage>&) const {
    return false;
}

void VIPManager::CompleteCell(const Ptr<CellMessage>&) {}

void VIPManager::CellCompleted(const Ptr<CellMessage>&) {}

void VIPManager::PatchExpansionItemCost(const Ptr<ExpansionMessage>&) {}

bool VIPManager::CanCollectTickets() const {
    return false;
}

bool VIPManager::ShouldImmediatelyDropTicket(int) const {
    return false;
}

float VIPManager::GetTicketDropProbability(float) const {
    return 0;
}

void VIPManager::HandleTicketDropped() {}

// TODO(vip): the ticket's picture, which comes with the tiles.
std::string VIPManager::CurrencyImagePath() {
    return "puzzle/tiles/vip_ticket/vip_ticket_ui.png";
}

int VIPManager::Tickets() const {
    return 0;
}

Ptr<UserVIPMessage> VIPManager::UserVIP() const {
    return nullptr;
}

Ptr<VIPEpisodeMessage> VIPManager::ActiveEpisode() const {
    return nullptr;
}

} // namespace velmora
