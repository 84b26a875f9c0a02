/*
 * Reports a player's early VIP rooms to the attribution service: each RoomCompleted for a VIP room
 * counts the VIP expansions held and sends that number, while it is within the limit.
 */
#include "app/bridges/AttributionManager.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Strings.h"
#include "messages/content/ExpansionMessage.h"

#include <algorithm>

namespace velmora {

namespace {

/// The install-attribution service hears of the first VIP rooms that a player finishes, up to this count.
constexpr int kCountedRooms = 40;

void SendRoomsCompleteEvent(const RoomCompleted& completed) {
    if (!ExpansionMessage::IsVIP(completed.expansionId)) {
        return;
    }
    const int count = int(std::ranges::count_if(UserRooms().Expansions(),
                                                [](const auto& held) { return ExpansionMessage::IsVIP(held.first); }));
    if (count < 1 || count > kCountedRooms) {
        return;
    }
    // The number goes into both the event's name and its parameter: with 3 VIP rooms the name ends
    // in _3 and the parameter is "3". At 40 an event is still sent, at 41 none.
    const std::string value = std::to_string(count);
    AttributionManager::Instance().SendEvent(Concat("af_tv_rooms_complete_event_", value),
                                             {{"tv_rooms_complete", value}});
}

} // namespace

LISTEN(RoomCompleted, 50, "vip attribution", &SendRoomsCompleteEvent);

} // namespace velmora
