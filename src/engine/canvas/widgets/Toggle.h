#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

class ToggleGroup;

/// A control that a click turns on or off.
class Toggle : public Selectable {
    DESCRIBED(Toggle, Selectable)

public:
    Toggle();

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` inside the call, when the state really changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& event) override;

    BoundEvent<bool> onValueChanged;
    /// Raised after a click that changed the state, once `onValueChanged` has been told.
    BoundEvent<> onClick;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void TakeOverGroup(bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    /// Objects that are active in one of the two states only.
    Ref<GameObject> _whenOn;
    Ref<GameObject> _whenOff;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
    DESCRIBED(ToggleGroup, Component)

public:
    /// The toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    /// Whether a click on the toggle that is on turns it off.
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    Ref<Toggle> _active;
};

} // namespace velmora
