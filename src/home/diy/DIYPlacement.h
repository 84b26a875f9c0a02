#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// How a cell that takes furniture of one category stands the player's pieces of it: set on the cell's object in the
/// room scene and kept by the cell.
struct DIYPlacement {
    int category = 0;
    Vec3 scale{1, 1, 1};
    /// Copies of each piece.
    int quantity = 1;
    /// The copies' local Euler angles and positions, by copy; a copy beyond the list keeps its template's.
    std::vector<Vec3> rotations;
    std::vector<Vec3> offsets;
    /// The parts of a piece left out, when the content names none for its room and this category.
    std::vector<int64_t> inactiveCells;
    /// A mask of one layer, the copies'; 0 leaves them on their template's.
    int layer = 0;
};

} // namespace velmora
