#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Chooses where collectibles hide under a level's glass. The choice does not follow the level's seed.
namespace GlassLayout {

/// A rectangle of cells.
struct Area {
    /// The top left cell.
    IntVector2 corner;
    int width = 0;
    int height = 0;

    std::vector<IntVector2> Cells() const;
};

/// Lays as many as it can of the sizes on the cells, either way round and without overlap.
std::vector<Area> Scatter(std::vector<IntVector2> sizes, const std::vector<IntVector2>& cells);
/// Takes up to `wanted` of the candidates that lie on the cells, without overlap.
std::vector<Area> Choose(std::vector<Area> candidates, const std::vector<IntVector2>& cells, int wanted);

} // namespace GlassLayout

} // namespace velmora
