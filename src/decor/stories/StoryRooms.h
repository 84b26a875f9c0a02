#pragma once

namespace velmora {

class CellMessage;

/// What the rooms' stories ask of the feature whose rooms run for a limited time: whether a cell's room is one of its
/// rooms, and what kind. The feature contributes the answers from its own folder; without it no room is one, and the
/// stories tell every room as a room of the career.
struct StoryRooms {
    /// What the stories need to know of a limited-time room.
    struct Room {
        /// False where the room is none of the feature's; the rest is then false too.
        bool limited = false;
        /// The player bought the room's furniture outright, so its stories are not told.
        bool purchased = false;
        /// A workshop's room, whose first story comes after the workshop's own introduction.
        bool workshop = false;
        /// The room's cells are paid with a currency that levels drop, which its first cell's story introduces.
        bool dropsCurrency = false;
    };

    struct Entry {
        Room (*ofCell)(const CellMessage& cell) = nullptr;
        /// The room of the limited-time event that the player takes part in now.
        Room (*players)() = nullptr;
    };

    static Room OfCell(const CellMessage& cell);
    static Room Players();
};

} // namespace velmora
