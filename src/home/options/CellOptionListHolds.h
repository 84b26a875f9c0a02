#pragma once

namespace velmora {

class CellMessage;

/// The features whose step of a tutorial waits on the list of a cell's options: while one holds it for the cell, the
/// player's way out of the list does nothing.
struct CellOptionListHolds {
    struct Entry {
        bool (*holds)(const CellMessage& cell) = nullptr;
    };

    static bool Held(const CellMessage& cell);
};

} // namespace velmora
