/*
 * Finds the screen rectangle that an object's shadow can cover. Init fixes the room's range and
 * its bounding planes. ComputeObjShadowBounds then measures an object, casts the corners of its
 * box along the light onto each plane, and projects the result through the camera into
 * shadowScreenRect. ExpandObjShadowBounds adds another object to what is gathered so far, so a
 * group starts with the first method and goes on with the second. Both need Init before them.
 */
#include "home/lighting/ScreenShadowRegionController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kMaxThickness = 2;
constexpr float kDepthGuard = 0.001f;

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    // A vector too short to have a direction becomes zero. A zero light direction then makes every
    // denominator in CastShadow zero, and no plane is hit.
    return length > kTinyLength ? v / length : Vec3(0);
}

bool ApproximatelyZero(float value) {
    // The relative part can never exceed the value itself, so the fixed floor, about 9.4e-38,
    // decides. Even 0.0001 counts as non-zero.
    return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::min() * 8);
}

} // namespace

void ScreenShadowRegionController::Box::Encapsulate(Vec3 point) {
    // The first point replaces both corners; otherwise the box would stretch to whatever they held
    // before.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void ScreenShadowRegionController::Box::Encapsulate(const Box& other) {
    // An empty box has no real corners, so adding them would widen this one wrongly.
    if (!other.empty) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
}

ScreenShadowRegionController::Box ScreenShadowRegionController::Box::Of(const Bounds& bounds) {
    return {false, bounds.Min(), bounds.Max()};
}

ScreenShadowRegionController::ScreenShadowRegionController()
    : _planeNormals(maxPlanes), _planeCenters(maxPlanes), _planes(numPlanes) {}

std::array<Vec3, 8> ScreenShadowRegionController::Corners(const Box& box) {
    const Vec3 a = box.min;
    const Vec3 b = box.max;
    return {Vec3(a.x, a.y, a.z), Vec3(a.x, b.y, a.z), Vec3(a.x, a.y, b.z), Vec3(a.x, b.y, b.z),
            Vec3(b.x, a.y, a.z), Vec3(b.x, a.y, b.z), Vec3(b.x, b.y, a.z), Vec3(b.x, b.y, b.z)};
}

void ScreenShadowRegionController::Init(const Ref<Camera>& c, const Ref<Camera>& shadowCam, Vec3 lightDir,
                                        const Ref<GameObject>& wallObj, bool enableShadowBlocker) {
    cam = c;
    _shadowCam = shadowCam;
    _lightPos = shadowCam ? shadowCam->GetTransform()->Position() : Vec3(0);
    // Comes after _shadowCam is set, because a zero direction falls back to that camera's forward.
    SetLightDirection(lightDir);
    _enableShadowBlocker = enableShadowBlocker;

    _shadowRange = {};
    // A std::function, so that the lambda can call itself by name. Unlike Measure, it also goes
    // below objects that have a renderer.
    std::function<void(const GameObject&)> grow = [&](const GameObject& object) {
        if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) {
            _shadowRange.Encapsulate(Box::Of(renderer->WorldBounds()));
        }
        for (const Ref<Transform>& child : object.GetTransform()->Children()) {
            grow(*child->GetGameObject());
        }
    };
    if (wallObj) {
        grow(*wallObj);
    }
    // The range starts at height 0, wherever the lowest renderer ends, and the floor plane below
    // takes its height from this.
    _shadowRange.min.y = 0;
    shadowScreenRect = {};
    _screenPercent = Vec2(1);

    const Vec3 min = _shadowRange.min;
    const Vec3 max = _shadowRange.max;
    // The floor, then the two z sides and the two x sides, each with its normal pointing into the
    // room.
    const std::pair<Vec3, Vec3> planes[] = {{{0, 1, 0}, {0, min.y, 0}},
                                            {{0, 0, -1}, {0, 0, max.z}},
                                            {{0, 0, 1}, {0, 0, min.z}},
                                            {{-1, 0, 0}, {max.x, 0, 0}},
                                            {{1, 0, 0}, {min.x, 0, 0}}};
    for (int i = 0; i < numPlanes; ++i) {
        _planeNormals[i] = planes[i].first;
        _planeCenters[i] = planes[i].second;
        const Vec3 normal = NormalizedOrZero(planes[i].first);
        // A point p lies on the plane when dot(normal, p) + distance is 0. With max.z = 5 the
        // normal (0, 0, -1) gives a distance of 5, and a point at z = 2 is 3 inside.
        _planes[i] = {normal, -glm::dot(normal, planes[i].second)};
    }
}

void ScreenShadowRegionController::SetLightDirection(Vec3 dir) {
    if (dir == Vec3(0) && _shadowCam) {
        dir = _shadowCam->GetTransform()->Forward();
    }
    _lightDirection = dir;
}

void ScreenShadowRegionController::Project(const Box& box, Box& screenBox) const {
    if (box.empty || !cam) {
        return;
    }
    // All eight corners are needed: under a turned or perspective camera, any of them can be the
    // outermost on screen. The z is kept too, and serves as the depth in CalculateScreenRect.
    for (const Vec3& corner : Corners(box)) {
        screenBox.Encapsulate(cam->WorldToScreenPoint(corner));
    }
}

void ScreenShadowRegionController::Measure(const Ref<GameObject>& obj, Box& objectBox, Box& screenBox) const {
    if (!obj) {
        return;
    }
    const Ref<Renderer> renderer = obj->GetComponent<Renderer>();
    const auto& children = obj->GetTransform()->Children();
    // An object without a renderer stands for its children. One with a renderer counts by itself,
    // and its children are not visited.
    if (!children.empty() && !renderer) {
        for (const Ref<Transform>& child : children) {
            Measure(child->GetGameObject(), objectBox, screenBox);
        }
        return;
    }
    if (renderer) {
        const Box box = Box::Of(renderer->WorldBounds());
        objectBox.Encapsulate(box);
        Project(box, screenBox);
    }
}

void ScreenShadowRegionController::CastShadow(const Box& box, const Plane& plane) {
    if (box.empty) {
        return;
    }
    const Vec3 d = NormalizedOrZero(_lightDirection);
    const float denominator = glm::dot(plane.normal, d);
    const std::array<Vec3, 8> corners = Corners(box);
    std::array<Vec3, 8> points{};
    bool hitPlane = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 c = corners[i];
        Vec3 point = c;
        if (!ApproximatelyZero(denominator)) {
            // The distance along the light to the plane. For a floor at height 0, a corner at
            // height 2 and d = (0.6, -0.8, 0), it is -2 / -0.8 = 2.5, so the hit lies 1.5 further
            // along x.
            const float enter = (-glm::dot(plane.normal, c) - plane.distance) / denominator;
            // Zero or less means that the corner is on the plane or the plane lies behind it; the
            // corner then stands for itself.
            if (enter > 0) {
                const Vec3 hit = c + d * enter;
                const Vec3& lo = _shadowRange.min;
                const Vec3& hi = _shadowRange.max;
                bool accepted = false;
                // The exact comparisons hold because Init uses unit axes. A hit on a side needs to
                // be above the floor and between the neighbouring sides; it has no upper limit
                // here, as the clamp below lowers it to the range.
                if (plane.normal.z == 1 || plane.normal.z == -1) {
                    accepted = hit.y > lo.y && lo.x < hit.x && hit.x < hi.x;
                } else if (plane.normal.y == 1) {
                    accepted = lo.z < hit.z && hit.z < hi.z && lo.x < hit.x && hit.x < hi.x;
                } else if (plane.normal.x == 1 || plane.normal.x == -1) {
                    accepted = hit.y > lo.y && lo.z < hit.z && hit.z < hi.z;
                }
                if (accepted) {
                    point = hit;
                    hitPlane = true;
                }
                _lines[i] = {c, hit};
            }
        }
        points[i] = _shadowRange.empty ? point : glm::clamp(point, _shadowRange.min, _shadowRange.max);
    }
    // One accepted hit is enough to add all eight points. Corners that missed are among them, so
    // the bounds reach from the object to its shadow. With no hit this plane adds nothing.
    if (hitPlane) {
        for (const Vec3& point : points) {
            _shadowBounds.Encapsulate(point);
        }
    }
}

Rect ScreenShadowRegionController::ExtendRect(Rect rect, float thickness, Vec2 percent) {
    const float grow = std::clamp(thickness, 0.0f, kMaxThickness);
    const Vec2 center(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // The growth is split between both sides, so the centre stays in place.
    const Vec2 half = Vec2(rect.width, rect.height) / 2.0f + percent * grow / 2.0f;
    return {center.x - half.x, center.y - half.y, half.x * 2, half.y * 2};
}

Rect ScreenShadowRegionController::CalculateScreenRect(const Box& screenBounds) {
    const Vec3 size = screenBounds.Size();
    const float depth = size.z;
    // The rectangle grows by min(depth, 2) / (depth + 0.001): about 1 at depth 1, about 0.5 at
    // depth 4 and nothing at depth 0, where the guard prevents a division by zero.
    return ExtendRect({screenBounds.min.x, screenBounds.min.y, size.x, size.y}, depth, Vec2(1 / (depth + kDepthGuard)));
}

void ScreenShadowRegionController::ComputeObjShadowBounds(const Ref<GameObject>& obj) {
    _shadowBounds = {};
    _shadowScreenBounds = {};
    Box objectBox;
    Measure(obj, objectBox, _shadowScreenBounds);
    shadowObjBounds = objectBox;
    for (int i = 0; i < numPlanes; ++i) {
        CastShadow(objectBox, _planes[i]);
    }
    // Measure has already put the object's own outline into the screen bounds. Without the blocker
    // it is dropped here, before the shadow is projected, so that only the shadow counts.
    if (!_enableShadowBlocker) {
        _shadowScreenBounds = {};
    }
    Project(_shadowBounds, _shadowScreenBounds);
    shadowScreenRect = CalculateScreenRect(_shadowScreenBounds);
}

void ScreenShadowRegionController::ExpandObjShadowBounds(const Ref<GameObject>& obj) {
    Box objectBox;
    Box screenBox;
    Measure(obj, objectBox, screenBox);
    // Holds only the latest object, while _shadowBounds keeps growing over the whole group.
    shadowObjBounds = objectBox;
    for (int i = 0; i < numPlanes; ++i) {
        CastShadow(objectBox, _planes[i]);
    }
    // Projects the whole group's shadow again, which changes nothing for the earlier part while
    // the camera stands still. Earlier screen bounds are not dropped, so after a camera move the
    // group has to start again from ComputeObjShadowBounds.
    Project(_shadowBounds, _shadowScreenBounds);
    if (_enableShadowBlocker) {
        _shadowScreenBounds.Encapsulate(screenBox);
    }
    shadowScreenRect = CalculateScreenRect(_shadowScreenBounds);
}

} // namespace velmora
