/*
 * Hands out the first installed order of rooms, and throws when there is none or either of its
 * functions is null, so callers can call both unchecked.
 */
#include "config/player/RoomOrder.h"

#include "core/collections/Contributions.h"

#include <stdexcept>

namespace velmora {

const RoomOrder::Entry& RoomOrder::Installed() {
    const auto& installed = Contributions<RoomOrder>::All();
    if (installed.empty() || !installed.front().entry.rooms || !installed.front().entry.price) {
        throw std::logic_error("No order of rooms is installed for the player");
    }
    return installed.front().entry;
}

} // namespace velmora
