#pragma once

#include "engine/canvas/events/PointerEvents.h"

namespace velmora {

/// Turns the primary pointer into presses, clicks, drags and scrolls on the objects under it, once a frame before
/// the updates. There is always exactly one, and every canvas takes part without further components.
class EventSystem {
public:
    static EventSystem& Current();

    /// Replaces `results` with everything under the event's position, front-most first.
    void RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) const;
    /// The front-most object at a screen point; its object is absent when there is none.
    RaycastResult RaycastFirst(Vec2 screenPoint) const;

    Ref<GameObject> CurrentSelectedGameObject() const;
    void SetSelectedGameObject(const Ref<GameObject>& object);

    /// How many pixels a press must move to become a drag.
    float DragThreshold() const;
    const PointerEventData& Pointer() const { return _pointer; }

    void ProcessInput();

private:
    friend class Raycaster;

    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void Scroll(Vec2 notches);

    PointerEventData _pointer;
    bool _pressed = false;
    Ref<GameObject> _selected;
    std::vector<Ref<Raycaster>> _raycasters;
};

} // namespace velmora
