#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class Boost;
class FontController;
class PuzzleItemMessage;
class BoostPurchasePackButtonView;

/// Offers the packs of one boost for gems. Without enough gems the shop opens first, and the purchase goes on when the
/// shop has brought enough.
class BoostPurchasePackView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(BoostPurchasePackView, Component)

public:
    static void Present(const Ptr<Boost>& boost, bool inGame, Action<> successCallback, Action<> callback);

    void Configure(const Ptr<Boost>& boost, bool inGame, Action<> successCallback, Action<> callback);
    /// The content's packs of this boost whose sizes are in the set, smallest first.
    std::vector<Ptr<PuzzleItemMessage>> GetBoostPacks(const std::set<int>& quantities) const;
    void PurchaseItem(const Ptr<PuzzleItemMessage>& item);
    void Dismiss(bool success);
    void ShowCurrencyStore();
    void CloseButtonPressed() { Dismiss(false); }
    void Invoke() override { Dismiss(false); }
    void OnDismiss();

private:
    Ref<GameObject> _headerInGame;
    Ref<GameObject> _headerPreGame;
    Ref<FontController> _boostNameText;
    Ref<FontController> _boostDescriptionText;
    Ref<GameObject> _boostIconContainer;
    Ref<GameObject> _singlePackContainer;
    Ref<BoostPurchasePackButtonView> _singlePackButtonView;
    Ref<GameObject> _multiPackContainer;
    std::vector<Ref<BoostPurchasePackButtonView>> _multiPackButtonViews;

    Ptr<Boost> _boost;
    Action<> _successCallback;
    Action<> _callback;
    bool _dismissed = false;
};

/// One pack in the purchase dialog.
class BoostPurchasePackButtonView : public Component {
    DESCRIBED(BoostPurchasePackButtonView, Component)

public:
    void Configure(const Ref<BoostPurchasePackView>& parent, const Ptr<PuzzleItemMessage>& item,
                   bool forceShowPackLabel);
    void PurchaseItem();

private:
    Ref<GameObject> _packLabelContainer;
    Ref<FontController> _packQuantityText;
    Ref<GameObject> _originalCostContainer;
    Ref<FontController> _originalCostText;
    Ref<FontController> _costText;
    Ref<GameObject> _mostPopularTagObject;
    Ref<GameObject> _bestValueTagObject;
    Ref<BoostPurchasePackView> _parentView;
    Ptr<PuzzleItemMessage> _item;
};

/// Confirms a purchase of boosts.
class BoostPurchasedView : public Component, public IViewHideBeginSubscriber {
    DESCRIBED(BoostPurchasedView, Component)

public:
    static void Present(const Ptr<Boost>& boost, int quantity, Action<> callback);

    void Configure(const Ptr<Boost>& boost, int quantity, Action<> callback);
    void OnViewHideBegin(Ref<GameObject> view) override;

private:
    Ref<GameObject> _boostIconContainer;
    Ref<FontController> _purchasedText;
    Action<> _callback;
};

} // namespace velmora
