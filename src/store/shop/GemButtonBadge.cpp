#include "app/App.h"
#include "core/collections/Contributions.h"
#include "hud/currencies/GemBadges.h"
#include "services/ads/RewardedVideoManager.h"
#include "store/StoreManagerCombined.h"
#include "store/shop/SmartShopCells.h"

// The HUD's gem button tells of the shop's free video of gems and of a purchase of gems still to be credited.

namespace velmora {

namespace {

bool VideoReady() {
    return RewardedVideoManager::Instance().IsReadyForPlacement(SmartCurrencyRewardedVideoView::kPlacementGem);
}

bool PurchasePending() {
    return App::Store().HasPendingGemPurchase();
}

CONTRIBUTE(GemBadges, 100, "shop", {.videoReady = &VideoReady, .purchasePending = &PurchasePending});

} // namespace

} // namespace velmora
