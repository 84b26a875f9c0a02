#include "config/player/PlayerRoomKinds.h"
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPGates.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"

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

/// The episode's title, which the list of rooms and the room show, comes with the room.
void TitleBundle(const ExpansionMessage& room, std::vector<std::string>& names) {
    const Ptr<VIPEpisodeMessage> episode = VIPManager::Instance().GetEpisodeForExpansion(room);
    if (episode && !episode->titleBundleName63.empty()) {
        names.push_back(VIPMessageExtensions::GetTitleBundleName(*episode));
    }
}

int64_t Current() {
    return VIPGates::IsVIP() ? std::max<int64_t>(VIPManager::Instance().State()->expansionId, 0) : 0;
}

CONTRIBUTE(PlayerRoomKinds, 300, "vip",
           {.owns = &ExpansionMessage::IsVIP,
            .price = &Price,
            .entered = &Entered,
            .current = &Current,
            .uiBundles = &TitleBundle});

} // namespace

} // namespace velmora
