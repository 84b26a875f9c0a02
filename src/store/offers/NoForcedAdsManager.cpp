/*
 * Runs the offer that removes forced ads, from its popup after interstitials to the thanks for its
 * purchase. Ownership is read from the non-consumable purchases in the app state, while the user
 * state holds the popup's pacing and the times of each order. Purchase talks to the store and ends
 * in HandlePurchase; the store's crediting of orders arrives through CreditNoForcedAds and
 * ThankForNoForcedAds. The two routes share _unthanked, so that an order is recorded and thanked
 * for once whichever comes first. The contributions at the end connect all this to interstitials
 * and order credits.
 */
#include "store/offers/NoForcedAdsManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "config/game/ConfigGateSlots.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "game/dialogs/InterstitialFollowUps.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/PurchaseMessages.h"
#include "messages/store/StoreProductMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "store/offers/NoForcedAdsPopupView.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"

namespace velmora {
namespace {

Global<NoForcedAdsManager> instance;

constexpr int kInterstitialsBeforeFirstPopup = 2;
constexpr int kInterstitialsBetweenPopups = 10;
constexpr int kPopupsAtTheShorterPace = 2;
// Both paces are in seconds: 172800 is 2 days and 604800 is 7 days.
constexpr int64_t kShorterPace = 172800;
constexpr int64_t kLongerPace = 604800;

bool CreditNoForcedAds(const CreditedOrder& order) {
    NoForcedAdsManager::Instance().RecordPurchase(order.product.ProductId);
    // No gems come with it, but it counts as the purchase that it is.
    UserPurchases().PurchaseGems(order.product.ProductId, order.product.Amount(), order.realPurchase, order.orderId,
                                 "gems");
    return true;
}

} // namespace

NoForcedAdsManager& NoForcedAdsManager::Instance() {
    return *instance;
}

Ptr<StoreProduct> NoForcedAdsManager::Product() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    if (!config || !config->noForcedAds) {
        return nullptr;
    }
    return App::Store().GetProduct(config->noForcedAds->productId);
}

bool NoForcedAdsManager::IsNoForcedAds(const std::string& productId) {
    const StoreProductMessage* row = AppConfig::FindServerProduct(productId);
    return row && row->productType == StoreProductType::NoForcedAds;
}

// Any purchase of this product type counts, not just the product the server offers now, so a
// change of the offered product leaves earlier buyers without forced ads. Without an app state the
// answer is false.
bool NoForcedAdsManager::IsPurchased() const {
    const Ptr<AppStateMessage> state = App::State();
    return state && std::ranges::any_of(state->nonConsumablePurchases, &NoForcedAdsManager::IsNoForcedAds);
}

bool NoForcedAdsManager::CanPurchase() const {
    return App::Config().IsIAPEnabled() && !IsPurchased() && Product();
}

bool NoForcedAdsManager::ShouldShowWithBundles() const {
    return (CanPurchase() && App::Config().IsInterstitialEnabled()) || AppConfig::DEBUG_NO_FORCED_ADS_SHOW_BUNDLE();
}

// Takes over from ShouldShowWithBundles when interstitials are disabled; apart from the debug
// switch, the two never hold together.
bool NoForcedAdsManager::ShouldShowWithFavors() const {
    return CanPurchase() && !App::Config().IsInterstitialEnabled();
}

std::string NoForcedAdsManager::PriceString() const {
    const Ptr<StoreProduct> product = Product();
    return product ? product->PriceString() : "";
}

// Although const, this writes to the user state: the first call stores a new record there, and
// later calls return the same one, so changes made through the pointer are kept in that state. It
// is null only while there is no user.
Ptr<UserNoForcedAdsMessage> NoForcedAdsManager::UserMessage() const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user) {
        return nullptr;
    }
    if (!kSavedNoForcedAds.Of(user)) {
        kSavedNoForcedAds.Of(user) = New<UserNoForcedAdsMessage>();
    }
    return kSavedNoForcedAds.Of(user);
}

void NoForcedAdsManager::OnInterstitialShown() {
    if (const Ptr<UserNoForcedAdsMessage> record = UserMessage()) {
        record->interstitialsSincePopup += 1;
    }
}

// The completion takes exactly one way: it goes to the popup as its dismiss action, or it runs
// here. Running it in both places would continue the flow after the interstitial twice.
void NoForcedAdsManager::ShowPopupIfNeeded(bool adShown, const Action<>& completion) {
    const Ptr<UserNoForcedAdsMessage> record = UserMessage();
    if (adShown && CanPurchase() && record && UserNoForcedAds::CanShowPopup(*record)) {
        return UserNoForcedAds::ShowPopup(*record, completion);
    }
    completion.InvokeIfSet();
}

// The checks run from cheapest to final: already bought, product not loaded, an order still
// pending, and then a new purchase. The processing dialog opens after the first two, so their
// errors appear without it, and every later outcome has to dismiss it.
void NoForcedAdsManager::Purchase(const std::string& origin, const Action<>& success, const Action<>& error,
                                  const Action<>& cancel, const Action<>& confirm) {
    TrackEvent("purchase_attempt", origin);
    if (IsPurchased()) {
        return ShowErrorDialog(origin, "Already Purchased", error);
    }
    const Ptr<StoreProduct> product = Product();
    if (!product) {
        // The fetch is started for the benefit of a later attempt; this one still ends with the
        // error.
        App::Store().Fetch();
        return ShowErrorDialog(origin, "Failed to Load Product", error);
    }
    ProcessingViewController::Present();
    const auto succeeded = [origin, success, confirm](const std::string& productId) {
        ProcessingViewController::Dismiss();
        success.InvokeIfSet();
        Instance().HandlePurchase(productId, origin, confirm);
    };
    const auto failed = [origin, error](const std::string& text) {
        ProcessingViewController::Dismiss();
        Instance().ShowErrorDialog(origin, text, error);
    };
    // A pending order is settled in place of a new purchase, so a player whose earlier order is
    // unfinished does not start a second one with the same press.
    if (App::Store().HasPendingNoForcedAdsPurchase()) {
        return App::Store().ProcessOnePendingPurchase(
            [succeeded, failed, origin](bool ok, std::string productId, std::string message) {
                if (!ok) {
                    return failed(Concat("Pending Purchase: ", message));
                }
                if (IsNoForcedAds(productId)) {
                    return succeeded(productId);
                }
                // An order of another kind came first: it is thanked for as the app thanks for any.
                ProcessingViewController::Dismiss();
                AppController::HandlePurchase(true, productId, "", origin);
            });
    }
    const std::string productId = product->ProductId;
    product->Purchase([succeeded, productId] { succeeded(productId); },
                      [failed](std::string message) { failed(Concat("New Purchase:", message)); },
                      [origin, cancel] {
                          ProcessingViewController::Dismiss();
                          Instance().TrackEvent("purchase_cancel", origin);
                          cancel.InvokeIfSet();
                      });
}

// Writes the order to two places: the app state's set, which IsPurchased reads, and the user
// state's entry with its times. It returns false, changing nothing, when either state is missing
// or the id is already in the set.
bool NoForcedAdsManager::RecordPurchase(const std::string& productId) {
    const Ptr<AppStateMessage> state = App::State();
    const Ptr<UserStateMessage> user = App::User().User();
    if (!state || !user || state->nonConsumablePurchases.count(productId) > 0) {
        return false;
    }
    // This must come before the insert below, which makes IsPurchased true for this very order. A
    // first purchase is stored as false; a second product of the same type, bought later, is
    // stored as true.
    _unthanked[productId] = IsPurchased();
    state->nonConsumablePurchases.insert(productId);
    const int64_t now = TimeUtils::ServerTimeNow();
    // The entry is held by reference, so assigning to it fills the map. firstSeenTime is set once,
    // on creation, while lastSeenTime moves with each recording.
    Ptr<UserNonConsumableMessage>& entry = user->nonConsumables[productId];
    if (!entry) {
        entry = New<UserNonConsumableMessage>();
        entry->firstSeenTime = now;
    }
    entry->lastSeenTime = now;
    entry->active = true;
    return true;
}

// Three cases: the order was credited and waits in _unthanked; it was not credited and is recorded
// here; or it can't be recorded, for instance because it was already thanked for, and false comes
// back with no dialog, event or save. Erasing the entry is what makes a second call for the same
// order fall into the last case.
bool NoForcedAdsManager::HandlePurchase(const std::string& productId, const std::string& origin,
                                        const Action<>& confirm) {
    const auto unthanked = _unthanked.find(productId);
    bool wasPurchased = false;
    if (unthanked != _unthanked.end()) {
        wasPurchased = unthanked->second;
        _unthanked.erase(unthanked);
    } else if (RecordPurchase(productId)) {
        // RecordPurchase has just stored whether the offer was owned before; the value is read
        // from there because IsPurchased would by now count this order too.
        wasPurchased = std::exchange(_unthanked[productId], false);
        _unthanked.erase(productId);
    } else {
        return false;
    }
    if (!wasPurchased) {
        MessageViewController::Present({.prefabName = kPurchasedDialogPath, .confirmPositive = confirm});
    }
    TrackEvent("purchase_success", origin, wasPurchased);
    SaveNow();
    // True means that confirm now belongs to the dialog's button. On false nothing will run it,
    // which is why ThankForNoForcedAds then calls the next step itself.
    return !wasPurchased;
}

void NoForcedAdsManager::ShowErrorDialog(const std::string& origin, const std::string& error,
                                         const Action<>& callback) {
    ShowPurchaseFailure(callback);
    TrackEvent("purchase_error", origin, std::nullopt, error);
}

// Slot 21 is filled only when the caller passes alreadyPurchased, and slots 22 to 24 only when
// there is a user record. The error slot is set in every event, with an empty text when nothing
// failed.
void NoForcedAdsManager::TrackEvent(const std::string& action, const std::string& origin,
                                    std::optional<bool> alreadyPurchased, const std::string& error) {
    const Ptr<UserNoForcedAdsMessage> record = UserMessage();
    ClientEventData data(AppConfig::VERSION(), origin, action);
    if (alreadyPurchased) {
        data.Set(21, *alreadyPurchased ? "True" : "False");
    }
    if (record) {
        data.Set(22, record->popupsShown);
        data.Set(23, record->interstitialsSincePopup);
        data.Set(24, UserNoForcedAds::TimeSinceLastPopup(*record));
    }
    data.Set(25, error);
    Tracker::Instance().AddClientEvent("no_forced_ads", data);
}

namespace UserNoForcedAds {

int64_t TimeSinceLastPopup(const UserNoForcedAdsMessage& record) {
    return TimeUtils::ServerTimeNow() - record.lastPopupShownTime;
}

// The first popup needs 2 interstitials and no waiting time. After 1 or 2 popups the next needs 10
// more interstitials and 2 days since the last; from 3 popups on, 10 interstitials and 7 days.
// Both conditions must hold, so 10 interstitials within a day are not enough.
bool CanShowPopup(const UserNoForcedAdsMessage& record) {
    if (record.popupsShown == 0) {
        return record.interstitialsSincePopup >= kInterstitialsBeforeFirstPopup;
    }
    const int64_t pace = record.popupsShown <= kPopupsAtTheShorterPace ? kShorterPace : kLongerPace;
    return record.interstitialsSincePopup >= kInterstitialsBetweenPopups && TimeSinceLastPopup(record) >= pace;
}

// Presenting comes before the counters change because Present also tracks the "popup" event, which
// reads this record. The first popup is thus reported with 0 popups shown and the interstitials
// that led to it; updating first would report 1 and 0.
void ShowPopup(UserNoForcedAdsMessage& record, const Action<>& completion) {
    NoForcedAdsPopupView::Present(NoForcedAdsManager::kOriginInterstitial, nullptr, completion);
    record.popupsShown += 1;
    record.interstitialsSincePopup = 0;
    record.lastPopupShownTime = TimeUtils::ServerTimeNow();
}

} // namespace UserNoForcedAds

namespace {

/// The thanks of a purchase not thanked before; the pending purchases go on after it, or at once without it.
void ThankForNoForcedAds(const std::string& productId, const std::string& origin, const Action<>& next) {
    if (!NoForcedAdsManager::Instance().HandlePurchase(productId, origin, next)) {
        next.InvokeIfSet();
    }
}

} // namespace

CONTRIBUTE(InterstitialFollowUps, 100, "no forced ads", {.follow = [](bool adShown, const Action<>& then) {
               NoForcedAdsManager::Instance().ShowPopupIfNeeded(adShown, then);
           }});
// Ownership alone closes interstitials here; whether the offer is still sold or its product loaded
// plays no part.
CONTRIBUTE(InterstitialVetoes, 100, "no forced ads",
           {.closes = [] { return NoForcedAdsManager::Instance().IsPurchased(); }});
CONTRIBUTE(OrderCredits, 600, "no forced ads",
           {.kind = StoreProductType::NoForcedAds, .credit = &CreditNoForcedAds, .thank = &ThankForNoForcedAds});

} // namespace velmora
