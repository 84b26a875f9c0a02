#pragma once

#include "core/interfaces/IConfigurable.h"
#include "engine/scene/Component.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class Dialog;
class FontController;
class Boost;

/// Sells a full charge of the charging rainbow for gems, and keeps the level paused while it is offered.
class ChargeRainbowViewController : public Object, public IViewDismissSubscriber {
public:
    static constexpr const char* kTemplate = "app/Dialogs/ChargeRainbowDialog";

    ChargeRainbowViewController();

    void Present();
    void ShowView();
    void OnViewDismiss(Ref<GameObject> view) override;
    /// Spends the gems and fills the meter, which arms itself a frame later; or says that gems are short.
    void PurchaseBoost();
    static void ShowCurrencyShop();

    /// What a full charge is sold as; absent when the level does not offer it.
    Ptr<Boost> FillBoost;

private:
    void OnCreated(Ref<Dialog> dialog);

    Ref<Dialog> _dialog;
};

/// The purchase dialog's view: the offer, its price and the player's gems.
class ChargeRainbowView : public Component, public IConfigurable<Ptr<ChargeRainbowViewController>> {
    DESCRIBED(ChargeRainbowView, Component)

public:
    void Configure(Ptr<ChargeRainbowViewController> controller) override;
    void OnFillTapped();
    void PurchaseButtonPressed();
    void CurrencyButtonPressed();

private:
    Routine ShowBalance();

    Ptr<ChargeRainbowViewController> _controller;
    Ref<GameObject> _chargeButtonContainer;
    Ref<GameObject> _boostPurchaseView;
    Ref<FontController> _gemBalanceText;
    Ref<FontController> _boostCostText;
    int _displayedFavorAmount = -1;
};

} // namespace velmora
