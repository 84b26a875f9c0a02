#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class PuzzleMessage;

/// The level that the home's play button starts. A feature whose rooms count levels of their own marks the career's
/// next puzzle as one of them; with none, it is the career's next puzzle as it stands.
struct PuzzleAtHome {
    struct Entry {
        Ptr<PuzzleMessage> (*puzzle)() = nullptr;
        /// The same, counted for the feature's running rooms whichever room the home shows.
        Ptr<PuzzleMessage> (*anyRoom)() = nullptr;
    };

    /// The first contribution's puzzle, or the career's next.
    static Ptr<PuzzleMessage> Get();
    /// The first contribution's puzzle for any room, or the career's next.
    static Ptr<PuzzleMessage> GetAnyRoom();
};

} // namespace velmora
