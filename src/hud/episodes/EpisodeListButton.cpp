#include "hud/episodes/EpisodeListButton.h"

#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"

namespace velmora {

void EpisodeListButton::OnPressed() {
    // With the bottom menu up, the list opens as its career tab does, so that the tab is the one selected.
    const Ref<HUDView> hud = HUDView::AtHome();
    if (const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
        menu && menu->GetGameObject()->ActiveSelf()) {
        menu->OnCareerTapped();
        return;
    }
    EpisodeView::Present(0, EpisodeViewState::Career);
}

DESCRIBE(EpisodeListButton) {
    HANDLER(OnPressed);
}

} // namespace velmora
