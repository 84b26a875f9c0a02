#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace velmora {

/// Where a tutorial's dialog may go, in screen pixels: the room it must stay inside, the cells that the step teaches,
/// which it must leave in sight, the cells that hold what the goal asks for, which it would least like to cover after
/// those, and the other cells of the board, which it would rather not cover; and the smallest scale at which its text
/// still reads well on this screen.
struct TutorialDialogRoom {
    Rect bounds;
    float smallestScale = 0.7f;
    std::vector<Rect> taught;
    std::vector<Rect> goals;
    std::vector<Rect> cells;
};

struct TutorialDialogPlace {
    Vec2 centre{0};
    float scale = 1;

    bool operator==(const TutorialDialogPlace&) const = default;
};

/// What is left of `room` once each of `obstacles` is kept to one side of it: the largest part on any of its four
/// sides.
Rect RoomClearOf(Rect room, const std::vector<Rect>& obstacles);

/// Chooses a place for a dialog of `size` at `scale`, as near to `preferred` as it can be while it hides no taught
/// cell, as few of the goal's cells and then as few other cells as it can; it shrinks a little rather than cover a
/// cell. A dialog taller or wider than the room is centred on it.
TutorialDialogPlace PlaceTutorialDialog(Vec2 preferred, Vec2 size, float scale, const TutorialDialogRoom& room);

} // namespace velmora
