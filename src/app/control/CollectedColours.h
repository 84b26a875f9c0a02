#pragma once

#include "core/collections/Contributions.h"

namespace velmora {

/// The tile colour that a live event has the player collect on the levels of the career, each from the event's own
/// folder: the first that names one is the level's.
struct CollectedColours {
    struct Entry {
        /// 0 for none.
        int (*colour)() = nullptr;
    };

    static int Current() {
        for (const auto& event : Contributions<CollectedColours>::All()) {
            if (const int colour = event.entry.colour()) {
                return colour;
            }
        }
        return 0;
    }
};

} // namespace velmora
