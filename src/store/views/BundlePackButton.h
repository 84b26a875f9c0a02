#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

// TODO(store): the bundle pack's icon is still bound in the HUD's template ("_bundlePackIcon" in "home/HUD") and named
// by the HUD's rails; it wants a `HUDIcons` entry made on its rail before the features' icons and offered after them.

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
