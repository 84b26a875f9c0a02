#pragma once

#include "core/maths/IntVector2.h"

#include <map>
#include <string>
#include <string_view>

namespace velmora::test {

/// The cells of a level grid that a test sets itself, by position.
using Cells = std::map<IntVector2, std::string>;

/// A level grid of five colours in diagonal stripes, so that nothing matches, with the given cells put in. A goal of a
/// sixth colour then keeps the level going.
std::string QuietGrid(int width, int height, const Cells& cells);

/// Five by six, with one move only: swapping (2,0) with (2,1) matches three 1s in the top row.
constexpr std::string_view kOneMoveGrid = R"(
    1 1 3 4 5
    3 4 1 2 6
    5 6 2 3 4
    2 3 4 5 6
    4 5 6 1 2
    6 1 2 3 4)";

} // namespace velmora::test
