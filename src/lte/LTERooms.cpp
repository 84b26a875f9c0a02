#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "core/collections/Contributions.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"

#include <limits>

namespace velmora {

namespace {

/// The event's room while the event runs; once it is over the home opens in the latest room, whatever else runs.
std::optional<int64_t> StartRoom() {
    if (!LTEGates::IsLTE() || LTEExpansionID() <= 0) {
        return std::nullopt;
    }
    const Ptr<LTE> lte = PlayerLTE();
    return lte && !lte->IsExpired() ? LTEExpansionID() : 0;
}

bool Owns(int64_t expansionId) {
    return ExpansionMessage::IsLTE(expansionId);
}

void Keep(int64_t expansionId) {
    SetLTEExpansionID(expansionId);
}

/// A room of a running event starts again when it is due to, and counts as entered for the unlock weekend.
void Building(int64_t expansionId) {
    LTEManager& manager = LTEManager::Instance();
    manager.ResetExpansionIfNeeded(manager.LTEForExpansion(expansionId), expansionId);
    LTEUnlockManager::ExpansionEntered(expansionId);
}

void Forget() {
    SetLTEExpansionID(0);
    SetPlayerLTE(nullptr);
}

/// A room's cells cost the event's tickets while the event is there.
std::string CellCurrencyIcon(const CellMessage& cell) {
    const Ptr<LTE> event = GetLTE(cell);
    return event ? event->CurrencyImagePath() : "";
}

bool Bought(const Ptr<LTE>& event) {
    return event && event->IsPurchased();
}

/// The cells of one of the event's rooms that its tickets pay for now, in the order the room offers them; every one
/// left once the event is bought.
int CellsTicketsComplete(int64_t expansionId) {
    const Ptr<LTE> event = LTEManager::Instance().LTEForExpansion(expansionId);
    const Ptr<ExpansionMessage> room = App::Context() ? App::Context()->GetExpansion(expansionId) : nullptr;
    if (!event || !room) {
        return 0;
    }
    return GetNumCellsCanBeCompleted(*room, Bought(event) ? std::numeric_limits<int>::max() : event->Tickets());
}

/// A tap on a cell that the tickets do not cover says so, with the tickets' picture, before anything opens.
bool LacksTickets(const CellMessage& cell) {
    const Ptr<LTE> event = GetLTE(cell);
    return event && !Bought(event) && event->Tickets() < cell.cost;
}

bool CellFree(const CellMessage& cell) {
    return Bought(GetLTE(cell));
}

/// The tickets of the event whose room the home shows.
int TicketBalance() {
    const Ptr<LTE> event = LTEManager::Instance().LTEForExpansion(LTEExpansionID());
    return event ? event->Tickets() : 0;
}

CONTRIBUTE(FeatureRooms, 100, "lte",
           {.startRoom = &StartRoom,
            .owns = &Owns,
            .keep = &Keep,
            .forget = &Forget,
            .building = &Building,
            .cellCurrencyIcon = &CellCurrencyIcon,
            .cellsCanBeCompleted = &CellsTicketsComplete,
            .lacksCurrency = &LacksTickets,
            .currencyBalance = &TicketBalance,
            .cellFree = &CellFree});

} // namespace

namespace {

bool OwnsCell(const CellMessage& cell) {
    return cell.UseTickets();
}

bool TicketsOpen(const CellMessage& cell) {
    return GetLTE(cell) != nullptr;
}

bool CanAffordCell(const Ptr<CellMessage>& cell) {
    return GetLTE(*cell)->Tickets() >= cell->cost;
}

/// An event bought outright takes no tickets for its cells.
void PayCell(const Ptr<CellMessage>& cell) {
    if (const Ptr<LTE> lte = GetLTE(*cell); !lte->IsPurchased()) {
        lte->SpendTickets(cell->cost);
    }
}

} // namespace

CONTRIBUTE(CellCurrencies, 400, "lte",
           {.owns = &OwnsCell, .payable = &TicketsOpen, .canAfford = &CanAffordCell, .pay = &PayCell});

} // namespace velmora
