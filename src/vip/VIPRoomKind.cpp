#include "config/player/PlayerRoomKinds.h"
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPGates.h"
#include "vip/VIPManager.h"

// The VIP episodes' rooms in the player's record.

namespace velmora {

namespace {

void Price(const Ptr<ExpansionMessage>& room) {
    if (VIPGates::IsVIP()) {
        VIPManager::Instance().PatchExpansionItemCost(room);
    }
}

bool Entered(int64_t roomId) {
    VIPManager::Instance().Expanded(roomId);
    return true;
}

int64_t Current() {
    return VIPGates::IsVIP() ? std::max<int64_t>(VIPManager::Instance().State()->expansionId, 0) : 0;
}

CONTRIBUTE(PlayerRoomKinds, 300, "vip",
           {.owns = &ExpansionMessage::IsVIP, .price = &Price, .entered = &Entered, .current = &Current});

} // namespace

} // namespace velmora
