/*
 * Fills the strip with the web store's free gift card and hides its parent container when no card
 * came of it. Configure clears the placeholders before it adds the gift, and RefreshLayout counts
 * the layout's children last, so the order of these steps decides whether the strip shows. The
 * helpers pass the same calls on for a template that may have no strip.
 */
#include "store/shop/SmartCurrencyCarouselView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "services/assets/PrefabLoader.h"
#include "store/StoreManagerWeb.h"
#include "store/views/WebstoreFreeGiftRowButton.h"

namespace velmora {

bool SmartCurrencyCarouselView::IsVisible() const {
    const GameObject* parent = GetGameObject()->ParentObject();
    return parent && parent->ActiveInHierarchy();
}

void SmartCurrencyCarouselView::Configure() {
    if (!_contentLayout) {
        return;
    }
    // Shown for the time being; RefreshLayout hides the container again if no card was added.
    ShowContainer(true);
    RemovePlaceholders();
    AddWebstoreFreeGift();
    RefreshLayout();
}

void SmartCurrencyCarouselView::RemovePlaceholders() {
    DestroyAllChildren(_contentLayout, true);
}

void SmartCurrencyCarouselView::AddWebstoreFreeGift() {
    if (!StoreManagerWeb::Instance().ShowFreeGift()) {
        return;
    }
    const Ref<GameObject> card = PrefabLoader::InstantiateOnObject(_contentLayout, kFreeGiftCardPath);
    if (!card) {
        return;
    }
    const Ref<WebstoreFreeGiftRowButton> view = card->GetComponent<WebstoreFreeGiftRowButton>();
    if (!view) {
        // Removed at once, because RefreshLayout counts the children right afterwards and a
        // leftover card would keep an empty strip open.
        DestroyImmediate(card);
        return;
    }
    view->Configure();
}

int SmartCurrencyCarouselView::CardCount() const {
    return _contentLayout ? static_cast<int>(_contentLayout->ChildObjects().size()) : 0;
}

void SmartCurrencyCarouselView::RefreshLayout() {
    const int cards = CardCount();
    ShowContainer(cards > 0);
    if (cards > 0) {
        // The hit area is off for a single card and on from two upwards; without cards it stays as
        // it was.
        SetActiveIfNotNull(_hitArea, cards != 1);
    }
}

void SmartCurrencyCarouselView::ShowContainer(bool show) {
    if (GameObject* parent = GetGameObject()->ParentObject()) {
        parent->SetActive(show);
    }
}

void SmartCurrencyCarouselViewHelper::ConfigureIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel) {
    if (carousel) {
        carousel->Configure();
    }
}

void SmartCurrencyCarouselViewHelper::RefreshLayoutIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel) {
    if (carousel) {
        carousel->RefreshLayout();
    }
}

void SmartCurrencyCarouselViewHelper::ShowContainerIfNotNull(const Ref<SmartCurrencyCarouselView>& carousel,
                                                             bool show) {
    if (carousel) {
        carousel->ShowContainer(show);
    }
}

DESCRIBE(SmartCurrencyCarouselView) {
    OPTIONAL_FIELD(_contentLayout);
    OPTIONAL_FIELD(_hitArea);
}

} // namespace velmora
