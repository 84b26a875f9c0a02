#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// The world is left-handed: +X right, +Y up, +Z away from the viewer. Angles are degrees. Vectors start at zero,
// quaternions and matrices as the identity.

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// "#RGB", "#RRGGBB", "#RRGGBBAA", or one of a few plain names such as "white".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool Overlaps(const Rect& o) const { return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax(); }
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

float Clamp01(float value);
/// Clamps `t` to 0..1.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
template <class T>
T LerpUnclamped(T a, T b, float t) {
    return a + (b - a) * t;
}
/// Where `value` lies between `a` and `b`, clamped; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

/// Halves go to the even neighbour. These three give 0 for a value that is no number, and saturate.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float AngleBetween(Vec3 from, Vec3 to);

/// Turns about Z, then X, then Y.
Quat EulerRotation(Vec3 degrees);
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Both clamp `t` and take the short way.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

} // namespace velmora
