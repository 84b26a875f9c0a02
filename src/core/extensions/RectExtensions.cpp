/*
 * Compares rectangles by their edges; adjacency is judged one axis at a time within a small
 * tolerance, and overhang is reported as side flags with a corrective move.
 */
#include "core/extensions/RectExtensions.h"

namespace velmora {
namespace {

constexpr float kEdgeTolerance = 0.001f;
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

bool Touches(const Rect& a, const Rect& b, int axis) {
    return std::abs(a.Max()[axis] - b.Min()[axis]) <= kEdgeTolerance ||
           std::abs(a.Min()[axis] - b.Max()[axis]) <= kEdgeTolerance;
}

// Spans that merely meet do not count: for 0 to 1 and 1 to 2, 1 < 1 - 0.001 is false.
bool OverlapsAlong(const Rect& a, const Rect& b, int axis) {
    return a.Min()[axis] < b.Max()[axis] - kEdgeTolerance && b.Min()[axis] < a.Max()[axis] - kEdgeTolerance;
}

} // namespace

bool IsNullRect(const Rect& rect) {
    return rect == NullRect;
}

// Edges that meet along one axis count only if the spans overlap along the other, which is what
// rules out corners.
bool IsAdjacent(const Rect& rect1, const Rect& rect2) {
    if (Touches(rect1, rect2, kAxisX)) {
        return OverlapsAlong(rect1, rect2, kAxisY);
    }
    return Touches(rect1, rect2, kAxisY) && OverlapsAlong(rect1, rect2, kAxisX);
}

bool Contains(const Rect& rect, const Rect& other) {
    return rect.Contains(other.Min()) && rect.Contains(other.Max());
}

CollisionResult TestCollision(const Rect& rect, const Rect& other, Vec2& delta) {
    delta = Vec2(0);
    CollisionResult result = rect.Overlaps(other) ? CollisionResult::Overlapping : CollisionResult::None;
    if (rect.x < other.x) {
        delta.x = other.x - rect.x;
        result = result | CollisionResult::Left;
    }
    if (rect.XMax() > other.XMax()) {
        // Negative, to move left: a rect from 8 to 12 inside 0 to 10 gets 10 - 12 = -2. It
        // replaces any move set for the left side.
        delta.x = other.XMax() - rect.XMax();
        result = result | CollisionResult::Right;
    }
    if (rect.y < other.y) {
        delta.y = other.y - rect.y;
        result = result | CollisionResult::Bottom;
    }
    if (rect.YMax() > other.YMax()) {
        delta.y = other.YMax() - rect.YMax();
        result = result | CollisionResult::Top;
    }
    return result;
}

} // namespace velmora
