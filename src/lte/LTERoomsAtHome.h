#pragma once

#include <cstdint>

namespace velmora {

/// The other features whose running events are played in a limited-time event's room, each from its own folder, in the
/// order of their keys: the first event id that one answers, other than 0, is the event that the level at home counts
/// for while no event of the player's own runs.
struct LTERoomsAtHome {
    struct Entry {
        int64_t (*eventId)() = nullptr;
    };
};

} // namespace velmora
