/*
 * Turns a camera's placement and lens settings into matrices, points and rays, and keeps a roster
 * through which enabled cameras are found. Conversions go through viewport fractions: world to
 * viewport to screen, and back the same way. PixelRect gives the size in pixels, Aspect the shape
 * from it, and ViewSizeAt the extent that the projection and the point conversions share, so a
 * change to one of these reaches them all. Drawing itself is handed to Graphics, with the
 * replacement shader and command buffers kept here for it to read.
 */
#include "engine/graphics/Camera.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Roster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace velmora {
namespace {

// Holds plain pointers, added by the constructor; the lookups below ask it for the enabled ones
// alone.
Global<Roster<Camera>> cameras;

} // namespace

Camera::Camera() {
    cameras->Add(this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : cameras->Enabled()) {
        if (camera->GetGameObject()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Camera*> enabled = cameras->Enabled();
    // The sort is stable, so cameras of equal depth keep the roster's order and do not swap from
    // one call to the next.
    std::ranges::stable_sort(enabled, {}, &Camera::depth);
    return {enabled.begin(), enabled.end()};
}

void Camera::SetLayers(const std::string& names) {
    cullingMask = Layers::Mask(names);
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    // The viewport is scaled by its corners: {0.5, 0, 0.5, 1} on an 800 by 600 target gives x from
    // 400 to 800 and the full height.
    return Rect::FromMinMax(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A rectangle without height gives 1, which avoids a division by zero.
    return _aspect.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // An orthographic view has the same height at every distance: size 5 sees 10 units. A
    // perspective one grows with distance: 60 degrees at 10 units sees 2 * 10 * tan(30°), about
    // 11.5.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    if (_worldToCamera) {
        return *_worldToCamera;
    }
    // The world is first moved so that the camera is at the origin, then turned by the inverse
    // rotation; the other order would turn the offset wrongly.
    return glm::translate(glm::mat4_cast(glm::inverse(GetTransform()->Rotation())), -GetTransform()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (_projection) {
        return *_projection;
    }
    const Vec2 half = ViewSizeAt(nearClipPlane) / 2.f;
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

// Only the depth row changes, so every point keeps its place in the picture. A point on the plane
// gets z = -w, the near limit. The corner of the old far plane that is used for scaling has w = 1
// and gets z = 2 - 1 = 1, so it stays on the far limit.
Mat4 Camera::CalculateObliqueMatrix(Vec4 clipPlane) const {
    Mat4 projection = ProjectionMatrix();
    const Vec4 corner = glm::inverse(projection) * Vec4(glm::sign(clipPlane.x), glm::sign(clipPlane.y), 1, 1);
    const Vec4 scaled = clipPlane * (2.f / glm::dot(clipPlane, corner));
    // The third row becomes the plane less the fourth row, so that the near plane is the given one.
    for (int column = 0; column < 4; ++column) {
        projection[column][2] = scaled[column] - projection[column][3];
    }
    return projection;
}

// Works from the transform and lens settings, so matrices set by hand have no effect here, while
// an aspect override does. With orthographic size 5, a point 2.5 units above the axis gives y =
// 2.5 / 10 + 0.5 = 0.75.
Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(GetTransform()->Rotation()) * (point - GetTransform()->Position());
    const Vec2 size = ViewSizeAt(seen.z);
    // A perspective view has no height at the camera's own plane, where the division has no
    // meaning; a zero point is returned, and its z of 0 makes ScreenRectOf refuse it.
    return size.y == 0 ? Vec3() : Vec3(Vec2(seen) / size + 0.5f, seen.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

std::optional<Rect> Camera::ScreenRectOf(const Bounds& bounds) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter choose the signs: corner 5, binary 101, is +x, -y, +z.
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec3 point = WorldToScreenPoint(bounds.center + bounds.extents * sign);
        if (point.z <= 0) {
            return std::nullopt;
        }
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect::FromMinMax(low, high);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // The view size is taken at distance 1 to match the direction's z of 1, so the centre of the
    // viewport looks straight ahead. Orthographic rays are all parallel.
    const Vec3 direction = orthographic ? kForward : Vec3((point - 0.5f) * ViewSizeAt(1), 1);
    return {ViewportToWorldPoint({point, nearClipPlane}), GetTransform()->Rotation() * Normalized(direction)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

void Camera::Render() {
    if (targetTexture) {
        Graphics::DrawToTexture(*this, *targetTexture);
    }
}

void Camera::RenderWithShader(const Ptr<Shader>& shader) {
    // The camera's own replacement is put aside and restored afterwards, so one set with
    // SetReplacementShader survives this call.
    Ptr<Shader> own = std::exchange(_replacement, shader);
    Render();
    _replacement = std::move(own);
}

void Camera::AddCommandBuffer(CameraEvent event, Ptr<CommandBuffer> buffer) {
    if (buffer) {
        _commandBuffers.emplace_back(event, std::move(buffer));
    }
}

void Camera::RemoveCommandBuffer(CameraEvent event, const Ptr<CommandBuffer>& buffer) {
    // Every matching entry goes, so a buffer added twice at one event is removed twice; at other
    // events it stays.
    std::erase_if(_commandBuffers, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

std::vector<Ptr<CommandBuffer>> Camera::CommandBuffersAt(CameraEvent event) const {
    std::vector<Ptr<CommandBuffer>> buffers;
    for (const auto& [at, buffer] : _commandBuffers) {
        if (at == event) {
            buffers.push_back(buffer);
        }
    }
    return buffers;
}

std::vector<CameraCallbacks*> Camera::Callbacks() const {
    std::vector<CameraCallbacks*> found;
    for (const Ptr<Component>& component : GetGameObject()->Components()) {
        // The interface is no base of Component, so this casts across to it from the component's
        // real type. The pointers returned do not keep the components alive.
        if (auto* callbacks = dynamic_cast<CameraCallbacks*>(component.Get());
            callbacks && component->IsActiveAndEnabled()) {
            found.push_back(callbacks);
        }
    }
    return found;
}

// Depth, allowMsaa and matrices set by hand also stay this camera's own.
void Camera::CopyFrom(const Camera& other) {
    GetTransform()->SetPosition(other.GetTransform()->Position());
    GetTransform()->SetRotation(other.GetTransform()->Rotation());
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    cullingMask = other.cullingMask;
    clear = other.clear;
    backgroundColor = other.backgroundColor;
    viewport = other.viewport;
    drawnArea = other.drawnArea;
    _aspect = other._aspect;
}

DESCRIBE(Camera) {
    FIELD(orthographic);
    FIELD(orthographicSize);
    FIELD(fieldOfView);
    FIELD(nearClipPlane);
    FIELD(farClipPlane);
    FIELD(depth);
    FIELD(cullingMask);
    FIELD(clear);
    FIELD(backgroundColor);
    FIELD(viewport);
    FIELD(targetTexture);
    FIELD(allowMsaa);
    SETTER("layers", SetLayers);
}

} // namespace velmora
