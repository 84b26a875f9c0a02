/*
 * Moves the universal camera's drag and zoom smoothly to look at a point, or back to its default
 * zoom. Both directions share one path: a check that a move may start, a coroutine that pauses the
 * controller and works out start and end values, an eased run over the frames, and a landing that
 * sets the exact end, resumes the controller and calls back. Pausing and landing belong together,
 * since the landing is what gives control back.
 */
#include "home/camera/AutoFocusFeature.h"

#include "home/camera/UniversalCameraController.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {

namespace {

constexpr float kShortestShare = 0.2f;
constexpr float kDragWeight = 1.5f;
constexpr float kZoomWeight = 5;
constexpr int kSearchPasses = 10;

/// Eases the controls from where they are to where they should be, a step a frame.
struct ControlsTween {
    Vec2 startDrag;
    Vec2 endDrag;
    float startZoom = 0;
    float endZoom = 0;

    void Apply(UniversalCameraController& controller, float eased) const {
        const Vec2 drag = startDrag + (endDrag - startDrag) * eased;
        controller.SetDragOffsetX(drag.x);
        controller.SetDragOffsetY(drag.y);
        controller.SetZoomLevel(startZoom + (endZoom - startZoom) * eased);
        // The setters come first and this follows once, so the camera moves with drag and zoom of
        // the same step.
        controller.UpdateCamera(false);
    }
};

Routine Animate(Ref<UniversalCameraController> controller, ControlsTween tween, float duration) {
    const Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    float lerp = 0;
    // A duration of zero or less skips the loop, which also keeps the division below from meeting
    // zero; the landing then jumps straight to the end.
    while (duration > 0 && lerp < 1) {
        lerp += Time::DeltaTime() / duration;
        RenderSystem::Instance().RestartAutoPause();
        // The last step can carry `lerp` past 1, as 0.95 plus 0.1 does, so the eased value is
        // clamped.
        tween.Apply(*controller, Clamp01(curve.Evaluate(lerp)));
        co_yield NextFrame();
    }
}

// Control is given back before the callback runs, so the callback finds the controller resumed and
// the camera at its exact end.
void Land(const Ref<UniversalCameraController>& controller, const ControlsTween& tween, const Action<>& onComplete) {
    tween.Apply(*controller, 1);
    controller->Resume();
    if (onComplete) {
        onComplete();
    }
}

} // namespace

// Short moves take less time, within a fifth and the whole of the duration. A drag of 0.2 and a
// zoom change of 0.06 give 1.5 * 0.2 + 5 * 0.06 = 0.6 of it; a zoom change of 0.2 alone already
// takes it all.
float AutoFocusFeature::ScaledDuration(float duration, Vec2 dragChange, float zoomChange) {
    const float share = kDragWeight * glm::length(dragChange) + kZoomWeight * std::abs(zoomChange);
    return duration * std::clamp(share, kShortestShare, 1.0f);
}

// More than a question, as it may run the callback. While a move runs, the new request is dropped
// and its callback is not called; when no move is possible here, the callback runs at once so that
// its caller can go on.
bool AutoFocusFeature::CanAnimate(const Action<>& onComplete) const {
    if (IsAnimating()) {
        return false;
    }
    if (!UniversalCameraController::IsPortraitReady() || !_parent) {
        if (onComplete) {
            onComplete();
        }
        return false;
    }
    return true;
}

void AutoFocusFeature::OnFocus(Vec3 position, float zoomLevel, float duration, const Action<>& onComplete) {
    if (CanAnimate(onComplete)) {
        _animation = _parent->StartCoroutine(DoAnimateToTarget(_parent, position, zoomLevel, duration, onComplete));
    }
}

void AutoFocusFeature::OnDefocus(float duration, const Action<>& onComplete) {
    if (CanAnimate(onComplete)) {
        _animation = _parent->StartCoroutine(DoAnimateToDefault(_parent, duration, onComplete));
    }
}

// The controller and the callback are taken by value because the coroutine outlives the call that
// starts it, and references could dangle between frames.
Routine AutoFocusFeature::DoAnimateToTarget(Ref<UniversalCameraController> controller, Vec3 position, float zoomLevel,
                                            float duration, Action<> onComplete) {
    controller->Pause();
    ControlsTween tween;
    tween.startDrag = {controller->DragOffsetX(), controller->DragOffsetY()};
    // The offsets are sought for the zoom that the move ends at, not the present one, so that the
    // point is in view on arrival.
    tween.endDrag = controller->FindDragOffsetsToLookAt(position, zoomLevel, kSearchPasses);
    tween.startZoom = controller->ZoomLevel();
    tween.endZoom = zoomLevel;
    const float scaled = ScaledDuration(duration, tween.startDrag - tween.endDrag, tween.startZoom - zoomLevel);
    co_yield Animate(controller, tween, scaled);
    Land(controller, tween, onComplete);
}

Routine AutoFocusFeature::DoAnimateToDefault(Ref<UniversalCameraController> controller, float duration,
                                             Action<> onComplete) {
    controller->Pause();
    ControlsTween tween;
    tween.startZoom = controller->ZoomLevel();
    tween.startDrag = {controller->DragOffsetX(), controller->DragOffsetY()};
    // In portrait the player's drag is kept and only the zoom goes back to 0; otherwise the drag
    // returns to zero as well.
    tween.endDrag = UniversalCameraController::IsPortraitReady() ? tween.startDrag : Vec2();
    tween.endZoom = 0;
    // The duration is used as given here, without the scaling that a focus gets.
    co_yield Animate(controller, tween, duration);
    Land(controller, tween, onComplete);
}

} // namespace velmora
