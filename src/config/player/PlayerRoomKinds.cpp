/*
 * Finds the first registered kind that claims a room.
 */
#include "config/player/PlayerRoomKinds.h"

#include "core/collections/Contributions.h"

namespace velmora {

const PlayerRoomKinds::Entry* PlayerRoomKinds::Of(int64_t roomId) {
    for (const auto& kind : Contributions<PlayerRoomKinds>::All()) {
        // `owns` is called without a null check, so each kind must set it.
        if (kind.entry.owns(roomId)) {
            return &kind.entry;
        }
    }
    return nullptr;
}

} // namespace velmora
