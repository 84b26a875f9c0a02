#include "hud/episodes/EpisodeListButton.h"

#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"

namespace velmora {

void EpisodeListButton::OnPressed() {
    // With the bottom menu up, the list opens as its career tab does, so that the tab is the one selected.
    if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome(); menu && menu->GetGameObject()->ActiveSelf()) {
        menu->OnCareerTapped();
        return;
    }
    EpisodeView::Present(0, EpisodeViewState::Career);
}

DESCRIBE(EpisodeListButton) {
    HANDLER(OnPressed);
}

} // namespace velmora
