#pragma once

#include "hud/menu/EpisodeViewState.h"

#include <cstdint>
#include <optional>

namespace velmora {

/// Where the player goes once a room's completion dialog closes, for the features that keep rooms of their own: the
/// limited-time event's, a VIP episode's. Asked in the order of their keys: a feature whose room is not finished keeps
/// the player there; else the first feature whose room it was opens the list of rooms on its tab. With none, the list
/// opens on the career, unless the career's room is not finished either.
struct RoomCompleteNext {
    /// The list of rooms as it opens: the room it scrolls to (0 for none) and its tab.
    struct Place {
        int64_t expansionId = 0;
        EpisodeViewState state = EpisodeViewState::Career;
    };

    struct Entry {
        /// Whether the home holds one of the feature's rooms, finished or not.
        bool (*holdsRoom)() = nullptr;
        /// Whether the feature's room is still to finish, so that the player stays in it.
        bool (*stays)() = nullptr;
        /// The list of rooms on the feature's tab, when the finished room was the feature's.
        std::optional<Place> (*opens)() = nullptr;
        /// The completion dialog of one of the rooms shows.
        void (*dialogShown)() = nullptr;
    };

    /// Whether the player stays in the room: a feature's is unfinished, or no feature holds the home and the career's
    /// room is unfinished.
    static bool Stays(bool careerRoomDone);
    /// The list of rooms on a feature's tab, or nothing for the career's.
    static std::optional<Place> FeatureList();
    static void DialogShown();
};

} // namespace velmora
