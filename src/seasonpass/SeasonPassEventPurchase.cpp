/*
 * Maps a season's three pass products to purchase types and back, decides whether a pass may be
 * bought, runs the store purchase and records a bought pass. Purchase either refuses at once or
 * puts up the processing dialog, then drains one pending order or starts a new one through the app
 * or web product. From then on results go through Outcome, which takes the dialog down before the
 * caller hears anything. Recording is a separate step: HandlePurchase runs when the store credits
 * an order, and Purchase only leaves the origin on the manager for it.
 */
#include "app/backend/Tracker.h"
#include "app/backend/WebstoreClient.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "store/PurchaseHandler.h"
#include "store/SeasonPassStoreProduct.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "ui/dialogs/ProcessingViewController.h"

namespace velmora::SeasonPassEvent {

namespace {

constexpr const char* kProcessingDialog = "events/seasonpass/SeasonPassProcessingViewDialog";
constexpr std::string_view kWebSuffix = "_web";

using Flow = WebstoreClient::StorePurchaseFlow;

// PurchaseRefusal turns a miss here into "unknown product", which in turn makes Purchase fetch the
// catalog.
bool Known(const std::string& productId) {
    return StoreManagerCombined::Instance().GetProduct(productId) != nullptr;
}

// Empty when the store has no such product, so callers must rule out the empty string before
// comparing; otherwise two unknown products would look alike.
std::string WebstoreIdOf(const std::string& productId) {
    const Ptr<StoreProduct> product = StoreManagerCombined::Instance().GetProduct(productId);
    return product ? product->WebstoreProductId : std::string();
}

/// What a purchase's callbacks are told, once the busy dialog is gone.
struct Outcome {
    // The pass asked for. Failing and cancelling report this one, while success reports the
    // recorded pass, which can differ when a pending order is drained.
    PurchaseType requested;
    Action<PurchaseType> succeeded;
    Action<PurchaseType> failed;
    Action<PurchaseType> cancelled;

    void Succeed(PurchaseType recorded) const {
        ProcessingViewController::Dismiss();
        succeeded.InvokeIfSet(recorded);
    }
    void Fail() const {
        ProcessingViewController::Dismiss();
        failed.InvokeIfSet(requested);
    }
    void Cancel() const {
        ProcessingViewController::Dismiss();
        cancelled.InvokeIfSet(requested);
    }
};

/// The store credits the order, and the pass with it, before it answers; a purchase whose pass could not be recorded
/// stays pending and is answered as an error.
void Buy(const Ptr<SeasonPassStoreProduct>& product, bool web, const Outcome& outcome) {
    // Without a web product a web request falls back to the app product. That one is dereferenced
    // unchecked, so the product must have been built from a non-null store product, as Purchase
    // makes sure.
    StoreProduct& bought = web && product->webProduct() ? *product->webProduct() : *product->storeProduct();
    // A cancel can arrive as an error message or through the third callback, and both are answered
    // as a cancel so that only other errors count as failures. The outcome is captured by value
    // because the store may answer after Purchase has returned.
    bought.Purchase(
        [outcome] { outcome.Succeed(outcome.requested); },
        [outcome](std::string message) { PurchaseMessages::IsCancel(message) ? outcome.Cancel() : outcome.Fail(); },
        [outcome] { outcome.Cancel(); });
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

// Other types give an empty id, which callers must not take for a match.
std::string GetProductIdForPurchaseType(const SeasonPassEventMessage& event, PurchaseType purchaseType) {
    switch (purchaseType) {
    case PurchaseType::Premium: return event.premiumProductId;
    case PurchaseType::Deluxe: return event.deluxeProductId;
    case PurchaseType::Upgrade: return event.deluxeUpgradeProductId;
    default: return {};
    }
}

// Tries the id as it stands against the three products, then reads an id ending in "_web" as a
// webstore id with that suffix. For example, "abc_web" is cut to "abc" and compared with the
// webstore id of each product. The whole id is tried first, so a product id that itself ends in
// "_web" still matches.
PurchaseType GetPurchaseTypeForProductId(const SeasonPassEventMessage& event, const std::string& productId) {
    constexpr PurchaseType kTypes[] = {PurchaseType::Premium, PurchaseType::Deluxe, PurchaseType::Upgrade};
    for (const PurchaseType type : kTypes) {
        // If the event leaves a product id empty, an empty productId would otherwise match it and
        // be reported as that pass.
        if (!productId.empty() && productId == GetProductIdForPurchaseType(event, type)) {
            return type;
        }
    }
    if (!productId.ends_with(kWebSuffix)) {
        return PurchaseType::None;
    }
    const std::string webstoreId = productId.substr(0, productId.size() - kWebSuffix.size());
    for (const PurchaseType type : kTypes) {
        const std::string known = WebstoreIdOf(GetProductIdForPurchaseType(event, type));
        // A productId of just "_web" is cut to an empty string, which would otherwise equal the
        // empty result for a product the store does not know.
        if (!known.empty() && known == webstoreId) {
            return type;
        }
    }
    return PurchaseType::None;
}

// Adds a second route for an id that the store knows but the event does not list: a product with
// webstore id "abc" is looked up again as "abc_web". Two store products sharing one webstore id
// therefore resolve to the same pass.
PurchaseType GetPurchaseTypeForBoughtProduct(const SeasonPassEventMessage& event, const std::string& productId) {
    const PurchaseType type = GetPurchaseTypeForProductId(event, productId);
    const std::string webstoreId = WebstoreIdOf(productId);
    if (type != PurchaseType::None || webstoreId.empty()) {
        return type;
    }
    return GetPurchaseTypeForProductId(event, webstoreId + std::string(kWebSuffix));
}

// Tells only whether the store knows the product, as do the two checks below. The state of the
// season and earlier purchases are weighed in PurchaseRefusal.
bool PremiumCanBePurchased(const SeasonPassEventMessage& event) {
    return Known(event.premiumProductId);
}

bool DeluxeCanBePurchased(const SeasonPassEventMessage& event) {
    return Known(event.deluxeProductId);
}

bool DeluxeUpgradeCanBePurchased(const SeasonPassEventMessage& event) {
    return Known(event.deluxeUpgradeProductId);
}

// Gives the reason against buying, or nullopt when the purchase may go ahead. The text is more
// than a log message: Purchase compares it with "unknown product", so that wording must stay the
// same in both places.
std::optional<std::string> PurchaseRefusal(SeasonPassEventMessage& event, PurchaseType purchaseType) {
    if (!UserEvent(event) || !IsActive(event)) {
        return "no running season";
    }
    const bool premium = PremiumPurchased(event);
    const bool deluxe = DeluxePurchased(event);
    switch (purchaseType) {
    case PurchaseType::Premium:
        if (premium || deluxe) {
            return "a pass is bought";
        }
        return PremiumCanBePurchased(event) ? std::nullopt : std::optional<std::string>("unknown product");
    case PurchaseType::Deluxe:
        // The season kind is asked again inside, so a season that is not deluxe is named as the
        // reason even when the player also owns a pass.
        if (!IsDeluxe(event) || premium || deluxe) {
            return !IsDeluxe(event) ? "not a deluxe season" : "a pass is bought";
        }
        return DeluxeCanBePurchased(event) ? std::nullopt : std::optional<std::string>("unknown product");
    case PurchaseType::Upgrade:
        // Only a player with premium and without deluxe gets through; owning nothing and owning
        // deluxe already are both answered with "only premium upgrades".
        if (!IsDeluxe(event) || !premium || deluxe) {
            return !IsDeluxe(event) ? "not a deluxe season" : "only premium upgrades";
        }
        return DeluxeUpgradeCanBePurchased(event) ? std::nullopt : std::optional<std::string>("unknown product");
    default: return "no such pass";
    }
}

// Until the dialog is presented, failures call errorCallback directly. After that each exit must
// go through outcome, or the dialog would stay on screen.
void Purchase(const Ptr<SeasonPassEventMessage>& event, PurchaseType purchaseType, bool directWeb,
              const std::string& origin, Action<PurchaseType> successCallback, Action<PurchaseType> errorCallback,
              Action<PurchaseType> cancelCallback) {
    const Outcome outcome{purchaseType, successCallback, errorCallback, cancelCallback};
    if (!event) {
        return errorCallback.InvokeIfSet(purchaseType);
    }
    if (const std::optional<std::string> refusal = PurchaseRefusal(*event, purchaseType)) {
        Log::Info("[SeasonPass] Not bought: {0}", *refusal);
        // This attempt still fails, but the fetch gives a later one the chance to find the
        // product.
        if (*refusal == "unknown product") {
            StoreManagerCombined::Instance().Fetch();
        }
        return errorCallback.InvokeIfSet(purchaseType);
    }
    // Set before any call to the store, because CreditSeasonPass reads it from the manager while
    // crediting the order and is not handed the origin itself.
    SeasonPassManager::Instance().purchaseOrigin = origin;
    ProcessingViewController::Present(kProcessingDialog);
    StoreManagerCombined& stores = StoreManagerCombined::Instance();
    // A pending order takes the place of the new purchase, so the requested pass is not ordered in
    // this call. Asking for Deluxe while a Premium order waits ends in success with Premium.
    if (stores.HasPendingSeasonPassPurchase()) {
        // The pending order is credited by the store as it is drained; its callbacks hear the pass that was recorded.
        stores.ProcessOnePendingPurchase([event, outcome](bool success, std::string productId, std::string) {
            const PurchaseType recorded = GetPurchaseTypeForBoughtProduct(*event, productId);
            // An order that succeeded but matches no pass of this event is answered as a failure.
            success&& recorded != PurchaseType::None ? outcome.Succeed(recorded) : outcome.Fail();
        });
        return;
    }
    const std::string productId = GetProductIdForPurchaseType(*event, purchaseType);
    const Ptr<StoreProduct> storeProduct = stores.GetProduct(productId);
    if (!storeProduct) {
        return outcome.Fail();
    }
    const Ptr<WebProduct> webProduct = StoreManagerWeb::Instance().GetProduct(storeProduct->WebstoreProductId);
    Log::Info("[SeasonPass] Web product: {0}", productId);
    const auto product = New<SeasonPassStoreProduct>(storeProduct, webProduct);
    const Flow flow = WebstoreClient::Instance().PurchaseFlow();
    // A direct web request fails outright when the product or the flow does not allow it, and does
    // not fall back to the app store.
    if (directWeb) {
        if (!product->SupportsWebPurchase() || flow != Flow::TwoButtons) {
            return outcome.Fail();
        }
        return Buy(product, true, outcome);
    }
    // In this flow nothing is bought until the dialog calls back with the player's choice between
    // the app product and the web product.
    if (product->SupportsWebPurchase() && flow == Flow::Intercept) {
        WebStorePurchaseDialogView::Present(
            storeProduct, webProduct, [product, outcome] { Buy(product, false, outcome); },
            [product, outcome] { Buy(product, true, outcome); }, [outcome] { outcome.Cancel(); });
        return;
    }
    Buy(product, false, outcome);
}

// Returns false with the record unchanged when there is no record, the type is unknown, or a
// deluxe type meets a season that is not deluxe; CreditSeasonPass then refuses the order. Call it
// once per order, since each success adds to the lifetime counts.
bool HandlePurchase(SeasonPassEventMessage& event, PurchaseType purchaseType, const std::string& origin) {
    const Ptr<UserSeasonPassEventMessage> record = UserEvent(event);
    if (!record) {
        return false;
    }
    switch (purchaseType) {
    case PurchaseType::Premium:
        record->premiumPurchased = true;
        ++record->lifetimePremiumPurchases;
        break;
    // Bought outright, deluxe raises both lifetime counts, while an upgrade raises the deluxe
    // count alone because its premium was counted earlier. Premium followed by Upgrade thus adds 1
    // and 1, the same as one Deluxe. The premium flag is left as it was.
    case PurchaseType::Deluxe:
        if (!IsDeluxe(event)) {
            return false;
        }
        record->deluxePurchased = true;
        ++record->lifetimePremiumPurchases;
        ++record->lifetimeDeluxePurchases;
        break;
    case PurchaseType::Upgrade:
        if (!IsDeluxe(event)) {
            return false;
        }
        record->deluxePurchased = true;
        ++record->lifetimeDeluxePurchases;
        break;
    default: return false;
    }
    // The flags are read after the change above, so they already include this purchase. The
    // arguments go by position, and the empty strings keep the later ones in their places.
    Locate<Tracker>().AddClientEvent(
        "seasonPassPurchased",
        ClientEventData(AppConfig::VERSION(), event.id, record->points, origin, "", "", "", "", "", "",
                        Flag(HasEarnedMaxPoints(event)), GetHighestCompletedMilestone(event), SeasonId(event),
                        static_cast<int>(purchaseType), Flag(record->premiumPurchased), Flag(record->deluxePurchased)));
    SeasonPassManager::Instance().HandlePurchase(event, purchaseType);
    return true;
}

} // namespace velmora::SeasonPassEvent
