#pragma once

#include "store/views/CurrencyItemView.h"

namespace velmora {

class BundlePackStoreProduct;
class CountdownLabel;
class RewardListView;
class SmartCurrencyShopView;
class Theme;
class ThemedObject;

/// The cells of the currency shop. Each arrives at scale zero, and the shop's "Enter" animation brings it in; each
/// tells the shop how a purchase went.

/// One bundle pack: its theme, banners, contents and its prices at both stores, struck through during a discount.
class SmartCurrencyBundlePackView : public Component {
    DESCRIBED(SmartCurrencyBundlePackView, Component)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyBundlePackView";

    static Ref<GameObject> Create(const Ref<GameObject>& parent, Ptr<BundlePackStoreProduct> bundlePack,
                                  Ptr<CurrencyShopViewController> controller);

    void Configure(Ptr<BundlePackStoreProduct> bundlePack, Ptr<CurrencyShopViewController> controller);
    void OnBuyButtonPressed();
    void OnWebstoreBuyButtonPressed();

private:
    void ShowPrices();
    /// Whether the web store's own button shows, and whether the platform's shows beside it.
    bool ShowsWebButton() const;
    bool ShowsPlatformButton() const;
    void ShowButtons();
    void ShowContent();
    void ShowWebGems(int platformGems);
    bool FinishPendingPurchase();
    void PurchaseOnPlatform();
    void Purchase(bool web);
    void OnSuccess(bool web);
    void OnError();

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _regularPackTheme;
    Ptr<Theme> _webstoreExclusiveTheme;
    Ptr<Theme> _standardPackTheme;
    Ref<FontController> _titleText;
    Ref<Image> _packIcon;
    Ref<GameObject> _mostPopularTag;
    Ref<GameObject> _bestValueTag;
    Ref<GameObject> _discountTag;
    Ref<FontController> _discountText;
    Ref<FontController> _gemText;
    Ref<GameObject> _energyContainer;
    Ref<FontController> _energyText;
    Ref<GameObject> _boostContainer;
    Ref<RewardListView> _boostRewardList;
    Ref<GameObject> _infiniteBoostContainer;
    Ref<RewardListView> _infiniteBoostRewardList;
    /// One store's price: shown plain, or struck through beside the discounted one.
    struct PriceLists {
        void Show(bool discounted, const std::string& price, const std::string& oldPrice) const;

        std::vector<Ref<GameObject>> normalContainers;
        std::vector<Ref<FontController>> normalTexts;
        std::vector<Ref<GameObject>> oldContainers;
        std::vector<Ref<FontController>> oldTexts;
        std::vector<Ref<GameObject>> newContainers;
        std::vector<Ref<FontController>> newTexts;
    };
    PriceLists _platformPrices;
    PriceLists _webstorePrices;
    Ref<GameObject> _normalPriceContainer;
    Ref<FontController> _priceText;
    Ref<GameObject> _strikethroughOldPriceContainer;
    Ref<FontController> _strikethroughOldPriceText;
    Ref<GameObject> _strikethroughNewPriceContainer;
    Ref<FontController> _strikethroughNewPriceText;
    /// The platform's buy button, and the web store's beside it where the web store has a button of its own.
    Ref<GameObject> _buyButton;
    Ref<GameObject> _webstoreBuyButton;
    /// On the web store's button beside the platform's: the gems that it credits, where they are more.
    Ref<GameObject> _webstoreGemContainer;
    Ref<FontController> _webstoreGemText;

    Ptr<BundlePackStoreProduct> _bundlePack;
    Ptr<CurrencyShopViewController> _controller;
};

/// One gem pack, as the level flow's gem cell shows it, with the gem sale's countdown and the theme of what the web
/// store promises.
class SmartCurrencyItemView : public CurrencyItemView {
    DESCRIBED(SmartCurrencyItemView, CurrencyItemView)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyItemView";
    static constexpr const char* kSaleTemplatePath = "features/SmartShop/SmartCurrencyItemSaleView";

    static Ref<GameObject> Create(const Ref<GameObject>& parent, Ptr<FavorPackage> package,
                                  Ptr<CurrencyShopViewController> controller);

    void Configure(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller) override;

private:
    Ref<CountdownLabel> _countdownLabel;
    Ref<GameObject> _timer;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _priceTheme;
    Ptr<Theme> _amountTheme;
    /// The platform's buy button, and the web store's beside it where the web store has a button of its own.
    Ref<GameObject> _buyButton;
    Ref<GameObject> _webstoreBuyButton;
    /// On the web store's button beside the platform's: the gems that it credits, where they are more.
    Ref<GameObject> _webAmountContainer;
};

/// Switches the shop to its longer list. Its badge says that the list holds a video to watch for gems.
class SmartCurrencyShowMoreView : public Component {
    DESCRIBED(SmartCurrencyShowMoreView, Component)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyShowMoreView";
    /// As wide as a row of gem cells, at the end of the upright list, where the cell would stand alone in a row.
    static constexpr const char* kRowTemplatePath = "features/SmartShop/SmartCurrencyShowMoreRow";

    static Ref<GameObject> Create(const Ref<GameObject>& parent, Ref<SmartCurrencyShopView> shopView,
                                  bool asRow = false);

    void Configure(Ref<SmartCurrencyShopView> shopView);
    void ShowMorePressed();

private:
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
    Ref<SmartCurrencyShopView> _view;
};

/// Free gems for watching a video.
class SmartCurrencyRewardedVideoView : public Component {
    DESCRIBED(SmartCurrencyRewardedVideoView, Component)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyWatchToEarnView";
    static constexpr const char* kPlacementGem = "HUD";
    static constexpr int kGemReward = 10;

    static Ref<GameObject> Create(const Ref<GameObject>& parent, Ptr<CurrencyShopViewController> controller);
    static int GemReward();

    void ButtonPressed();

private:
    void OnVideoFinished(bool completed);

    Ref<FontController> _gemAmount;
    Ptr<CurrencyShopViewController> _controller;
};

} // namespace velmora
