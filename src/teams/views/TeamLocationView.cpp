/*
 * Keeps a list of location keys and names in step with a drop-down. Initialize has to run first,
 * since the list is empty until then. Picks by the player, by index and by key all end in
 * SetSelectedIndex, which alone stores the index and raises the signal.
 */
#include "teams/views/TeamLocationView.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "teams/TeamManager.h"

namespace velmora {

void TeamLocationView::Awake() {
    if (_dropdown) {
        _dropdown->onValueChanged.AddListener(Bind(this, &TeamLocationView::SelectionChanged));
    }
}

void TeamLocationView::Initialize(bool addBlankOption, const std::string& initialLocationKey) {
    _options = TeamManager::GetSortedTeamLocationList();
    if (addBlankOption) {
        // The extra choice takes index 0 and moves the places up by one, so the first place is
        // then at 1.
        _options.insert(_options.begin(), {kAnyLocationKey, Localize("TEAM_JOIN_TEAM:SEARCH_ANY_LOCATION")});
    }
    int initial = 0;
    // Runs on after a match, so the last of several equal keys wins; a key that isn't found leaves
    // 0.
    for (int index = 0; index < std::ssize(_options); ++index) {
        if (_options[index].first == initialLocationKey) {
            initial = index;
        }
    }
    if (_dropdown) {
        std::vector<std::string> names;
        names.reserve(_options.size());
        for (const auto& [key, name] : _options) {
            names.push_back(name);
        }
        _dropdown->SetOptions(std::move(names));
        // Set after the options, as the index refers to the new list, and without notice so that
        // SelectionChanged isn't called from here.
        _dropdown->SetValueWithoutNotify(initial);
    }
    SetSelectedIndex(initial);
}

std::string TeamLocationView::SelectedLocation() const {
    // In an empty list index 0 is already out of range, which gives the empty string.
    return _selectedIndex < std::ssize(_options) ? _options[_selectedIndex].first : std::string();
}

void TeamLocationView::SetSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(_options)) {
        return;
    }
    const int previous = _selectedIndex;
    _selectedIndex = index;
    if (_dropdown && _dropdown->GetValue() != index) {
        _dropdown->SetValueWithoutNotify(index);
    }
    // Compares indices, not keys. Choosing the current index again is silent, so a repeated call
    // for one pick raises the signal once.
    if (index != previous) {
        SelectedLocationChanged.Invoke(_options[index].first);
    }
}

void TeamLocationView::SelectionChanged(int index) {
    SetSelectedIndex(index);
}

// An unknown key leaves the selection alone. Of equal keys this takes the first, unlike
// Initialize.
void TeamLocationView::Select(const std::string& key) {
    const auto found = std::ranges::find(_options, key, &std::pair<std::string, std::string>::first);
    if (found != _options.end()) {
        SetSelectedIndex(static_cast<int>(found - _options.begin()));
    }
}

DESCRIBE(TeamLocationView) {
    FIELD(_dropdown);
    HANDLER(SelectionChanged);
}

} // namespace velmora
