#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class BundlePackStoreProduct;
class Button;
class CountdownLabel;
class CurrencyShopViewController;
class FavorPackage;
class FontController;
class RectTransform;
class ScrollRect;
class SmartCurrencyCarouselView;

/// The currency shop's dialog: the player's lives, coins and gems at the top, and below them the packs. Held sideways,
/// a row of bundle packs and a grid of gem packs sit side by side in one strip that scrolls sideways; held upright,
/// the gem grid and the bundles under it make one list that scrolls down. It opens short, with a few packs near the
/// price that suits the player, and its show-more cell lists every pack.
class SmartCurrencyShopView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SmartCurrencyShopView, Component)
public:
    static constexpr int kNumBundlesCompact = 2;
    static constexpr int kNumFavorCompact = 3;
    static constexpr int kNumFavorCompactWithCarousel = 1;
    /// Between the entries of two cells that follow each other, in seconds.
    static constexpr float kEnterDelayStep = 0.05f;

    void Configure(Ptr<CurrencyShopViewController> controller);
    void Refresh() { SetupSmartView(true); }
    void ShowMore() { SetupSmartView(false); }
    void SetupSmartView(bool compact);

    std::vector<Ptr<BundlePackStoreProduct>> GetAvailableBundlePacks(bool compact) const;
    static std::vector<Ptr<BundlePackStoreProduct>> GetAllBundlePacks();
    std::vector<Ptr<FavorPackage>> GetAvailableFavorPackages(bool compact) const;
    static std::vector<Ptr<FavorPackage>> GetAllFavorPackages();

    void CloseDialog();
    void HideParticles();
    void OnWebstoreButtonClicked() {}
    void Invoke() override { CloseDialog(); }

    /// Every cell of the last layout, in the order they were made.
    const std::vector<Ref<GameObject>>& Cells() const { return _cells; }

private:
    void Start() override;
    void Update() override;
    void ShowEnergy();
    void StartEnergyTimer();
    Routine UpdateEnergyTimerText();
    static Routine DelayEnterAnimation(Ref<SmartCurrencyShopView> view, Ref<GameObject> object, float delay);
    void AddToContainer(const Ref<GameObject>& container, const std::vector<Ref<GameObject>>& objects,
                        bool replaceChildren);
    void PlaceContent(bool compact, float bundleWidth, float gemWidth);
    /// Takes the upright list's containers in place of the strip's when the screen is upright and the page has them.
    void ChooseShelf();

    Ref<GameObject> _bundlePackItemContainer;
    Ref<GameObject> _currencyItemGroupContainer;
    Ref<GameObject> _infiniteEnergyIcon;
    Ref<FontController> _energyText;
    Ref<FontController> _coinsText;
    Ref<FontController> _gemsText;
    Ref<RectTransform> _scrollRect;
    Ref<GameObject> _timer;
    Ref<FontController> _energyTimerText;
    Ref<CountdownLabel> _countdownLabel;
    Ref<GameObject> _energyTimerContainer;
    Ref<Button> _webshopButton;
    Ref<SmartCurrencyCarouselView> _carouselView;
    Ref<RectTransform> _portraitScrollRect;
    Ref<GameObject> _portraitBundlePackItemContainer;
    Ref<GameObject> _portraitCurrencyItemGroupContainer;

    Ptr<CurrencyShopViewController> _controller;
    Routine _energyTimerRoutine;
    std::vector<Ref<GameObject>> _cells;
    /// The show-more row at the end of the upright list; the grids' own cells go with their containers.
    Ref<GameObject> _showMoreRow;
    float _enterDelay = 0;
    bool _portrait = false;
};

} // namespace velmora
