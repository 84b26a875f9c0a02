#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"

// The home's popup chain starts the events that are due as the player comes home, so that their icons show.

namespace velmora {

namespace {

// TODO(lte): the first event's introduction, the HUD button's hint and the play hint ("events/lte/LteFTUEView"),
// and the event's popup at most once a day ("events/lte/LTEPopupView").
bool StartDueEvents() {
    LTEManager& manager = LTEManager::Instance();
    if (!manager.ActiveLTE()) {
        if (!manager.StartNextLTERoom()) {
            manager.StartNextDIY();
        }
    }
    return false;
}

} // namespace

CONTRIBUTE(HomePopups, 650, "lte", {.stage = HomePopups::Stage::High, .show = &StartDueEvents});

} // namespace velmora
