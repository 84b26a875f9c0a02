/*
 * Converts points and boxes between the screen, the world and a rectangle's own plane. Screen
 * points become a sight line that is cut with the plane, then solved for local coordinates; an
 * empty optional from either step means there is no answer, and ContainsScreenPoint counts that as
 * outside. Without a camera, screen and world x and y are taken as the same.
 */
#include "engine/canvas/RectUtility.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"

namespace velmora {

namespace {

/// The box around a rectangle's corners, each given to `project` in the rectangle's own space.
template <class Projection>
Rect BoxAround(const Rect& rect, Projection project) {
    // Starts from a real corner rather than zero, so the box does not reach out to the origin. All
    // four corners are needed, because a rotation can make any of them the outermost.
    Vec2 min = project(rect.Min());
    Vec2 max = min;
    for (Vec2 corner : {Vec2(rect.x, rect.YMax()), rect.Max(), Vec2(rect.XMax(), rect.y)}) {
        const Vec2 point = project(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Ray SightLine(Vec2 screenPoint, const Ref<Camera>& camera) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

} // namespace

Vec2 RectUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vec3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

std::optional<Vec3> RectUtility::ScreenToWorldPoint(const RectTransform& rect, Vec2 screenPoint,
                                                    const Ref<Camera>& camera) {
    const Ray ray = SightLine(screenPoint, camera);
    const std::optional<float> distance = ray.DistanceToPlane(rect.Position(), rect.Forward());
    // A perspective camera cannot see a plane behind it. With an orthographic camera or none, a
    // negative distance is still accepted.
    if (!distance || (camera && !camera->orthographic && *distance < 0)) {
        return std::nullopt;
    }
    return ray.PointAt(*distance);
}

std::optional<Vec2> RectUtility::WorldToLocalPoint(const RectTransform& rect, Vec3 worldPoint) {
    // Solved in the rectangle's plane, because the whole matrix has no inverse when the scale along z is 0.
    const Mat4 toWorld = rect.LocalToWorld();
    const glm::mat2x3 axes{Vec3(toWorld[0]), Vec3(toWorld[1])};
    // Holds the dot products of the two axes. Its determinant is 0 when one axis is scaled to
    // nothing or both lie along one line, and then no local point can be told.
    const glm::mat2 products = glm::transpose(axes) * axes;
    if (glm::determinant(products) <= 0) {
        return std::nullopt;
    }
    // Solves by least squares, which drops any part of the offset that is off the plane. With an x
    // axis of length 2 square to y, an offset of 6 along it gives 12 / 4 = 3.
    return glm::inverse(products) * (glm::transpose(axes) * (worldPoint - Vec3(toWorld[3])));
}

std::optional<Vec2> RectUtility::ScreenToLocalPoint(const RectTransform& rect, Vec2 screenPoint,
                                                    const Ref<Camera>& camera) {
    const std::optional<Vec3> world = ScreenToWorldPoint(rect, screenPoint, camera);
    return world ? WorldToLocalPoint(rect, *world) : std::nullopt;
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Ref<Camera>& camera) {
    const std::optional<Vec2> local = ScreenToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Rect RectUtility::BoundsIn(const RectTransform& rect, const RectTransform& space) {
    // Going up through local transforms is exact, and holds while something further up is scaled to nothing.
    Mat4 toSpace(1);
    const Transform* node = &rect;
    for (; node && node != &space; node = node->Parent().Get()) {
        // Each parent is multiplied on the left, so that it applies after the transforms below it.
        toSpace = node->LocalToParent() * toSpace;
    }
    return BoxAround(rect.GetRect(), [&](Vec2 corner) {
        const Vec3 point = toSpace * Vec4(corner, 0, 1);
        // A null node means that the walk passed the root without meeting `space`, so the point is
        // in the world and must be brought into it. If `space` is flattened, its origin stands for
        // the corner.
        return node ? Vec2(point) : WorldToLocalPoint(space, point).value_or(Vec2(0));
    });
}

Rect RectUtility::ScreenBounds(const RectTransform& rect) {
    return ScreenBounds(rect, rect.GetRect());
}

Rect RectUtility::ScreenBounds(const RectTransform& transform, const Rect& local) {
    const Ref<Canvas> canvas = Canvas::Of(transform);
    // No canvas gives no camera, and the corners then keep their world x and y.
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    return BoxAround(
        local, [&](Vec2 corner) { return WorldToScreenPoint(camera, transform.TransformPoint(Vec3(corner, 0))); });
}

} // namespace velmora
