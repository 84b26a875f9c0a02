#pragma once

#include "engine/core/Delegate.h"

#include <map>
#include <optional>

namespace velmora {

class StoreProduct;
class UserNoForcedAdsMessage;

/// The one-time purchase that switches off forced ads for good: its product, whether it was bought, the popup that
/// offers it after interstitials, the purchase and its record among the player's non-consumables.
class NoForcedAdsManager {
public:
    static constexpr const char* kPurchasedDialogPath = "features/NoForcedAds/NoForcedAdsPurchasedDialog";
    static constexpr const char* kOriginInterstitial = "interstitial";
    static constexpr const char* kInfoButton = "InfoButton";

    static NoForcedAdsManager& Instance();

    /// The loaded product that the server offers; null without one.
    Ptr<StoreProduct> Product() const;
    /// Judged by the compiled catalogue, so that a buyer sees no forced ads before the store has loaded its products.
    static bool IsNoForcedAds(const std::string& productId);
    bool IsPurchased() const;
    bool CanPurchase() const;
    /// Whether the shop offers it among the bundle packs, and among the gem packs of its longer list.
    bool ShouldShowWithBundles() const;
    bool ShouldShowWithFavors() const;
    /// Empty without a product.
    std::string PriceString() const;
    /// The player's record of the popups, made when missing.
    Ptr<UserNoForcedAdsMessage> UserMessage() const;

    void OnInterstitialShown();
    /// The completion runs at once when there is no offer to show, else when the offer is closed.
    void ShowPopupIfNeeded(bool adShown, const Action<>& completion);
    /// The success action runs before the purchase is thanked for; confirm runs from the thanks' button.
    void Purchase(const std::string& origin, const Action<>& success, const Action<>& error, const Action<>& cancel,
                  const Action<>& confirm);
    /// Records the order as a non-consumable, on the way to the save; the store's credit of the order. False when it
    /// was recorded before.
    bool RecordPurchase(const std::string& productId);
    /// Thanks for a completed purchase, once; records it when the credit has not. True when the thanks are shown, and
    /// confirm then runs from their button.
    bool HandlePurchase(const std::string& productId, const std::string& origin, const Action<>& confirm);
    void ShowErrorDialog(const std::string& origin, const std::string& error, const Action<>& callback);
    void TrackEvent(const std::string& action, const std::string& origin, std::optional<bool> alreadyPurchased = {},
                    const std::string& error = {});

private:
    /// Orders recorded in this run and not yet thanked for, with whether the offer was bought before each.
    std::map<std::string, bool> _unthanked;
};

/// How often the offer's popup may follow an interstitial.
namespace UserNoForcedAds {
int64_t TimeSinceLastPopup(const UserNoForcedAdsMessage& record);
bool CanShowPopup(const UserNoForcedAdsMessage& record);
/// Presents the popup after an interstitial and counts it.
void ShowPopup(UserNoForcedAdsMessage& record, const Action<>& completion);
} // namespace UserNoForcedAds

} // namespace velmora
