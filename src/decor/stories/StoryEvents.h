#pragma once

#include "core/events/Listeners.h"

#include <cstdint>

namespace velmora {

// What the rooms' stories raise for the features that listen (core/events/Listeners.h).

/// The story that opens a cell has been put on screen, before the player reads it.
struct CellOpeningStoryShown {
    int64_t cellId = 0;
};

} // namespace velmora
