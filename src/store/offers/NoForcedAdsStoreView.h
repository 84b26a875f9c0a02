#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CurrencyShopViewController;
class FontController;

/// The offer of no forced ads as a cell of the currency shop, which tells the shop how its purchase went.
class NoForcedAdsStoreView : public Component {
    DESCRIBED(NoForcedAdsStoreView, Component)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyNoForcedAdsView";
    static constexpr const char* kSmallTemplatePath = "features/SmartShop/SmartCurrencyNoForcedAdsViewSmall";

    static Ref<GameObject> Create(const Ref<GameObject>& parent, const std::string& templatePath,
                                  Ptr<CurrencyShopViewController> controller, const std::string& origin);

    void Configure(Ptr<CurrencyShopViewController> controller, const std::string& origin);
    void OnBuyButtonPressed();
    void OnInfoButtonPressed();
    void SuccessCallback();

private:
    Ref<FontController> _priceText;
    Ptr<CurrencyShopViewController> _controller;
    std::string _origin;
};

} // namespace velmora
