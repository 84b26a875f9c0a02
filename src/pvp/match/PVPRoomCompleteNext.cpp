#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "home/HomeRoom.h"
#include "hud/RoomCompleteDialogs.h"
#include "hud/RoomCompleteNext.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPPrompts.h"

// A finished match room: its own dialog, with how long the match still runs, in place of the story's; then the player
// stays while the room is still to finish, or goes to the matches' tab.

namespace velmora {

namespace {

bool HoldsRoom() {
    return PVPManager::Instance().CurrentlyInPVPExpansion();
}

bool Stays() {
    const PVPManager& manager = PVPManager::Instance();
    return manager.CurrentlyInPVPExpansion() && !UserRooms().IsExpansionDone(manager.State()->expansionId);
}

std::optional<RoomCompleteNext::Place> Opens() {
    if (!HoldsRoom()) {
        return std::nullopt;
    }
    return RoomCompleteNext::Place{.expansionId = 0, .state = kPVPTab};
}

bool MatchRoomOnScreen() {
    return ExpansionMessage::IsPVP(HomeRoomId());
}

void PresentRoomComplete() {
    PVPRoomCompleteView::Present(nullptr);
}

CONTRIBUTE(RoomCompleteNext, 300, "pvp", {.holdsRoom = &HoldsRoom, .stays = &Stays, .opens = &Opens});
CONTRIBUTE(RoomCompleteDialogs, 300, "pvp", {.shows = &MatchRoomOnScreen, .present = &PresentRoomComplete});

} // namespace

} // namespace velmora
