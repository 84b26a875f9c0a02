#pragma once

#include <vector>

namespace velmora {

/// The moves that features offer at a level's end besides those that the game sells for gems (the season pass's), by
/// their item ids, each in the order of its key. They count among the end game's moves wherever those are counted.
struct EndGameMovesItems {
    struct Entry {
        const std::vector<int>& (*itemIds)() = nullptr;
    };

    /// Every feature's, in the order of the keys.
    static std::vector<int> All();
};

} // namespace velmora
