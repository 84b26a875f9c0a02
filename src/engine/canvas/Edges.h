#pragma once

#include "engine/types/ValueTraits.h"

namespace velmora {

/// Axes are indexes, so that one piece of code serves both and can subscript a Vec2.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

/// Distances inward from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The side from which layout counts: the left or the top.
    float Start(int axis) const { return axis == kHorizontal ? left : top; }
    float End(int axis) const { return axis == kHorizontal ? right : bottom; }
    float Total(int axis) const { return axis == kHorizontal ? left + right : top + bottom; }
    Rect Shrink(const Rect& rect) const;
    Rect Grow(const Rect& rect) const { return Edges{-left, -top, -right, -bottom}.Shrink(rect); }

    bool operator==(const Edges&) const = default;
};

/// Content writes one number for all sides, two for the horizontal and the vertical ones, or all four.
template <>
struct ValueTraits<Edges> {
    static FieldType Type();
    static Value To(const Edges& edges);
    static Edges From(const Value& value);
};

/// One of the nine named points of a rectangle.
NAMED_ENUM(RectAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How far along an axis the point lies, from 0 at the left or the top to 1 at the opposite side.
float AlignmentFraction(RectAlignment alignment, int axis);

/// The numbers in a text, separated by blanks; none when a word is no number.
std::vector<float> ParseNumbers(std::string_view text);

} // namespace velmora
