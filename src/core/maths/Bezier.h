#pragma once

#include "engine/core/Math.h"

/// Quadratic (three points) and cubic (four points) Bezier curves.
namespace velmora::Bezier {

/// The point at `t`, which is clamped to 0..1.
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// The tangent at `t`. Only the cubic form clamps `t`.
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// The length of the chords between `sampleCount` points evenly spaced in `t`.
float EstimateLength(Vec3 p0, Vec3 p1, Vec3 p2, int sampleCount);
float EstimateLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int sampleCount);

} // namespace velmora::Bezier
