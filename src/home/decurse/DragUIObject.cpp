/*
 * Lifts an icon to the main canvas while it is held, moves it with the pointer and puts it back on
 * release. OnPointerDown records the starting parent, sibling index and position, which Restore
 * later needs, before it changes the parent. Each step is then passed on to the listener. Cleanup
 * ends a gesture still under way by sending the missing release and drag end from the last stored
 * event.
 */
#include "home/decurse/DragUIObject.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "ui/views/ViewManager.h"

namespace velmora {

// Gives a point in the space of the current parent, so results from before and after a change of
// parent cannot be compared. Empty when the parent is not a RectTransform.
std::optional<Vec2> DragUIObject::LocalPoint(Vec2 screenPoint) const {
    const Ref<RectTransform> parent = GetTransform()->Parent().As<RectTransform>();
    if (!parent) {
        return std::nullopt;
    }
    const Ref<Camera> camera = _lastPointerEventData ? _lastPointerEventData->PressEventCamera() : Ref<Camera>();
    return RectUtility::ScreenToLocalPoint(*parent, screenPoint, camera);
}

void DragUIObject::Setup(const PointerEventData& event) {
    _lastPointerEventData = event;
    _startingPointerPosition = LocalPoint(event.position).value_or(Vec2(0));
    _startingLocalPosition = Vec2(GetTransform()->LocalPosition());
    _startingSiblingIndex = GetTransform()->SiblingIndex();
    _startingParent = GetTransform()->Parent();
    _wasSetup = true;
}

void DragUIObject::SetPosition(const PointerEventData& event) {
    _lastPointerEventData = event;
    const std::optional<Vec2> point = LocalPoint(event.position);
    if (!point) {
        return;
    }
    // Without centring, the icon keeps its distance from the finger. With an origin of (100, 50),
    // a press at (110, 60), a pointer now at (140, 60) and no offset, it goes to (130, 50); with
    // centring it goes to (140, 60).
    const Vec2 position =
        _shouldCenter ? *point + _positionOffset : _dragOrigin + (*point - _dragPointerOrigin) + _positionOffset;
    GetTransform()->SetLocalPosition(Vec3(position, 0));
}

void DragUIObject::OnPointerDown(PointerEventData& event) {
    Setup(event);
    _lastPointerEventData.reset();
    // Carried above the dialog, the icon keeps its place on the screen as it moves.
    if (const Ref<ViewManager> manager = ViewManager::Main()) {
        GetTransform()->SetParent(manager->GetTransform(), true);
    }
    // The travel is measured in the new parent from here on.
    _lastPointerEventData = event;
    _dragPointerOrigin = LocalPoint(event.position).value_or(Vec2(0));
    _dragOrigin = Vec2(GetTransform()->LocalPosition());
    SetPosition(event);
    _pointerDownHandled = true;
    if (Listener) {
        Listener->OnPointerDown(event);
    }
}

void DragUIObject::OnBeginDrag(PointerEventData& event) {
    _lastPointerEventData = event;
    _dragStartHandled = true;
    if (Listener) {
        Listener->OnUIObjectBeginDrag(event);
    }
}

void DragUIObject::OnDrag(PointerEventData& event) {
    // Drops moves that come before a begin, or after Cleanup has ended the drag, so the restored
    // icon is not pulled away again.
    if (!_dragStartHandled) {
        return;
    }
    SetPosition(event);
    if (Listener) {
        Listener->OnUIObjectDrag(event);
    }
}

void DragUIObject::OnPointerUp(PointerEventData& event) {
    _lastPointerEventData = event;
    _pointerDownHandled = false;
    // The icon is back in place before the listener hears of the release, since the listener may
    // react by closing the dialog.
    Restore();
    if (Listener) {
        Listener->OnPointerUp(event);
    }
}

void DragUIObject::OnEndDrag(PointerEventData& event) {
    _lastPointerEventData = event;
    _dragStartHandled = false;
    if (Listener) {
        Listener->OnUIObjectEndDrag(event);
    }
}

void DragUIObject::Restore() {
    if (!_startingParent) {
        return;
    }
    // The parent comes first, because the sibling index and the local position only have meaning
    // under it.
    GetTransform()->SetParent(_startingParent, false);
    GetTransform()->SetSiblingIndex(_startingSiblingIndex);
    GetTransform()->SetLocalPosition(Vec3(_startingLocalPosition, 0));
}

void DragUIObject::Cleanup(bool fromHandler) {
    if (!_wasSetup) {
        return;
    }
    Restore();
    if (!fromHandler && _lastPointerEventData) {
        // A copy, because the listener gets a reference that it can change, and the stored event
        // should not change with it.
        PointerEventData last = *_lastPointerEventData;
        // The release that never came: the listener may complete the cell from here, and clean up again.
        _wasSetup = false;
        // Each flag is cleared before its call, so neither report is sent twice. A press without a
        // drag sends only the release; a drag sends the release and then the drag end, in the
        // order the listener expects.
        if (std::exchange(_pointerDownHandled, false) && Listener) {
            Listener->OnPointerUp(last);
        }
        if (std::exchange(_dragStartHandled, false) && Listener) {
            Listener->OnUIObjectEndDrag(last);
        }
    }
    _wasSetup = false;
    _lastPointerEventData.reset();
}

DESCRIBE(DragUIObject) {
    OPTIONAL_FIELD(_shouldCenter);
    OPTIONAL_FIELD(_positionOffset);
}

} // namespace velmora
