#pragma once

#include "engine/core/Math.h"

namespace velmora {

/// Marks "no rectangle".
inline constexpr Rect NullRect{0, 0, -1, -1};

/// Flags: the sides on which a rectangle sticks out of another, and whether the two overlap.
enum class CollisionResult { Default = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Overlapping = 16, None = 32 };

constexpr CollisionResult operator|(CollisionResult a, CollisionResult b) {
    return static_cast<CollisionResult>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(CollisionResult result, CollisionResult flag) {
    return (result | flag) == result;
}

bool IsNullRect(const Rect& rect);

/// Whether the rectangles share a stretch of an edge; a corner is not enough.
bool IsAdjacent(const Rect& rect1, const Rect& rect2);

/// Whether `other` lies inside `rect`, whose top and right edges count as outside.
bool Contains(const Rect& rect, const Rect& other);

/// Sets `delta` to the move that brings `rect` back inside `other`. Where it sticks out on both sides, the right or the
/// top wins.
CollisionResult TestCollision(const Rect& rect, const Rect& other, Vec2& delta);

} // namespace velmora
