#include "vip/VIPManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "events/rewards/Rewards.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/TileMessage.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/picker/TileTable.h"

namespace velmora {

namespace {

Global<VIPManager> instance;

void LevelStarted(const LevelResult&) {
    VIPManager::Instance().HandleGameStart();
}

void LevelWon(const LevelResult& result) {
    VIPManager::Instance().HandleGameWon(result.board.vipTickets, result.board.vipTicketsDropped);
}

std::string TicketPicture(TilePropertyType type) {
    return type == TilePropertyType::VIPTicket ? VIPManager::CurrencyImagePath() : std::string();
}

Ptr<TileMessage> OfferTicket(const FallingTile& falling, TileTable& table) {
    if (!falling.eventsApply) {
        return nullptr;
    }
    const Ptr<TileMessage> ticket = TileMessage::Of(TilePropertyType::VIPTicket);
    if (VIPManager::Instance().ShouldImmediatelyDropTicket(falling.fallenTiles)) {
        return ticket;
    }
    table.Set(ticket, 0);
    table.Set(ticket, std::max(0.f, VIPManager::Instance().GetTicketDropProbability(table.TotalWeight())));
    return nullptr;
}

bool CollectsTickets(TilePropertyType type) {
    return type == TilePropertyType::VIPTicket && VIPManager::Instance().CanCollectTickets();
}

void TicketFell(const TileMessage& tile) {
    if (tile.property->type == TilePropertyType::VIPTicket) {
        VIPManager::Instance().HandleTicketDropped();
    }
}

ForfeitedCurrency ForfeitedTickets(const LevelResult& level) {
    return {level.board.vipTickets, VIPManager::CurrencyImagePath(), "MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS",
            "MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS"};
}

int CreditVIPTickets(int quantity) {
    VIPManager::Instance().EarnTickets(quantity);
    return 0;
}

int WonTickets(const LevelResult& level) {
    return level.board.vipTickets;
}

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

bool VIPManager::HasEarnedTicket() const {
    return IsEligible() && Tickets() > 0;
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

CONTRIBUTE(LevelHooks, 1000, "vip", {.started = &LevelStarted, .won = &LevelWon});

CONTRIBUTE(CurrencyDrops, 400, "vip",
           {.offer = &OfferTicket, .fell = &TicketFell, .collects = &CollectsTickets, .picture = &TicketPicture});

// TODO(vip): VIPManager::EnrollInExperiments, online and offline (AppSteps), and after each won level (LevelHooks).

// TODO(vip): the "vip" rows, in the analytics rows (AnalyticsRows).

// TODO(vip): VIPManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(CurrencyLoseWarnings, 800, "vip", {.forfeited = &ForfeitedTickets});

CONTRIBUTE(RewardGrants, 300, "vip", {.itemId = AppConfig::VIPTicketItemId, .credit = &CreditVIPTickets});

CONTRIBUTE(LevelWinRows, 700, "vip", {.row = "VIPCurrency", .amount = &WonTickets});

// TODO(vip): after a win that collected tickets, the VIP wheel for them, as a step of the win dialog (LevelWinSteps,
// key 200).

namespace {

bool OwnsCell(const CellMessage& cell) {
    return ExpansionMessage::IsVIP(cell.expansionID);
}

bool CanAffordCell(const Ptr<CellMessage>& cell) {
    return VIPManager::Instance().CanCompleteCell(cell);
}

void PayCell(const Ptr<CellMessage>& cell) {
    VIPManager::Instance().CompleteCell(cell);
}

void CellDone(const CellCompleted& completed) {
    VIPManager::Instance().CellCompleted(completed.cell);
}

} // namespace

CONTRIBUTE(CellCurrencies, 300, "vip", {.owns = &OwnsCell, .canAfford = &CanAffordCell, .pay = &PayCell});
LISTEN(CellCompleted, 400, "vip", &CellDone);

} // namespace velmora
