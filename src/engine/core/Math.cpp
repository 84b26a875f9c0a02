/*
 * Implements colour parsing, clamped blends, wrapping, saturating conversions and rotations as
 * functions without state that build on one another. Normalized turns a vector too short to have a
 * direction into an exact zero, which AngleAxis and LookRotation test for before they build a
 * rotation.
 */
#include "engine/core/Math.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <limits>

namespace velmora {

namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kAlmostOne = 0.999999f;

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"white", Color::White()},    {"black", Color::Black()},       {"clear", Color::Clear()},
    {"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.5f, 0, 1}},
};

// Casting NaN or an out-of-range double to int is undefined, and clamp lets NaN through, hence the
// separate test.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kColorNames) {
        if (EqualsIgnoreCase(text, name)) {
            return color;
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string hex(text.substr(1));
    // Short forms grow to eight digits: "#fa0" becomes "ffaa00", then "ffaa00FF", which is opaque.
    if (hex.size() == 3) {
        hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    }
    if (hex.size() == 6) {
        hex += "FF";
    }
    uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so only reaching the end
    // proves that all eight are.
    if (hex.size() != 8 || std::from_chars(hex.data(), hex.data() + 8, bits, 16).ptr != hex.data() + 8) {
        return std::nullopt;
    }
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

Rect Rect::Intersection(const Rect& other) const {
    Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the far corner from falling below the near one: spans 0..2 and 5..6 give
    // 5..5, a width of 0 rather than -3.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Color Lerp(Color a, Color b, float t) {
    return Color::FromVec4(LerpUnclamped(a.ToVec4(), b.ToVec4(), Clamp01(t)));
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    float distance = glm::distance(current, target);
    // The zero test matters for a negative step, which fails the first test and would then divide
    // by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 over 360 gives -30 + 360 = 330. The clamp catches
    // rounding just outside the range.
    return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    // With length 3, value 4 repeats over 6 as 4, lies 1 from the peak, and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, so the answer is -20.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so only zero itself matches zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 from, Vec3 to) {
    float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    return lengths == 0 ? 0 : std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * kRadToDeg;
}

Quat EulerRotation(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    // Looking straight up or down, the Y and Z turns share one axis and cannot be told apart, so Y
    // takes the whole turn and Z is 0.
    Vec3 radians = std::abs(sinX) < kAlmostOne
                       ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                       : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    Vec3 right = Normalized(glm::cross(up, forward));
    // No sideways direction exists when `up` is parallel to `forward` or either is zero; the turn
    // from kForward then ignores `up`.
    if (right == Vec3(0)) {
        return FromToRotation(kForward, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // Parallel or opposite vectors have no usable cross product, yet a half turn still needs a
    // perpendicular axis. kRight helps build one unless `from` nearly lies along it.
    if (glm::length(axis) <= kTinyLength) {
        axis = glm::cross(from, std::abs(Normalized(from).x) < 0.9f ? kRight : kUp);
    }
    return AngleAxis(AngleBetween(from, to), axis);
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `b` on a negative dot product
    // takes the shorter way.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

} // namespace velmora
