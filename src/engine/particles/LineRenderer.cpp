/*
 * Brings the points into world space, unless they are there already, and hands them to DrawRibbon;
 * it works on a copy, so `points` stays as it was set.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace velmora {

void LineRenderer::DrawEffect(DrawList& list, const Paint& paint) {
    std::vector<Vec3> worldPoints = points;
    if (!useWorldSpace) {
        for (Vec3& point : worldPoints) {
            point = GetTransform()->TransformPoint(point);
        }
    }
    DrawRibbon(list, paint, worldPoints);
}

DESCRIBE(LineRenderer) {
    FIELD(points);
    FIELD(useWorldSpace);
}

} // namespace velmora
