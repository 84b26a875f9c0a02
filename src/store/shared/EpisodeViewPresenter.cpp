#include "store/shared/EpisodeViewPresenter.h"

#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/menu/HomeTabs.h"

namespace velmora {

void EpisodeViewPresenter::ShowEpisodeView() {
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->Buttons().ShowEpisodeView(0, HomeTabs::Named(_tab), false);
    }
}

DESCRIBE(EpisodeViewPresenter) {
    OPTIONAL_FIELD(_tab);
    HANDLER(ShowEpisodeView);
}

} // namespace velmora
