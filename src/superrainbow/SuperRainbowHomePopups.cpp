/*
 * Registers the tutorial with the home's popups; its show step answers false without a home HUD,
 * and otherwise passes on what ShowIfNeeded answers.
 */
#include "core/collections/Contributions.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "superrainbow/SuperRainbowTutorial.h"

namespace velmora {

namespace {

bool ShowSuperRainbowTutorial() {
    const Ref<HUDView> hud = HUDView::AtHome();
    return hud && SuperRainbowTutorial::ShowIfNeeded(*hud);
}

CONTRIBUTE(HomePopups, 300, "super rainbow",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowSuperRainbowTutorial, .dialogs = 2});

} // namespace

} // namespace velmora
