/*
 * Registers three popups for the home screen, each at the High stage with a function that forwards
 * to a manager and returns its answer. Whether there is anything to show is decided by the
 * managers; no condition is tested here.
 */
#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"
#include "store/StoreManagerWeb.h"
#include "store/bundles/BundlePackManager.h"

namespace velmora {

namespace {

bool ShowWebstoreFreeGift() {
    return StoreManagerWeb::Instance().ShowWebstoreFreeGiftPopupIfNeeded();
}

bool ShowGrantedGift() {
    return StoreManagerWeb::Instance().ShowGrantedGiftIfNeeded();
}

bool ShowBundlePack() {
    return BundlePackManager::Instance().ShowPopupIfNeeded();
}

CONTRIBUTE(HomePopups, 790, "web store gift granted",
           {.stage = HomePopups::Stage::High, .show = &ShowGrantedGift, .followsThePlayer = true});
CONTRIBUTE(HomePopups, 800, "web store gift", {.stage = HomePopups::Stage::High, .show = &ShowWebstoreFreeGift});
CONTRIBUTE(HomePopups, 2100, "bundle pack", {.stage = HomePopups::Stage::High, .show = &ShowBundlePack});

} // namespace

} // namespace velmora
