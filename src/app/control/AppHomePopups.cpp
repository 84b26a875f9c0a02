/*
 * Registers the sunset, upgrade and social media popups with the home, each as a function that
 * answers whether it has something to show. The first two ask the ApplicationController and answer
 * false while there is none, so the home can go on to its other popups.
 */
#include "app/control/ApplicationController.h"
#include "app/social/SocialMediaManager.h"
#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"

namespace velmora {

namespace {

bool ShowSunsetDialog() {
    return ApplicationController::IsInstantiated() && ApplicationController::Instance().ShowSunsetDialogIfNeeded();
}

bool ShowUpgradeDialog() {
    return ApplicationController::IsInstantiated() && ApplicationController::Instance().ShowUpgradeDialogIfNeeded();
}

bool ShowSocialMedia() {
    return SocialMediaManager::Instance().ShowPopupsIfNeeded();
}

CONTRIBUTE(HomePopups, 1200, "sunset", {.stage = HomePopups::Stage::High, .show = &ShowSunsetDialog});
CONTRIBUTE(HomePopups, 1300, "upgrade", {.stage = HomePopups::Stage::High, .show = &ShowUpgradeDialog});
CONTRIBUTE(HomePopups, 1300, "social media", {.stage = HomePopups::Stage::Low, .show = &ShowSocialMedia});

} // namespace

} // namespace velmora
