/*
 * Composes and splits placement matrices in glm's column order: the first three columns are the
 * turned and scaled axes, the fourth is the translation.
 */
#include "engine/meshes/Matrix4x4Utils.h"

namespace velmora::Matrix4x4Utils {

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int column = 0; column < 3; ++column) {
        matrix[column] *= scale[column];
    }
    matrix[3] = Vec4(position, 1);
    return matrix;
}

void GetTransform(const Mat4& matrix, Vec3& position, Quat& rotation, Vec3& scale) {
    position = Vec3(matrix[3]);
    rotation = LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
    scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    const Vec4 placed = matrix * Vec4(point, 1);
    // An affine matrix gives a w of 1; a w of 0 is left undivided.
    return Vec3(placed) / (placed.w != 0 ? placed.w : 1.f);
}

} // namespace velmora::Matrix4x4Utils
