#pragma once

#include <optional>

namespace velmora {

/// Rooms that come as a set of two or three, told by the features whose rooms come so: the first answer for the room
/// that the player is in wins, and the HUD's strip shows where in its set the room stands. The career's own sets come
/// from the rooms' records, without a contribution.
struct RoomSets {
    /// Where the player's room stands in its set, and which of the strip's arrows show.
    struct Place {
        /// From 1.
        int current = 0;
        int total = 0;
        bool previous = false;
        /// The next room may be entered; without it the next arrow shows greyed, unless `nextShown` is false.
        bool next = false;
        bool nextShown = true;
        /// The pointer at the next room, which the player has not entered yet.
        bool pointer = false;
    };

    struct Entry {
        /// The set of the feature's room that the player is in; none while they are in no such room.
        /// `pointerDismissed` says that the player has put the pointer at the next room away.
        std::optional<Place> (*place)(bool pointerDismissed) = nullptr;
        /// Moves to the set's next room (2) or its previous one (1); false while the player is in none of the
        /// feature's rooms, and the HUD moves through a career set instead.
        bool (*move)(int direction, bool showToast) = nullptr;
    };

    static std::optional<Place> PlaceOfTheRoomAtHome(bool pointerDismissed);
    /// Whether a feature moved the player.
    static bool Move(int direction, bool showToast);
};

} // namespace velmora
