#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class ExpansionMessage;

/// What the player's rooms need of the home's: the order in which the player meets the rooms, and the prices of a
/// room's cells. The home's rooms install it as the first contribution.
struct RoomOrder {
    struct Entry {
        /// The finished rooms, those in progress, those to come and the coming-soon entry.
        std::vector<Ptr<ExpansionMessage>> (*rooms)() = nullptr;
        /// Spreads the room's own cost schedule over its cells, in memory.
        void (*price)(const Ptr<ExpansionMessage>& room) = nullptr;
        /// The room whose holding does not make later ones dearer.
        int64_t uncountedRoom = 0;
    };

    static const Entry& Installed();
};

} // namespace velmora
