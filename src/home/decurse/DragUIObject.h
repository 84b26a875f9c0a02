#pragma once

#include "engine/scene/Component.h"
#include "home/decurse/ICursedObject.h"

namespace velmora {

/// An icon that the finger picks up and carries over the screen. While it is held it draws above everything, under
/// the main canvas; let go, it is back where it started. Its listener hears each step of the gesture.
class DragUIObject : public Component, public IPressHandler, public IDragHandler {
    DESCRIBED(DragUIObject, Component)

public:
    Ref<IDragUIObjectListener> Listener;
    bool ShouldCenter() const { return _shouldCenter; }
    void SetShouldCenter(bool center) { _shouldCenter = center; }
    Vec2 PositionOffset() const { return _positionOffset; }
    void SetPositionOffset(Vec2 offset) { _positionOffset = offset; }
    bool PointerDown() const { return _pointerDownHandled; }
    bool Dragging() const { return _dragStartHandled; }

    void Setup(const PointerEventData& event);
    /// Puts the icon back. Unless the icon's own release calls it, a press or drag still under way ends as a release
    /// at the last point would, so a clean-up over the target still buys.
    void Cleanup(bool fromHandler);
    void SetPosition(const PointerEventData& event);

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

private:
    void Restore();
    std::optional<Vec2> LocalPoint(Vec2 screenPoint) const;

    bool _shouldCenter = false;
    Vec2 _positionOffset{0};
    Vec2 _startingLocalPosition{0};
    Vec2 _startingPointerPosition{0};
    /// Where the icon and the finger were when it was lifted above the dialog, in its new parent.
    Vec2 _dragOrigin{0};
    Vec2 _dragPointerOrigin{0};
    int _startingSiblingIndex = 0;
    Ref<Transform> _startingParent;
    bool _pointerDownHandled = false;
    bool _dragStartHandled = false;
    std::optional<PointerEventData> _lastPointerEventData;
    bool _wasSetup = false;
};

} // namespace velmora
