/*
 * Switches a control on and off and lets a group keep one toggle on. Clicks and both setters end
 * in Set, which stores the state, swaps the shown objects, has TakeOverGroup switch off the
 * group's former toggle, and raises the event last.
 */
#include "engine/canvas/widgets/Toggle.h"

namespace velmora {

Toggle::Toggle() {
    UseButtonFeedback();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

Ref<ToggleGroup> Toggle::Group() const {
    return _group;
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    _group = group;
    if (_isOn) {
        TakeOverGroup(true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    const bool mustStayOn = _isOn && _group && !_group->AllowSwitchOff();
    if (!IsInteractable() || mustStayOn) {
        return;
    }
    SetIsOn(!_isOn);
    onClick.Invoke();
}

void Toggle::OnEnable() {
    if (_isOn) {
        // When several toggles of a group start out on, each one enabled silently switches off the
        // one before it.
        TakeOverGroup(false);
    }
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    ShowState();
    if (on) {
        TakeOverGroup(notify);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::TakeOverGroup(bool notify) {
    if (!_group) {
        return;
    }
    const Ref<Toggle> previous = _group->ActiveToggle();
    // Claimed before the former toggle goes off, so listeners to that change already find this one
    // active.
    _group->_active = this;
    if (previous && previous != this) {
        previous->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    // `_active` is not cleared when its toggle goes off or changes group, so both are checked
    // here.
    return _active && _active->IsOn() && _active->Group() == this ? _active : nullptr;
}

DESCRIBE(Toggle) {
    NAMED_PROPERTY("isOn", IsOn, SetIsOnWithoutNotify);
    OPTIONAL_FIELD(_group);
    OPTIONAL_FIELD(_whenOn);
    OPTIONAL_FIELD(_whenOff);
    NAMED_FIELD("onChange", onValueChanged);
}

DESCRIBE(ToggleGroup) {
    OPTIONAL_FIELD(_allowSwitchOff);
}

} // namespace velmora
