#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The strip at the top of the currency shop that holds the web store's free gift. Its parent is its container,
/// hidden while the strip has no card.
class SmartCurrencyCarouselView : public Component {
    DESCRIBED(SmartCurrencyCarouselView, Component)
public:
    static constexpr const char* kFreeGiftCardPath = "features/SmartShop/WebstoreFreeGiftRow";

    bool IsVisible() const;
    void Configure();
    void RemovePlaceholders();
    void AddWebstoreFreeGift();
    void RefreshLayout();
    /// Shows or hides the container.
    void ShowContainer(bool show);

private:
    int CardCount() const;

    Ref<GameObject> _contentLayout;
    Ref<GameObject> _hitArea;
};

/// The carousel is optional on the shop's template; these do nothing without one.
namespace SmartCurrencyCarouselViewHelper {

void ConfigureIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel);
void RefreshLayoutIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel);
void ShowContainerIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel, bool show);

} // namespace SmartCurrencyCarouselViewHelper

} // namespace velmora
