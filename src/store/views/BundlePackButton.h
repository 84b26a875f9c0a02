#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class BundlePackMessage;
class CountdownLabel;
class FontController;
class Image;

/// The home's icon of the bundle pack on offer, with its discount, and the sale's countdown for the standard pack.
class BundlePackButton : public Component, public IHUDIconView {
    DESCRIBED(BundlePackButton, Component)
public:
    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    /// A button on the icon's own object takes taps or not; the pack's own press stays.
    bool SetTappable(bool tappable) override;
    void OnButtonPressed();

private:
    void Awake() override;
    void ShowPack();
    void Hide();

    Ref<Image> _image;
    Ref<GameObject> _saleTimer;
    Ref<CountdownLabel> _saleCountdown;
    Ref<GameObject> _noTimerLabel;
    Ref<FontController> _discountLabel;
    Ref<GameObject> _pendingPurchase;

    Ptr<BundlePackMessage> _pack;
};

} // namespace velmora
