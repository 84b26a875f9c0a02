#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Dialog;
class FontController;

/// The popup that offers to switch off forced ads, after an interstitial or from a shop cell's info button.
class NoForcedAdsPopupView : public Component {
    DESCRIBED(NoForcedAdsPopupView, Component)
public:
    static constexpr const char* kDialogPath = "features/NoForcedAds/NoForcedAdsDialog";

    /// Confirm runs from the thanks after a purchase, dismiss once the popup is gone.
    static void Present(const std::string& origin, const Action<>& confirm, const Action<>& dismiss);

    void Configure(const std::string& origin, const Action<>& confirm);
    void OnBuyButtonPressed();
    void HideDialog();

private:
    Ref<Dialog> _dialog;
    Ref<FontController> _priceText;
    std::string _origin;
    Action<> _confirmCallback;
};

} // namespace velmora
