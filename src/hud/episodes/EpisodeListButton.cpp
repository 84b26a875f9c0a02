#include "hud/episodes/EpisodeListButton.h"

#include "hud/episodes/EpisodeView.h"

namespace velmora {

void EpisodeListButton::OnPressed() {
    EpisodeView::Present(0, EpisodeViewState::Career);
}

DESCRIBE(EpisodeListButton) {
    HANDLER(OnPressed);
}

} // namespace velmora
