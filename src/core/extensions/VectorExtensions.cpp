/*
 * Compares points by squared distance and averages them in x and y, dropping z.
 */
#include "core/extensions/VectorExtensions.h"

namespace velmora {

bool EqualsVector3(Vec3 a, Vec3 b, float precision) {
    const Vec3 difference = a - b;
    return glm::dot(difference, difference) < std::sqrt(precision);
}

Vec2 Vector2Utils::Average(std::span<const Vec3> verts) {
    Vec2 sum(0.0f);
    for (const Vec3& vertex : verts) {
        sum += Vec2(vertex);
    }
    // Dividing by a count of zero would give NaN.
    return verts.empty() ? sum : sum / static_cast<float>(verts.size());
}

} // namespace velmora
