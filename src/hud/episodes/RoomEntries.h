#pragma once

#include "hud/menu/EpisodeViewState.h"

#include <cstdint>
#include <optional>

namespace velmora {

/// What the features whose rooms come and go do as the player enters a room from the list of rooms: start it again,
/// choose whether its finished state is flown through, and keep the room as their own. Asked in the order of the keys;
/// a room that no feature answers for is the career's.
struct RoomEntries {
    struct Entry {
        /// The player enters `opened`, a room held already, from the entry of `chosen` (the same room, or the one that
        /// it stands in for): whether the feature started it again, so that its opening conversation plays again.
        bool (*restarts)(int64_t chosen, int64_t opened) = nullptr;
        /// Whether the room chosen on this tab is flown through again as it opens; nothing when the feature has no say.
        std::optional<bool> (*revisits)(EpisodeViewState tab, int64_t chosen) = nullptr;
        /// The list switches the home to the room, a furniture event's choice of room or not: whether the feature took
        /// the room as its own.
        bool (*switching)(int64_t expansionId, bool furnitureRoom) = nullptr;
    };

    static bool Restarts(int64_t chosen, int64_t opened);
    static std::optional<bool> Revisits(EpisodeViewState tab, int64_t chosen);
    static bool Switching(int64_t expansionId, bool furnitureRoom);
};

} // namespace velmora
