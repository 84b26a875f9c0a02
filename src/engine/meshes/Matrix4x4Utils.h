#pragma once

#include "engine/core/Math.h"

namespace velmora::Matrix4x4Utils {

/// Scales, then rotates, then moves.
Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

/// Splits a placement into its parts: the translation column, the rotation that looks along the third column with the
/// second as up, and the lengths of the first three columns. Gives back the parts of TRS for a positive scale.
void GetTransform(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale);

/// The full projective transform of a point: multiplied, then divided by w.
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

} // namespace velmora::Matrix4x4Utils
