/*
 * Finishes purchases that are still pending, one at a time, and thanks the player for each that
 * succeeds. CheckPendingPurchases processes one and passes it to HandlePurchase, whose thanks lead
 * back to CheckPendingPurchases when they are over. The free gifts are checked after each
 * purchase, and directly when none is pending.
 */
#include "app/control/AppController.h"

#include "app/App.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"
#include "store/OrderCredits.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"

namespace velmora {

namespace {

void ShowGemsPurchased(int amount) {
    const auto dialog =
        MessageViewController::Present({.message = Concat(amount), .prefabName = "app/Dialogs/GemsPurchasedDialog"});
    // Dismissing the dialog drives the chain: the next pending purchase is processed only after
    // the player has closed the thanks for this one.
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

// Takes one gift per call. The callback runs whether or not that gift succeeded.
void AppController::CheckPendingFreeGifts(Action<> callback) {
    if (App::Store().PendingFreeGiftsCount() > 0) {
        App::Store().ProcessOnePendingFreeGift([callback](bool, std::string, std::string) { callback.InvokeIfSet(); });
    }
}

void AppController::HandlePurchase(bool success, const std::string& productId, const std::string& /*errorMessage*/,
                                   const std::string& origin) {
    // A failed purchase and an unknown product both end up as null. Nothing is shown for them, and
    // the chain of pending purchases pauses until the next check.
    const Ptr<StoreProduct> product = success ? App::Store().GetProduct(productId) : nullptr;
    if (!product) {
        return;
    }
    // Kinds of product with thanks of their own use them; the others are shown as an amount of
    // gems.
    if (const OrderCredits::Entry* kind = OrderCredits::Of(product->ProductType()); kind && kind->thank) {
        kind->thank(productId, origin, [] { CheckPendingPurchases(); });
        return;
    }
    ShowGemsPurchased(product->Amount());
}

} // namespace velmora
