#include "config/player/RoomOrder.h"
#include "core/collections/Contributions.h"
#include "home/rooms/ExpansionCostManager.h"
#include "home/rooms/ExpansionOrderManager.h"

// The player's rooms come in the home's order, and are priced by its cost schedules.

namespace velmora {

namespace {

std::vector<Ptr<ExpansionMessage>> Rooms() {
    return ExpansionOrderManager::Instance().GetExpansionList(false);
}

void Price(const Ptr<ExpansionMessage>& room) {
    ExpansionCostManager::Instance().FixUpExpansionItemCost(room);
}

CONTRIBUTE(RoomOrder, 100, "home",
           {.rooms = &Rooms, .price = &Price, .uncountedRoom = ExpansionCostManager::kUncountedRoom});

} // namespace

} // namespace velmora
