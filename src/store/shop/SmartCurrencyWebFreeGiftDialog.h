#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

/// The popup at home that says the web store's daily gift is ready, and leads to the page where it is claimed.
class SmartCurrencyWebFreeGiftDialog : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SmartCurrencyWebFreeGiftDialog, Component)
public:
    static constexpr const char* kTemplatePath = "features/SmartShop/SmartCurrencyWebFreeGiftROWPopup";

    static void Present();

    void OnClick();
    void Hide();
    void Invoke() override { Hide(); }

private:
    void Update() override;

    /// The presentation stack's pushes when this popup was presented; a screen pushed later stands over it.
    uint64_t _pushesWhenPresented = 0;
    bool _leaving = false;
};

} // namespace velmora
