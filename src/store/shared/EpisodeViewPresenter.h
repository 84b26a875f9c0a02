#pragma once

#include "engine/scene/Component.h"
#include "hud/menu/EpisodeViewState.h"

namespace velmora {

/// A button's way into the list of rooms, open on the tab that its template names.
class EpisodeViewPresenter : public Component {
    DESCRIBED(EpisodeViewPresenter, Component)
public:
    void ShowEpisodeView();

private:
    EpisodeViewState _state = EpisodeViewState::Career;
};

} // namespace velmora
