/*
 * Runs the bundle pack offer from opening to purchase. Present lets a pack onto the presentation
 * stack only if its product has an old price, and Configure looks the product up again because
 * time may pass in between. A tap on buy first settles a pending purchase, and otherwise buys
 * through the platform store or the web according to the pack's kind. Success hands over to the
 * view, which shows the thanks and comes back through Cancel; an error leaves the offer open, and
 * a cancelled purchase closes it.
 */
#include "store/views/BundlePackViewController.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "messages/store/BundlePackMessages.h"
#include "store/BundlePackStoreProduct.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundlePackView.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/views/ViewRoles.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora {

namespace {

constexpr const char* kDialogPath = "app/BundlePacks/BundlePackDialog";
constexpr const char* kArcticSuffix = "_arctic";

/// The product to sell and the old price to show beside it; null when either is missing.
Ptr<StoreProduct> OfferedProduct(const BundlePackMessage& pack) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(pack.productId);
    // The base product carries the old price. Callers rely on this test and read
    // BaseProduct()->PriceString() without another.
    return product && product->BaseProduct() ? product : nullptr;
}

/// A view cannot hide before it has shown, so one that has nothing to show leaves as soon as it is up.
Routine HideOnceShown(Ref<ViewRole> role) {
    // The wait also ends if the role goes away first, so the routine cannot hang on it; that is
    // why the role is tested once more before Hide.
    co_yield WaitUntil([role] { return !role || role->ShowHideHelper()->CurrentState() == ViewState::ViewStateIdle; });
    if (role) {
        role->Hide();
    }
}

} // namespace

// A null pack is accepted here, since the path does not depend on it, and is turned away in
// Present.
BundlePackViewController::BundlePackViewController(Ptr<BundlePackMessage> pack)
    : PresentedViewController(DialogPath()), _pack(std::move(pack)) {}

std::string BundlePackViewController::DialogPath() {
    // For players on the new engine and economy the path becomes
    // "app/BundlePacks/BundlePackDialog_arctic".
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(kDialogPath, kArcticSuffix) : kDialogPath;
}

void BundlePackViewController::Present() {
    if (!_pack) {
        return;
    }
    if (!OfferedProduct(*_pack)) {
        Log::Warning(Concat("BundlePackViewController: no product with an old price for pack ", _pack->bundleId));
        return;
    }
    ViewPresentationManager::Instance().Push(ShowStep());
}

void BundlePackViewController::Configure(const Ref<GameObject>& root) {
    // When the check reports back, the offer may have moved on to another pack, so the answer goes
    // to DismissIfNecessary.
    AppController::CheckPendingPurchases(BindOwning(this, &BundlePackViewController::DismissIfNecessary));
    _bundlePackView = root->GetComponent<BundlePackView>();
    WireBackButton(root, nullptr);
    const Ptr<StoreProduct> product = OfferedProduct(*_pack);
    if (!product || !_bundlePackView) {
        // The store lost the product while the dialog waited its turn. Left on the presentation stack, a dialog that
        // shows nothing would hold back every other one.
        Log::Warning(Concat("BundlePackViewController: no product with an old price for pack ", _pack->bundleId));
        _role->StartCoroutine(HideOnceShown(_role));
        return;
    }
    // The time left may be zero or less even though the timer is allowed; the view then falls back
    // to the label in place of the timer.
    _bundlePackView->Configure(BundlePackConfig{
        .Controller = this,
        .Pack = _pack,
        .TimeLeft = static_cast<int>(TimeLeft(*_pack)),
        .ShouldShowTimer = true,
        .LabelInPlaceOfTimer = _pack->labelInPlaceOfTimer.empty() ? "" : Localize(_pack->labelInPlaceOfTimer),
        .OldPriceText = product->BaseProduct()->PriceString(),
        .NewPriceText = product->PriceString(),
        .Title = product->Title,
        .DisplayedDiscount = _pack->discount,
    });
}

void BundlePackViewController::OnDismissed() {
    // Dropping the view here makes a purchase result that arrives after the dialog has gone skip
    // the thanks sequence, which would need a live view to run on.
    _bundlePackView = nullptr;
}

void BundlePackViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
}

void BundlePackViewController::OnBuyButtonTapped() {
    // This tap starts no new purchase. If the pack is still on offer once the check is done, the
    // dialog stays open and the player can tap again.
    if (App::Store().HasPendingBundlePurchase()) {
        ProcessingViewController::Present();
        AppController::CheckPendingPurchases(BindOwning(this, [this] {
            ProcessingViewController::Dismiss();
            DismissIfNecessary();
        }));
        return;
    }
    const Ptr<StoreProduct> product = App::Store().GetProduct(_pack->productId);
    if (!product) {
        return OnPurchaseError("no product");
    }
    const auto bundle =
        New<BundlePackStoreProduct>(product, StoreManagerWeb::Instance().GetProduct(_pack->WebProductId()));
    const auto success = BindOwning(this, &BundlePackViewController::OnPurchaseSuccess);
    const auto error = BindOwning(this, &BundlePackViewController::OnPurchaseError);
    const auto cancel = BindOwning(this, &BundlePackViewController::OnPurchaseCancel);
    // The flag given to Purchase chooses the web (true) or the platform store (false). A web
    // exclusive pack without a web product cannot be bought either way, so it ends in the error
    // path along with packs of other kinds.
    if (IsStandardPack(_pack)) {
        ProcessingViewController::Present();
        bundle->Purchase(false, success, error, cancel);
    } else if (IsWebstoreExclusive(_pack) && bundle->SupportsWebPurchase()) {
        bundle->Purchase(true, success, error, cancel);
    } else {
        OnPurchaseError("not on sale");
    }
}

// Does not close the offer itself: the view does so through Cancel, after its short wait and the
// thanks dialog. Platform and web purchases are treated alike.
void BundlePackViewController::OnPurchaseSuccess(bool) {
    ProcessingViewController::Dismiss();
    if (_bundlePackView) {
        _bundlePackView->BundlePackPurchased();
    }
}

// The message goes to the log alone; the player sees the general failure notice, and the offer
// stays open for another try.
void BundlePackViewController::OnPurchaseError(std::string message) {
    Log::Info(Concat("BundlePackViewController: the purchase of ", _pack->productId, " failed: ", message));
    ProcessingViewController::Dismiss();
    ShowPurchaseFailure();
}

void BundlePackViewController::OnPurchaseCancel() {
    ProcessingViewController::Dismiss();
    Dismiss();
}

// Differs from Dismiss in checking pending purchases first. No callback is passed, because the
// dialog is closing whatever the check finds.
void BundlePackViewController::Cancel() {
    AppController::CheckPendingPurchases();
    Dismiss();
}

void BundlePackViewController::Dismiss() {
    PresentedViewController::Dismiss();
    _bundlePackView = nullptr;
}

void BundlePackViewController::DismissIfNecessary() {
    const Ptr<BundlePackMessage> current = BundlePackManager::Instance().GetCurrentBundlePack();
    // Compares ids, not pointers, so a reloaded message for the same pack keeps the dialog open.
    // No pack at all counts as a change and closes it.
    if (!current || current->bundleId != _pack->bundleId) {
        Cancel();
    }
}

} // namespace velmora
