/*
 * Keeps a canvas object over a target in the world. Late in each frame the target's position goes
 * through the camera to a screen point, and from there to a point on the parent canvas, where the
 * canvas offset is added. Rotation and scale can follow too. The canvas, its event camera and the
 * world camera are kept between frames and looked up again when needed.
 */
#include "ui/behaviours/FollowTransformUIObject.h"

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

Ref<Camera> CameraInCharge() {
    const Ref<Camera> home = Hooks().homeCamera();
    return home ? home : Camera::Main();
}

} // namespace

void FollowTransformUIObject::SetOffset(Vec3 offset) {
    // Unlike a new target, a changed offset updates at once. Without a live target that update
    // counts as a lost target, which by default destroys the object, so set the target first.
    if (std::exchange(_offset, offset) != offset) {
        UpdatePosition();
    }
}

void FollowTransformUIObject::SetWorldSpaceOffset(Vec3 offset) {
    if (std::exchange(_worldSpaceOffset, offset) != offset) {
        UpdatePosition();
    }
}

Ref<Canvas> FollowTransformUIObject::ParentCanvas() const {
    return Canvas::Of(*GetTransform());
}

Ref<Camera> FollowTransformUIObject::MainCamera() {
    // The camera is chosen again only when the kept one is gone.
    if (!_mainCamera) {
        _mainCamera = CameraInCharge();
    }
    return _mainCamera;
}

void FollowTransformUIObject::OnEnable() {
    _canvasKnown = false;
    // UpdatePosition leaves the object where it is while the target is far out of view, so one
    // enabled in that state would otherwise sit at its old place on the screen.
    if (_targetTransform && MainCamera() && IsOutsideSafeScreenBounds(TargetOnScreen())) {
        MoveObjectOffscreen();
    }
}

void FollowTransformUIObject::UpdatePosition() {
    if (!KnownCanvas()) {
        Log::Info("FollowTransformUIObject: Canvas was null, this is bad. Probably due to using this on non-UI object. "
                  "Don't do that.");
        Destroy(GetGameObject());
        return;
    }
    if (!_targetTransform || !_targetTransform->GetGameObject()->ActiveInHierarchy()) {
        // Runs before the destruction, so the callback still finds the object in place.
        targetLostCallback.InvokeIfSet();
        if (_destroyIfTargetLost) {
            Destroy(GetGameObject());
        }
        return;
    }
    // A missing camera does not count as a lost target; the object waits where it is.
    if (!MainCamera()) {
        return;
    }
    const Vec2 targetOnScreen = TargetOnScreen();
    if (IsOutsideSafeScreenBounds(targetOnScreen)) {
        return;
    }
    const std::optional<Vec3> point = CanvasPoint(targetOnScreen);
    if (!point) {
        return;
    }
    GetTransform()->SetPosition(*point + _offset);
    if (followRotation) {
        GetTransform()->SetRotation(_targetTransform->Rotation());
    }
    // Following the target's scale takes precedence over zoom scaling when both are on.
    if (followScale) {
        GetTransform()->SetLocalScale(_targetTransform->LocalScale());
    } else if (changeScaleWhenZoom) {
        GetTransform()->SetLocalScale(Vec3(ZoomScale(targetOnScreen)));
    }
}

void FollowTransformUIObject::MoveObjectOffscreen() {
    // A whole screen left of and below the origin: on 1920 by 1080 the point is (-1920, -1080).
    // The offset is not added.
    if (const std::optional<Vec3> point = CanvasPoint(-Screen::Size())) {
        GetTransform()->SetPosition(*point);
    }
}

bool FollowTransformUIObject::IsOutsideSafeScreenBounds(Vec2 screenPoint) {
    // Clamping changes a point only if it lies outside. At 1920 by 1080, x may run from -1920 to
    // 3840 and y from -1080 to 2160, the limits themselves counting as inside.
    return glm::clamp(screenPoint, -Screen::Size(), 2.f * Screen::Size()) != screenPoint;
}

Vec2 FollowTransformUIObject::TargetOnScreen() {
    return Vec2(MainCamera()->WorldToScreenPoint(_targetTransform->Position() + _worldSpaceOffset));
}

const Ref<Canvas>& FollowTransformUIObject::KnownCanvas() {
    // A null canvas is searched for again on every call, even when the flag is set.
    if (!_canvasKnown || !_canvas) {
        _canvas = ParentCanvas();
        _eventCamera = _canvas ? _canvas->EventCamera() : nullptr;
        _canvasKnown = true;
    }
    return _canvas;
}

std::optional<Vec3> FollowTransformUIObject::CanvasPoint(Vec2 screenPoint) {
    const Ref<Canvas>& canvas = KnownCanvas();
    if (!canvas) {
        return std::nullopt;
    }
    return RectUtility::ScreenToWorldPoint(RectTransform::Of(*canvas), screenPoint, _eventCamera);
}

float FollowTransformUIObject::ZoomScale(Vec2 targetOnScreen) {
    // One unit along the camera's right axis, so the camera's own turning does not shorten the
    // measured length.
    const Vec3 beside = _targetTransform->Position() + MainCamera()->GetTransform()->Right();
    const Vec2 unit = Vec2(MainCamera()->WorldToScreenPoint(beside)) - targetOnScreen;
    // Each axis is divided by its own screen size. A unit spanning 192 of 1920 pixels across gives
    // 0.1, and a base scale of 5 makes that 0.5; a limit of 0.4 would then cap it at 0.4. The
    // limit is an upper bound only.
    const float scale = glm::length(unit / Screen::Size()) * zoomBaseScale;
    return hasZoomLimit ? std::min(scale, zoomLimit) : scale;
}

// The lost-target callback is not described here, so it has to be set from code.
DESCRIBE(FollowTransformUIObject) {
    OPTIONAL_FIELD(_targetTransform);
    FIELD(_offset);
    FIELD(_worldSpaceOffset);
    FIELD(_destroyIfTargetLost);
    FIELD(changeScaleWhenZoom);
    FIELD(zoomBaseScale);
    FIELD(hasZoomLimit);
    FIELD(zoomLimit);
    FIELD(followRotation);
    FIELD(followScale);
}

} // namespace velmora
