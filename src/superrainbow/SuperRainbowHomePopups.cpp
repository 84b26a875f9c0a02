#include "core/collections/Contributions.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"

namespace velmora {

namespace {

bool ShowSuperRainbowTutorial() {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    return hud && hud->ShowSuperRainbowFTUEIfNeeded();
}

CONTRIBUTE(HomePopups, 300, "super rainbow", {.stage = HomePopups::Stage::Tutorial, .show = &ShowSuperRainbowTutorial});

} // namespace

} // namespace velmora
