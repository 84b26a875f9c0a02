#pragma once

#include "engine/scene/Routine.h"
#include "home/camera/ICameraFeature.h"

namespace velmora {

/// Slides and zooms the rail camera to frame a point, and back again.
class AutoFocusFeature : public ICameraFeature {
public:
    void OnInitialize(const Ref<UniversalCameraController>& controller) override { _parent = controller; }
    void OnPause() override {}
    void OnResume() override {}
    void OnUpdate() override {}
    void OnDestroy() override {}
    bool IsAnimating() const override { return _animation.IsRunning(); }
    /// Dropped, without its callback, while an animation runs; at once in landscape, where nothing moves.
    void OnFocus(Vec3 position, float zoomLevel, float duration, const Action<>& onComplete) override;
    void OnDefocus(float duration, const Action<>& onComplete) override;

    /// Short moves take less of the given time: as little as a fifth.
    static float ScaledDuration(float duration, Vec2 dragChange, float zoomChange);

private:
    /// False, without the callback, while an animation runs; false after the callback where nothing may move.
    bool CanAnimate(const Action<>& onComplete) const;
    static Routine DoAnimateToTarget(Ref<UniversalCameraController> controller, Vec3 position, float zoomLevel,
                                     float duration, Action<> onComplete);
    static Routine DoAnimateToDefault(Ref<UniversalCameraController> controller, float duration, Action<> onComplete);

    Ref<UniversalCameraController> _parent;
    Routine _animation;
};

} // namespace velmora
