#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class PuzzleItemMessage;

/// Where the boosts that a reward brings are kept: the level flow's inventory, the first contribution's.
struct BoostInventory {
    struct Entry {
        void (*add)(const Ptr<PuzzleItemMessage>& item, int quantity) = nullptr;
    };
};

} // namespace velmora
