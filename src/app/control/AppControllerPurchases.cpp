#include "app/control/AppController.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "messages/store/BundlePackMessages.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "store/offers/DailyGemPackManager.h"
#include "store/offers/DailyGemPackView.h"
#include "store/offers/NoForcedAdsManager.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"

namespace velmora {

namespace {

void ShowGemsPurchased(int amount) {
    const auto dialog =
        MessageViewController::Present({.message = Concat(amount), .prefabName = "app/Dialogs/GemsPurchasedDialog"});
    dialog->SetPostDismissCallback([] { AppController::CheckPendingPurchases(); });
    AudioController::Instance().PlaySFX("sound/sfx/sfx_item_purchased/sfx_item_purchased.wav");
    HapticsManager::PlayHaptics("item_purchased");
}

} // namespace

void AppController::CheckPendingPurchases(Action<> callback) {
    if (App::Store().PendingPurchasesCount() == 0) {
        return CheckPendingFreeGifts(callback);
    }
    ProcessingViewController::Present();
    App::Store().ProcessOnePendingPurchase([callback](bool success, std::string productId, std::string) {
        ProcessingViewController::Dismiss();
        HandlePurchase(success, productId, "", "checkPendingPurchases");
        CheckPendingFreeGifts(callback);
    });
}

void AppController::CheckPendingFreeGifts(Action<> callback) {
    if (App::Store().PendingFreeGiftsCount() > 0) {
        App::Store().ProcessOnePendingFreeGift([callback](bool, std::string, std::string) { callback.InvokeIfSet(); });
    }
}

void AppController::HandlePurchase(bool success, const std::string& productId, const std::string& /*errorMessage*/,
                                   const std::string& origin) {
    const Ptr<StoreProduct> product = success ? App::Store().GetProduct(productId) : nullptr;
    if (!product) {
        return;
    }
    if (product->IsBundle()) {
        const Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(productId);
        if (pack) {
            New<BundlePackPurchasedViewController>(pack, [] { CheckPendingPurchases(); }, false)->Present();
            return;
        }
        return CheckPendingPurchases();
    }
    if (product->IsDailyGemPack()) {
        if (const Ptr<UserDailyGemPackMessage> record = DailyGemPackManager::Instance().GetUserDailyGemPack()) {
            DailyGemPackView::Present(record, true);
            return;
        }
        return CheckPendingPurchases();
    }
    if (product->IsNoForcedAds()) {
        if (!NoForcedAdsManager::Instance().HandlePurchase(productId, origin, [] { CheckPendingPurchases(); })) {
            CheckPendingPurchases();
        }
        return;
    }
    if (product->IsChainRewards()) {
        // The credit has already marked the node bought; an open chain shows it.
        ChainRewardsManager::Instance().PurchaseCompleted();
        return CheckPendingPurchases();
    }
    // TODO(store): the thanks for a piggy bank and a season pass; until their views are built they show nothing, and
    // never a dialog of no gems.
    if (product->IsPiggyBank() || product->IsSeasonPass()) {
        return CheckPendingPurchases();
    }
    ShowGemsPurchased(product->Amount());
}

} // namespace velmora
