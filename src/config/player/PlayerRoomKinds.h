#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class ExpansionMessage;

/// The kinds of room that features keep in the player's record, each told by its feature: which rooms are its own, the
/// variant that the player decorates, what prices its cells, what starting one does, and the room of its that the
/// player is in. Asked in the order of their keys; a room that no kind owns is a career room.
struct PlayerRoomKinds {
    struct Entry {
        bool (*owns)(int64_t roomId) = nullptr;
        /// Left out, the player decorates the room itself.
        int (*variant)(int64_t roomId) = nullptr;
        /// Prices the cells after the home's schedule has, while the feature runs.
        void (*price)(const Ptr<ExpansionMessage>& room) = nullptr;
        /// The player enters a room of this kind that has just been started; false when the feature cannot take it.
        bool (*entered)(int64_t roomId) = nullptr;
        /// The room of this kind that the player is in; 0 for none. The first kind to name one is the active room.
        int64_t (*current)() = nullptr;
        /// A room whose phase the cells' calls to action follow before any that `current` names; 0 for none. A kind
        /// that answers this is not asked `current` for the phase.
        int64_t (*leadsPhase)() = nullptr;
        /// Adds the bundles of the interface that the kind shows with the room, besides the room's own.
        void (*uiBundles)(const ExpansionMessage& room, std::vector<std::string>& names) = nullptr;
    };

    /// The kind that owns the room; null for a career room.
    static const Entry* Of(int64_t roomId);
};

} // namespace velmora
