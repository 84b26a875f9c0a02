#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Camera;
class Canvas;

/// Pins its canvas object over an object of the world. It stays put while that is more than a screen out of view.
class FollowTransformUIObject : public Component {
    DESCRIBED(FollowTransformUIObject, Component)
public:
    Ref<Transform> TargetTransform() const { return _targetTransform; }
    void SetTargetTransform(const Ref<Transform>& target) { _targetTransform = target; }
    /// Added on the canvas, in world units. Changing either offset moves the object at once.
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset);
    /// Added to the target's position.
    Vec3 WorldSpaceOffset() const { return _worldSpaceOffset; }
    void SetWorldSpaceOffset(Vec3 offset);
    /// A target is lost when it is gone or inactive.
    bool DestroyIfTargetLost() const { return _destroyIfTargetLost; }
    void SetDestroyIfTargetLost(bool destroy) { _destroyIfTargetLost = destroy; }

    Ref<Canvas> ParentCanvas() const;
    /// The home's camera at home, otherwise the main one.
    Ref<Camera> MainCamera();
    void UpdatePosition();
    void MoveObjectOffscreen();
    static bool IsOutsideSafeScreenBounds(Vec2 screenPoint);

    /// The scale becomes the share of the screen that one unit at the target covers, times `zoomBaseScale`.
    bool changeScaleWhenZoom = false;
    float zoomBaseScale = 0;
    bool hasZoomLimit = false;
    float zoomLimit = 0;
    bool followRotation = false;
    bool followScale = false;
    /// Called in every frame that the target is lost.
    Action<> targetLostCallback;

private:
    void OnEnable() override;
    void OnTransformParentChanged() override { _canvasKnown = false; }
    void LateUpdate() override { UpdatePosition(); }
    Vec2 TargetOnScreen();
    /// The canvas and the camera that it takes points with, looked up again after the object has moved elsewhere.
    const Ref<Canvas>& KnownCanvas();
    std::optional<Vec3> CanvasPoint(Vec2 screenPoint);
    float ZoomScale(Vec2 targetOnScreen);

    Ref<Canvas> _canvas;
    Ref<Camera> _eventCamera;
    bool _canvasKnown = false;
    Ref<Transform> _targetTransform;
    Vec3 _offset{0};
    Vec3 _worldSpaceOffset{0};
    bool _destroyIfTargetLost = true;
    Ref<Camera> _mainCamera;
};

} // namespace velmora
