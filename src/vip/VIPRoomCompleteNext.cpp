/*
 * Answers the room-complete step from the room id kept in the VIP state, read afresh on each call,
 * with 0 standing for no room. The functions are registered together as one "vip" entry. A room
 * still unfinished keeps the player there; a VIP room also opens the VIP tab and marks its
 * completion as pending when the dialog shows.
 */
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "hud/RoomCompleteNext.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPGates.h"
#include "vip/VIPManager.h"
#include "vip/VIPTab.h"

// Where a VIP episode's finished room takes the player.

namespace velmora {

namespace {

int64_t EpisodeRoom() {
    const Ptr<VIPStateMessage> vip = VIPManager::Instance().State();
    return vip ? vip->expansionId : 0;
}

bool WasVIPRoom() {
    const int64_t room = EpisodeRoom();
    return VIPGates::IsVIP() && room > 0 && ExpansionMessage::IsVIP(room);
}

// A negative id counts as held here, while Stays and WasVIPRoom need one above 0.
bool HoldsRoom() {
    return EpisodeRoom() != 0;
}

bool Stays() {
    const int64_t room = EpisodeRoom();
    return room > 0 && !UserRooms().IsEpisodeDone(room);
}

std::optional<RoomCompleteNext::Place> Opens() {
    if (!WasVIPRoom()) {
        return std::nullopt;
    }
    return RoomCompleteNext::Place{.expansionId = 0, .state = kVIPTab};
}

void DialogShown() {
    if (WasVIPRoom()) {
        VIPManager::Instance().SetPendingRoomCompletion(true);
    }
}

CONTRIBUTE(RoomCompleteNext, 200, "vip",
           {.holdsRoom = &HoldsRoom, .stays = &Stays, .opens = &Opens, .dialogShown = &DialogShown});

} // namespace

} // namespace velmora
