/*
 * Plugs the VIP episodes into the home's shared handling of feature rooms. The entry at the end
 * registers the functions as one set, and they share the room id in the VIP state: Keep writes it,
 * Forget sets it to 0, and StartRoom and InEpisodeRoom read it. The currency functions answer from
 * the ticket balance.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "home/rooms/FeatureRooms.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPGates.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"

namespace velmora {

namespace {

/// The episode's room until it is finished.
std::optional<int64_t> StartRoom() {
    const int64_t room = VIPManager::Instance().State()->expansionId;
    // The id can outlast the room's completion, so a finished room is turned down here, not just
    // an id of 0.
    if (VIPGates::IsVIP() && room >= 1 && !UserRooms().IsExpansionDone(room)) {
        return room;
    }
    return std::nullopt;
}

bool Owns(int64_t expansionId) {
    return ExpansionMessage::IsVIP(expansionId);
}

void Keep(int64_t expansionId) {
    VIPManager::Instance().State()->expansionId = expansionId;
}

void Forget() {
    VIPManager::Instance().State()->expansionId = 0;
}

bool InEpisodeRoom() {
    const Ptr<VIPStateMessage> state = VIPManager::Instance().State();
    return state && state->expansionId > 0;
}

std::string CellCurrencyIcon(const CellMessage& /*cell*/) {
    return VIPManager::CurrencyImagePath();
}

/// What the tickets buy, one cell after another, of the room's episode.
int CellsCanBeCompleted(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId);
    // A room that is not in the content, or belongs to no episode, counts 0 cells.
    const Ptr<VIPEpisodeMessage> episode = room ? VIPManager::Instance().GetEpisodeForExpansion(*room) : nullptr;
    return episode ? VIPMessageExtensions::GetNumCellsCanBeCompleted(*episode) : 0;
}

// Weighs this one cell's price against the whole balance: 5 tickets suffice for a cell that costs
// 5.
bool LacksTickets(const CellMessage& cell) {
    return VIPManager::Instance().Tickets() < cell.cost;
}

int TicketBalance() {
    return VIPManager::Instance().Tickets();
}

CONTRIBUTE(FeatureRooms, 200, "vip",
           {.startRoom = &StartRoom,
            .owns = &Owns,
            .keep = &Keep,
            .forget = &Forget,
            .hidesBlueprint = &InEpisodeRoom,
            .cellCurrencyIcon = &CellCurrencyIcon,
            .cellsCanBeCompleted = &CellsCanBeCompleted,
            .lacksCurrency = &LacksTickets,
            .currencyBalance = &TicketBalance});

} // namespace

} // namespace velmora
