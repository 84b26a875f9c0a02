/*
 * Casts the pointer's position into the scene and routes the resulting messages to handler
 * interfaces. ProcessInput, run as a frame system, refreshes the shared pointer record first,
 * since Press, Move, Release and Scroll read it and hand it to the handlers. Press fixes which
 * objects own the press and the drag, Move may pass the drag on, and Release ends both. Raycasts
 * gather hits from the registered raycasters and the canvases into one list, sorted by prominence.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {

namespace {

/// The drag threshold as a part of the screen's shorter side, so that it feels the same at any resolution.
constexpr float kDragThresholdFraction = 1.0f / 64;

Global<EventSystem> eventSystem;

/// The object itself or its nearest ancestor with an enabled handler that `accepts`.
template <class Handler, class Predicate>
GameObject* FindHandler(GameObject* object, Predicate accepts) {
    for (Transform* transform = object ? object->GetTransform() : nullptr; transform;
         transform = transform->Parent().Get()) {
        bool found = false;
        ForEachEnabled<Handler>(*transform, [&](Handler& handler) { found |= accepts(handler); });
        if (found) {
            return transform->GetGameObject();
        }
    }
    return nullptr;
}

template <class Handler>
GameObject* FindHandler(GameObject* object) {
    return FindHandler<Handler>(object, [](const Handler&) { return true; });
}

template <class Handler>
GameObject* FindPointerHandler(GameObject* object) {
    return FindHandler<Handler>(object, [](const Handler& handler) { return handler.TakesPointer(); });
}

/// A handler may destroy its object or throw; neither keeps the pointer from reaching its next state.
template <class Handler, class... Arguments>
void Send(const Ref<GameObject>& object, void (Handler::*message)(Arguments&...), Arguments&... arguments) {
    if (!object) {
        return;
    }
    // The receivers are gathered before the first call, because a handler may add, remove or
    // destroy components of the object being walked.
    std::vector<Ref<Component>> receivers;
    ForEachEnabled<Handler>(*object->GetTransform(),
                            [&](Handler& handler) { receivers.emplace_back(dynamic_cast<Component*>(&handler)); });
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver || !receiver->IsActiveAndEnabled()) {
            continue;
        }
        Guarded([&] { (dynamic_cast<Handler&>(*receiver).*message)(arguments...); });
    }
}

/// Larger is nearer to the player.
auto Prominence(const RaycastResult& hit) {
    // Without a camera the depth is the largest float, which puts overlay canvases ahead of
    // cameras of any lesser depth.
    const float cameraDepth = hit.camera ? hit.camera->depth : std::numeric_limits<float>::max();
    // Tuples compare from left to right, so distance decides only between equal depth, layer and
    // order. Negated, a hit at 3 gives -3 and beats one at 5, which gives -5.
    return std::tuple(cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance);
}

void SendPointerEvents() {
    eventSystem->ProcessInput();
}

} // namespace

FRAME_SYSTEM(Events, SendPointerEvents);

Ref<Camera> PointerEventData::PressEventCamera() const {
    return pressRaycast.camera;
}

EventSystem& EventSystem::Current() {
    return *eventSystem;
}

void EventSystem::RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const Ref<Raycaster>& raycaster : _raycasters) {
        if (raycaster) {
            raycaster->Raycast(event, results);
        }
    }
    RaycastGraphics(event.position, results);
    // The sort must be stable: graphics of one canvas have equal keys, and only their order of
    // arrival tells which is in front.
    std::ranges::stable_sort(results, std::greater(), Prominence);
}

RaycastResult EventSystem::RaycastFirst(Vec2 screenPoint) const {
    PointerEventData event;
    event.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(event, results);
    return results.empty() ? RaycastResult{} : results.front();
}

Ref<GameObject> EventSystem::CurrentSelectedGameObject() const {
    return _selected;
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object) {
    if (_selected.Get() == object.Get()) {
        return;
    }
    const Ref<GameObject> selected = object;
    // The selection changes before OnDeselect is sent, so that a handler asking for it sees the
    // new one. If that handler selects something else, the nested call has dealt with that object
    // and the OnSelect below is skipped.
    Send(std::exchange(_selected, selected), &ISelectHandler::OnDeselect);
    if (_selected == selected) {
        Send(selected, &ISelectHandler::OnSelect);
    }
}

float EventSystem::DragThreshold() const {
    // On a screen of 1920 by 1080 this is 1080 / 64, or 16.875 pixels.
    return static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kDragThresholdFraction;
}

void EventSystem::ProcessInput() {
    const bool down = Input::IsPointerDown();
    const Vec2 wheel = Input::WheelDelta();
    if (!down && !_pressed && wheel == Vec2(0)) {
        return;
    }

    // The delta needs the old position, so it is taken before the position is replaced.
    _pointer.delta = Input::PointerPosition() - _pointer.position;
    _pointer.position = Input::PointerPosition();
    _pointer.currentRaycast = RaycastFirst(_pointer.position);

    if (down) {
        Press();
    } else if (_pressed) {
        Move();
        if (!Input::IsPointerHeld()) {
            Release();
        }
    }
    if (wheel != Vec2(0)) {
        Scroll(wheel);
    }
}

void EventSystem::Press() {
    const Ref<GameObject> hit = _pointer.currentRaycast.gameObject;
    _pressed = true;
    // The previous position may be an old one, as idle frames do not update it, so the first delta
    // could be a jump.
    _pointer.delta = Vec2(0);
    _pointer.pressPosition = _pointer.position;
    _pointer.pressRaycast = _pointer.currentRaycast;
    _pointer.eligibleForClick = true;
    _pointer.pointerPress = FindPointerHandler<IPressHandler>(hit.Get());
    _pointer.pointerDrag = FindPointerHandler<IDragHandler>(hit.Get());

    // Pressing where neither the object nor an ancestor can be selected gives null here, which
    // clears the selection.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit.Get()));
    Send(_pointer.pointerPress, &IPressHandler::OnPointerDown, _pointer);
    Send(_pointer.pointerDrag, &IDragHandler::OnPotentialDrag, _pointer);
}

void EventSystem::Move() {
    if (!_pointer.pointerDrag || _pointer.delta == Vec2(0)) {
        return;
    }
    // The distance is measured from where the press began, so slow movement adds up over frames.
    // The frame that crosses the threshold sends OnBeginDrag and then OnDrag.
    if (!_pointer.dragging && glm::distance(_pointer.position, _pointer.pressPosition) >= DragThreshold()) {
        BeginDrag();
    }
    if (_pointer.dragging) {
        Send(_pointer.pointerDrag, &IDragHandler::OnDrag, _pointer);
    }
}

void EventSystem::BeginDrag() {
    const auto wantsDrag = [this](const IDragHandler& handler) {
        return handler.TakesPointer() && handler.WantsDrag(_pointer);
    };
    if (GameObject* taker = FindHandler<IDragHandler>(_pointer.pointerDrag.Get(), wantsDrag)) {
        _pointer.pointerDrag = taker;
    }
    _pointer.dragging = true;
    Send(_pointer.pointerDrag, &IDragHandler::OnBeginDrag, _pointer);

    // One object that takes both keeps its press, and a release over it can still click.
    if (_pointer.pointerPress == _pointer.pointerDrag) {
        return;
    }
    _pointer.eligibleForClick = false;
    Send(_pointer.pointerPress, &IPressHandler::OnPointerUp, _pointer);
    _pointer.pointerPress = nullptr;
}

void EventSystem::Release() {
    // Looked up before the handlers below run, since OnPointerUp may change the hierarchy and with
    // it the answer.
    const Ref<GameObject> under = FindPointerHandler<IPressHandler>(_pointer.currentRaycast.gameObject.Get());
    Send(_pointer.pointerPress, &IPressHandler::OnPointerUp, _pointer);
    if (_pointer.eligibleForClick && under == _pointer.pointerPress) {
        Send(_pointer.pointerPress, &IPressHandler::OnPointerClick, _pointer);
    }
    if (_pointer.dragging) {
        Send(_pointer.pointerDrag, &IDragHandler::OnEndDrag, _pointer);
    }

    // Cleared last, because the handlers above are handed this record with the press and the drag
    // still in it.
    _pressed = false;
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
}

void EventSystem::Scroll(Vec2 notches) {
    GameObject* receiver = FindHandler<IScrollHandler>(_pointer.currentRaycast.gameObject.Get());
    if (!receiver) {
        return;
    }
    // The wheel is consumed only when an object takes it.
    Input::ConsumeWheel();
    _pointer.scrollDelta = notches;
    Send(receiver, &IScrollHandler::OnScroll, _pointer);
    _pointer.scrollDelta = Vec2(0);
}

} // namespace velmora
