#pragma once

#include "core/collections/Contributions.h"

namespace velmora {

/// What the last level moved forward, shown over the home at once, as after a board's prize claimed from the level
/// start: it follows the prize's result rather than waiting its turn in the home's popups.
struct LevelProgressToasts {
    struct Entry {
        void (*show)() = nullptr;
    };

    static void Show() {
        for (const auto& item : Contributions<LevelProgressToasts>::All()) {
            if (item.entry.show) {
                item.entry.show();
            }
        }
    }
};

} // namespace velmora
