#pragma once

#include "engine/canvas/events/PointerEvents.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Turns presses on an object with a collider into messages, each with this component as its argument:
/// OnObjectTapped at the press, OnObjectTapHoldStarted, OnObjectTapHoldDragStarted and OnObjectTapHoldEnded for a hold,
/// and OnObjectTapEnded for a release over the object that was no drag. A receiver describes them as handlers.
class TappableObject : public Component, public IPressHandler, public IDragHandler {
    DESCRIBED(TappableObject, Component)

public:
    /// Put in front of every tappable's message names.
    static void SetTapEventPrefix(std::string prefix);
    /// While set, no tappable sends anything.
    static void SetDisabled(bool disabled);
    static bool Disabled();

    bool IsHolding() const { return _isHolding; }
    void SetIsHolding(bool holding) { _isHolding = holding; }

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnDisable() override;

    int64_t milisecondsBeforeHoldTriggers = 150;
    /// Receives the messages in place of this component's own object.
    Ref<GameObject> listener;
    /// Whether it takes turns with other tappables and observes the shared debounce pause.
    bool shouldDebounce = true;

protected:
    virtual void HandleTapStarted();
    virtual void HandleTapHoldStarted();
    virtual void HandleTapHoldDragStarted();
    virtual void HandleTapHoldEnded();
    virtual void HandleTapEnded();

private:
    Routine WaitForHold();
    bool IsPointerOver(const PointerEventData& event) const;
    void Send(std::string_view message);

    bool _isHolding = false;
};

} // namespace velmora
