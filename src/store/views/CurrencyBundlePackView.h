#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BundlePackMessage;
class BundlePackStoreProduct;
class CurrencyShopViewController;
class FontController;
class Image;

/// The bundle pack on offer, as a cell of the currency shop: its prices, discount, name and contents, and its
/// purchase. A purchase that is still pending is settled before a new one can start.
class CurrencyBundlePackView : public Component {
    DESCRIBED(CurrencyBundlePackView, Component)
public:
    static constexpr const char* kTemplatePath = "app/CurrencyShop/CurrencyBundlePackView";

    static Ref<CurrencyBundlePackView> Create(Ptr<BundlePackStoreProduct> bundlePack,
                                              Ptr<CurrencyShopViewController> controller);

    void Configure(Ptr<BundlePackStoreProduct> bundlePack, Ptr<CurrencyShopViewController> controller);
    void OnBuyButtonPressed();

private:
    void ShowContent();
    void Purchase(bool web);

    Ref<FontController> _currentPriceText;
    Ref<FontController> _nonSalePriceText;
    Ref<FontController> _discountPercentText;
    Ref<FontController> _titleText;
    Ref<FontController> _gemText;
    Ref<FontController> _energyText;
    Ref<FontController> _boostText;
    Ref<Image> _boostIcon;

    Ptr<BundlePackStoreProduct> _bundlePack;
    Ptr<BundlePackMessage> _pack;
    Ptr<CurrencyShopViewController> _controller;
};

} // namespace velmora
