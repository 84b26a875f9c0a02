#pragma once

#include "core/events/VxEvent.h"
#include "engine/scene/Component.h"

namespace velmora {

class Dropdown;

/// A drop-down of the places that a team may be from, regions first and then countries by name, optionally with a
/// blank choice for any place.
class TeamLocationView : public Component {
    DESCRIBED(TeamLocationView, Component)
public:
    /// Raised with the chosen key when the player picks another place.
    VxEvent<std::string> SelectedLocationChanged;

    /// `blank` is the text of a first choice for any place, or empty for none.
    void Initialize(const std::string& blank, const std::string& selected);
    /// The chosen key; empty for the blank choice.
    std::string SelectedKey() const;
    void Select(const std::string& key);

private:
    void OnValueChanged(int index);

    Ref<Dropdown> _dropdown;
    std::vector<std::string> _keys;
};

} // namespace velmora
