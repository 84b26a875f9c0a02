#include "hud/episodes/EpisodeListButton.h"

#include "hud/episodes/EpisodeView.h"

namespace velmora {

// TODO(bottom-menu): the bottom menu's tabs open the list in its place, each on its own tab.
void EpisodeListButton::OnPressed() {
    EpisodeView::Present(0, EpisodeViewState::Career);
}

DESCRIBE(EpisodeListButton) {
    HANDLER(OnPressed);
}

} // namespace velmora
