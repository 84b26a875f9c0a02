#pragma once

#include <vector>

namespace velmora {

class PuzzleMessage;

/// The boosts that the live events give for free as a level starts, on top of those that the player chose: each
/// contribution's item ids, an id a boost, staged together in the order of the keys.
struct LevelStartBoosts {
    struct Entry {
        std::vector<int> (*given)(const PuzzleMessage& puzzle) = nullptr;
    };
};

} // namespace velmora
