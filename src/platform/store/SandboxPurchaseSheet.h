#pragma once

#include "platform/PlatformScreen.h"

namespace velmora {

class Text;

/// The sandbox store's question whether to buy a product.
class SandboxPurchaseSheet : public PlatformScreen {
    DESCRIBED(SandboxPurchaseSheet, PlatformScreen)

public:
    /// `onAnswer` is told whether the player bought it.
    static void Show(const std::string& title, const std::string& price, Action<bool> onAnswer);

    void ClosePressed() override { Answer(false); }

private:
    void BuyPressed() { Answer(true); }
    void Answer(bool bought);

    Ref<Text> _productTitle;
    Ref<Text> _price;
    Action<bool> _onAnswer;
};

} // namespace velmora
