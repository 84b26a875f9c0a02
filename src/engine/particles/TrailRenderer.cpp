/*
 * Records the object's position in LateUpdate, drops the points that have outlived the trail, and
 * hands the rest to DrawRibbon from newest to oldest.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {

TrailRenderer::TrailRenderer() {
    // Replaces the ribbon's default of 1, so that the tail narrows to nothing.
    endWidth = 0;
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = GetTransform()->Position();
    // An object at rest adds no point while its newest one lasts.
    if (emitting && (_points.empty() || _points.front().position != position)) {
        _points.push_front({position, Time::Now()});
    }
    // Ages rise towards the back, so the first point young enough ends the search.
    while (!_points.empty() && Time::Now() - _points.back().bornAt > time) {
        _points.pop_back();
    }
}

void TrailRenderer::DrawEffect(DrawList& list, const Paint& paint) {
    std::vector<Vec3> positions;
    // The object may have moved again after this component's turn in the frame.
    if (const Vec3 head = GetTransform()->Position(); emitting && !_points.empty() && head != _points[0].position) {
        positions.push_back(head);
    }
    for (const Point& point : _points) {
        positions.push_back(point.position);
    }
    DrawRibbon(list, paint, positions);
}

DESCRIBE(TrailRenderer) {
    FIELD(time);
    FIELD(emitting);
    HANDLER(Clear);
}

} // namespace velmora
