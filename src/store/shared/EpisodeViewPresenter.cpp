/*
 * Opens the list of rooms from a button on the tab named in its template, and does nothing without
 * home HUD buttons.
 */
#include "store/shared/EpisodeViewPresenter.h"

#include "hud/HUDButtons.h"
#include "hud/menu/HomeTabs.h"

namespace velmora {

void EpisodeViewPresenter::ShowEpisodeView() {
    if (HUDButtons* const buttons = HUDButtons::AtHome()) {
        buttons->ShowEpisodeView(0, HomeTabs::Named(_tab), false);
    }
}

DESCRIBE(EpisodeViewPresenter) {
    OPTIONAL_FIELD(_tab);
    HANDLER(ShowEpisodeView);
}

} // namespace velmora
