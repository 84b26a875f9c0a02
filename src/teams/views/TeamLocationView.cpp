#include "teams/views/TeamLocationView.h"

#include "engine/canvas/widgets/Dropdown.h"
#include "teams/TeamManager.h"

namespace velmora {

void TeamLocationView::Initialize(const std::string& blank, const std::string& selected) {
    _keys.clear();
    std::vector<std::string> names;
    if (!blank.empty()) {
        _keys.emplace_back();
        names.push_back(blank);
    }
    for (const auto& [key, name] : TeamManager::GetSortedTeamLocationList()) {
        _keys.push_back(key);
        names.push_back(name);
    }
    if (_dropdown) {
        _dropdown->SetOptions(std::move(names));
        _dropdown->SetValueWithoutNotify(0);
        _dropdown->onValueChanged.AddListener(Bind(this, &TeamLocationView::OnValueChanged));
    }
    Select(selected);
}

std::string TeamLocationView::SelectedKey() const {
    const int index = _dropdown ? _dropdown->GetValue() : 0;
    return index >= 0 && index < std::ssize(_keys) ? _keys[index] : std::string();
}

void TeamLocationView::Select(const std::string& key) {
    const auto found = std::ranges::find(_keys, key);
    if (found != _keys.end() && _dropdown) {
        _dropdown->SetValue(static_cast<int>(found - _keys.begin()));
    }
}

void TeamLocationView::OnValueChanged(int /*index*/) {
    SelectedLocationChanged.Invoke(SelectedKey());
}

DESCRIBE(TeamLocationView) {
    FIELD(_dropdown);
}

} // namespace velmora
