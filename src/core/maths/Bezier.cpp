/*
 * Evaluates quadratic and cubic Bezier curves and their tangents in Bernstein form, with u
 * standing for 1 - t. Both length estimates pass their own GetPoint to one shared loop that adds
 * up straight chords.
 */
#include "core/maths/Bezier.h"

namespace velmora::Bezier {
namespace {

template <typename PointAt>
float SumChords(int sampleCount, PointAt pointAt) {
    float length = 0.0f;
    Vec3 previous = pointAt(0.0f);
    // Dividing by `sampleCount - 1` makes the last sample land on t = 1: three samples give 0, 0.5
    // and 1. With a count of 1 or less the loop never runs, so nothing is divided by zero and the
    // length is 0.
    for (int i = 1; i < sampleCount; ++i) {
        const Vec3 point = pointAt(static_cast<float>(i) / static_cast<float>(sampleCount - 1));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

} // namespace

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

float EstimateLength(Vec3 p0, Vec3 p1, Vec3 p2, int sampleCount) {
    return SumChords(sampleCount, [&](float t) { return GetPoint(p0, p1, p2, t); });
}

float EstimateLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int sampleCount) {
    return SumChords(sampleCount, [&](float t) { return GetPoint(p0, p1, p2, p3, t); });
}

} // namespace velmora::Bezier
