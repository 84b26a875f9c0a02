#include "store/shared/EpisodeViewPresenter.h"

#include "home/HomeController.h"
#include "hud/HUDView.h"

namespace velmora {

void EpisodeViewPresenter::ShowEpisodeView() {
    const Ref<HomeController> home = HomeController::Instance();
    if (const Ref<HUDView> hud = home ? home->HUD() : nullptr) {
        hud->ShowEpisodeView(0, _state, false);
    }
}

DESCRIBE(EpisodeViewPresenter) {
    FIELD(_state);
    HANDLER(ShowEpisodeView);
}

} // namespace velmora
