#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class CountdownLabel;
class FontController;

/// The popup that announces a gem sale, with its time left; its button, and the back key, open the shop.
class GemSaleView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GemSaleView, Component)
public:
    static constexpr const char* kDialogPath = "app/Dialogs/GemSaleDialog";

    static void Present();

    void Configure();
    void HideDialog();
    void ShowGemStore();
    void Invoke() override { ShowGemStore(); }

private:
    std::vector<Ref<FontController>> _headerText;
    Ref<FontController> _headerTopText;
    Ref<FontController> _bodyText;
    Ref<CountdownLabel> _timer;
};

} // namespace velmora
