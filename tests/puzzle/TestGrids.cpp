/*
 * Writes the grid row by row, each shifted by two colours.
 */
#include "puzzle/TestGrids.h"

#include "engine/core/Format.h"

namespace velmora::test {

std::string QuietGrid(int width, int height, const Cells& cells) {
    std::string grid;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto set = cells.find({x, y});
            // Row 0 starts 1 2 3 and row 1 starts 3 4 5, so direct neighbours differ in both
            // directions.
            grid += (set != cells.end() ? set->second : Concat((x + 2 * y) % 5 + 1)) + " ";
        }
        grid += '\n';
    }
    return grid;
}

} // namespace velmora::test
