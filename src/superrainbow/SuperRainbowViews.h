#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Slider;

/// The super rainbow's charge: how many wins are still needed, or that it is ready.
class SuperRainbowView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SuperRainbowView, Component)

public:
    /// Tells true when the player chose to play; false when closed, or when the feature is not open.
    static void Present(Action<bool> completionHandler);

    void Configure();
    void HideDialog();
    void OnPlayClicked();
    void OnInfoClicked();
    void Invoke() override { HideDialog(); }

private:
    Ref<FontController> bodyFontController;
    Ref<FontController> counterFontController;
    Ref<Slider> slider;
    Ref<GameObject> fullChargeObject;
    Action<bool> _completionHandler;
};

/// How the super rainbow is charged.
class SuperRainbowInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SuperRainbowInfoView, Component)

public:
    /// Does nothing while the feature is not open.
    static void Present(Action<> callback);

    void Configure(Action<> callback);
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Ref<FontController> requiredWinCountText;
    Ref<FontController> bodyFontController;
    Action<> CallBack;
};

} // namespace velmora
