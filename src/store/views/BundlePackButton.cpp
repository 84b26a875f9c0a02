/*
 * Keeps the HUD icon that opens the current bundle pack. Refresh decides whether it shows: it
 * takes the pack from BundlePackManager, looks up its product in the store, and hides the icon
 * when either is missing or the product is not sold. ShowPack then dresses the icon from the
 * stored pack, and the end of its countdown leads back into Refresh.
 */
#include "store/views/BundlePackButton.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "hud/HUDIcons.h"
#include "messages/store/BundlePackMessages.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerCombined.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundlePackViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Where the packs' own pictures lie; a pack that names none keeps the template's present.
constexpr std::string_view kButtonArtFolder = "featureArt/bundlepack/";

/// A web product that its checkout cannot sell is not worth an icon.
bool IsSold(const Ptr<StoreProduct>& product) {
    // The cast gives null for a product that is not a web one, and such a product always passes.
    const Ptr<WebProduct> web = product.As<WebProduct>();
    return !web || web->PurchaseEnabled;
}

} // namespace

// Starts hidden, until a caller refreshes it with true.
void BundlePackButton::Awake() {
    Refresh(false);
}

// Returns whether the icon now shows. A call with false returns before the lookup, so it leaves
// _pack as it was.
bool BundlePackButton::Refresh(bool shouldShow) {
    if (!shouldShow) {
        Hide();
        return false;
    }
    _pack = BundlePackManager::Instance().GetCurrentBundlePack();
    const Ptr<StoreProduct> product = _pack ? App::Store().GetProduct(_pack->productId) : nullptr;
    if (!product || !IsSold(product)) {
        Hide();
        return false;
    }
    GetGameObject()->SetActive(true);
    ShowPack();
    return true;
}

void BundlePackButton::Hide() {
    GetGameObject()->SetActive(false);
}

// Reads _pack unchecked, so it may run only after Refresh has found a pack.
void BundlePackButton::ShowPack() {
    if (!_pack->buttonImage.empty()) {
        LoadSprite(_image ? _image : GetComponent<Image>(), Concat(kButtonArtFolder, _pack->buttonImage));
    }
    const bool standard = IsStandardPack(_pack);
    SetActiveIfNotNull(_saleTimer, standard);
    if (standard) {
        SetObjectActiveIfNotNull(_saleCountdown, true);
        SetActiveIfNotNull(_noTimerLabel, false);
        // Two parts, as the rails' other countdowns: days and hours while days are left, and only then minutes.
        if (_saleCountdown) {
            // At zero the pack is looked up again, so the icon moves on to the next one or hides.
            _saleCountdown->SetupCountdown(TimeLeft(*_pack), &TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString,
                                           nullptr, Bind(this, [this] { Refresh(true); }));
        }
    }
    SetTextIfNotNull(_discountLabel, Localize("BUNDLEPACKS:PERCENT_OFF", _pack->discount));
    SetActiveIfNotNull(_pendingPurchase, App::Store().HasPendingBundlePurchase());
}

void BundlePackButton::OnButtonPressed() {
    // The pack on the icon comes first, so the dialog matches what the player tapped even if the
    // manager has since moved on.
    const Ptr<BundlePackMessage> pack = _pack ? _pack : BundlePackManager::Instance().GetCurrentBundlePack();
    if (!pack) {
        Log::Error("There are no bundle packs.");
        return;
    }
    New<BundlePackViewController>(pack)->Present();
}

bool BundlePackButton::SetTappable(bool tappable) {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->SetEnabled(tappable);
    }
    return true;
}

// At the head of the right rail, under the super rainbow's icon.
CONTRIBUTE(HUDIcons, 2000, "bundle pack", {.templatePath = "app/BundlePacks/BundlePackButton", .headOfRail = true});

DESCRIBE(BundlePackButton) {
    OPTIONAL_FIELD(_image);
    OPTIONAL_FIELD(_saleTimer);
    OPTIONAL_FIELD(_saleCountdown);
    OPTIONAL_FIELD(_noTimerLabel);
    OPTIONAL_FIELD(_discountLabel);
    OPTIONAL_FIELD(_pendingPurchase);
    HANDLER(OnButtonPressed);
}

} // namespace velmora
