#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// A button's way into the list of rooms, open on the tab that its template names.
class EpisodeViewPresenter : public Component {
    DESCRIBED(EpisodeViewPresenter, Component)
public:
    void ShowEpisodeView();

private:
    /// The tab's name (`HomeTabs::Named`); empty for the career's.
    std::string _tab;
};

} // namespace velmora
