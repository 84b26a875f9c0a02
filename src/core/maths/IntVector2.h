/*
 * A pair of integers with arithmetic, ordering and hashing, usable as a key in both sorted and
 * hashed containers. Integer operators go through the wrapping helpers, so overflow is defined.
 * Multiplying by a float leaves the integers and gives a Vec2.
 */
#pragma once

#include "core/maths/Wrapping.h"
#include "engine/core/Math.h"

#include <cmath>
#include <functional>
#include <string>

namespace velmora {

/// A column and a row, or a width and a height. It is all in this header so that messages can use it.
struct IntVector2 {
    int x = 0;
    int y = 0;

    static constexpr IntVector2 Of(int x, int y) { return {x, y}; }
    static constexpr IntVector2 Zero() { return {0, 0}; }
    static constexpr IntVector2 One() { return {1, 1}; }
    static constexpr IntVector2 Right() { return {1, 0}; }
    static constexpr IntVector2 Left() { return {-1, 0}; }
    static constexpr IntVector2 Up() { return {0, 1}; }
    static constexpr IntVector2 Down() { return {0, -1}; }

    /// Orders by x and then by y, for sorted containers.
    friend constexpr auto operator<=>(IntVector2, IntVector2) = default;

    friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b) {
        return {WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y)};
    }
    friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b) {
        return {WrappingSubtract(a.x, b.x), WrappingSubtract(a.y, b.y)};
    }
    friend constexpr IntVector2 operator*(IntVector2 a, int b) {
        return {WrappingMultiply(a.x, b), WrappingMultiply(a.y, b)};
    }
    friend constexpr IntVector2 operator*(int a, IntVector2 b) { return b * a; }
    // The type of the factor picks the result: `v * 2` stays an IntVector2, while `v * 2.0f` is a
    // Vec2.
    friend Vec2 operator*(IntVector2 a, float b) { return Vec2(a.x, a.y) * b; }
    friend Vec2 operator*(float a, IntVector2 b) { return b * a; }
    constexpr IntVector2& operator+=(IntVector2 other) { return *this = *this + other; }
    constexpr IntVector2& operator-=(IntVector2 other) { return *this = *this - other; }

    float Distance(IntVector2 other) const {
        // Going to float before squaring keeps the squares from overflowing an int. From (0, 0) to
        // (3, 4) the distance is 5.
        const Vec2 delta = (*this - other) * 1.0f;
        return std::sqrt(delta.x * delta.x + delta.y * delta.y);
    }

    constexpr int GetHashCode() const {
        constexpr int seed = 23;
        constexpr int factor = 31;
        // For (1, 2) this is (713 + 1) * 31 + 2 = 22136. Different pairs can share a hash, as (0,
        // 31) and (1, 0) do, and equality then tells them apart.
        return WrappingAdd(WrappingMultiply(WrappingAdd(seed * factor, x), factor), y);
    }

    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};

} // namespace velmora

template <>
struct std::hash<velmora::IntVector2> {
    // Equal values must hash alike, so this has to depend on nothing beyond the x and y that the
    // defaulted comparison uses.
    size_t operator()(velmora::IntVector2 value) const noexcept { return static_cast<size_t>(value.GetHashCode()); }
};
