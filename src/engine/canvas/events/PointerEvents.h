#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SortingLayer.h"

namespace velmora {

class Camera;
class GameObject;
class Raycaster;

/// One object under a point of the screen.
struct RaycastResult {
    Ref<GameObject> gameObject;
    /// The raycaster that found it; none for a graphic.
    Ref<Raycaster> module;
    /// The camera through which it is seen; none on an overlay canvas.
    Ref<Camera> camera;
    float distance = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0};
    Vec2 screenPosition{0};
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

/// The state of the pointer. Positions are in screen pixels from the bottom left.
struct PointerEventData {
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel notches; y is positive away from the player.
    Vec2 scrollDelta{0};
    bool dragging = false;
    /// A handler may clear this to keep the press from ending in a click.
    bool eligibleForClick = false;
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    /// The objects that receive this press and this drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;

    Ref<Camera> PressEventCamera() const;
};

/// Implemented by a component that takes presses. A press goes to the front-most object under the pointer, or to
/// its nearest ancestor with an enabled handler, and stays with it until the release.
class IPressHandler : public Interface {
public:
    /// While this is false, presses pass on to the handlers further up.
    virtual bool TakesPointer() const { return true; }
    virtual void OnPointerDown(PointerEventData&) {}
    /// Also sent when another object's drag takes the press over. It comes before the click and the end of a drag.
    virtual void OnPointerUp(PointerEventData&) {}
    /// The press was released over the object that took it.
    virtual void OnPointerClick(PointerEventData&) {}
};

/// Implemented by a component that takes drags, which are routed like presses.
class IDragHandler : public Interface {
public:
    virtual bool TakesPointer() const { return true; }
    /// The pointer went down on the object; a drag may follow.
    virtual void OnPotentialDrag(PointerEventData&) {}
    /// Asked when the pointer has moved far enough. A refused drag is offered to the handlers further up, and comes
    /// back when they refuse it too.
    virtual bool WantsDrag(const PointerEventData&) const { return true; }
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

/// Implemented by a component that takes the mouse wheel.
class IScrollHandler : public Interface {
public:
    virtual void OnScroll(PointerEventData&) = 0;
};

/// Implemented by a component whose object becomes the selected one when it is pressed.
class ISelectHandler : public Interface {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

} // namespace velmora
