#pragma once

#include "app/dialogs/MaxEnergyOffers.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class ThemedObject;

/// Confirms what the energy store has given, and after the purchase of an offer such as the season pass the higher
/// maximum of lives.
class EnergyRefilledView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(EnergyRefilledView, Component)
public:
    using PurchaseType = MaxEnergyOffers::Purchase;

    static void Present(Action<> closeAction, PurchaseType seasonPassPurchaseType = PurchaseType::None);

    void Refresh(PurchaseType seasonPassPurchaseType = PurchaseType::None);
    void OnCloseButtonPressed();
    void OnSeasonPassButtonPressed();
    void Invoke() override { OnCloseButtonPressed(); }

private:
    void RefreshTexts();
    void ShowSeasonPassReward(PurchaseType purchase);

    Ref<FontController> _header;
    Ref<FontController> _message;
    Ref<GameObject> _defaultButtonContainer;
    Ref<GameObject> _seasonPassButtonContainer;
    Ref<GameObject> _seasonPassTextContainer;
    Ref<FontController> _seasonPassTextLabel;
    Ref<Image> _seasonPassMaxEnergyImage;
    Ref<ThemedObject> _seasonPassThemedObject;
    Action<> _closeAction;
};

} // namespace velmora
