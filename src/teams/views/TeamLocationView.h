#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class Dropdown;

/// A drop-down of the places that a team may be from, regions first and then countries by name, optionally with a
/// first choice for any place.
class TeamLocationView : public Component {
    DESCRIBED(TeamLocationView, Component)
public:
    /// The key of the choice for any place, which the searches take as every place.
    static constexpr char kAnyLocationKey[] = "-";

    /// Raised with the chosen key when the player picks another place.
    Signal<std::string> SelectedLocationChanged;

    /// Fills the list and selects the last place whose key is `initialLocationKey`, or the first choice.
    void Initialize(bool addBlankOption, const std::string& initialLocationKey);
    /// The chosen key; empty before the list is filled.
    std::string SelectedLocation() const;
    int SelectedIndex() const { return _selectedIndex; }
    /// An index outside the list is ignored.
    void SetSelectedIndex(int index);
    /// The drop-down's choice.
    void SelectionChanged(int index);
    void Select(const std::string& key);

protected:
    void Awake() override;

private:
    Ref<Dropdown> _dropdown;
    std::vector<std::pair<std::string, std::string>> _options;
    int _selectedIndex = 0;
};

} // namespace velmora
