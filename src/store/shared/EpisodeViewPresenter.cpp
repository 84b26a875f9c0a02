#include "store/shared/EpisodeViewPresenter.h"

#include "hud/HUDView.h"

namespace velmora {

void EpisodeViewPresenter::ShowEpisodeView() {
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->ShowEpisodeView(0, _state, false);
    }
}

DESCRIBE(EpisodeViewPresenter) {
    FIELD(_state);
    HANDLER(ShowEpisodeView);
}

} // namespace velmora
