#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

class FontController;

/// A purchase dialog for testing the store's paths by hand: it succeeds, is cancelled or fails as its buttons say.
/// Nothing in the game presents it.
class FakeIAPView : public Component, public IAndroidBackButtonCallbackHandler, public IOutsideTouchCallbackHandler {
    DESCRIBED(FakeIAPView, Component)
public:
    using ResultCallback = Action<bool, std::string, std::string>;
    using DoPurchase = Action<std::string, ResultCallback>;
    static constexpr char kPrefabName[] = "app/Dialogs/FakeIAPDialog";

    static void Present(const std::string& productId, DoPurchase doPurchase, ResultCallback callback,
                        Action<std::string> cancelCallback, bool isPending, bool web);
    /// "(Webstore) New Purchase: " and the like, before the product's title.
    static std::string HeaderText(bool isPending, bool web, const std::string& title);

    void Success();
    void Cancel();
    void Error();
    void Invoke() override { Cancel(); }
    void OnOutsideTouch() override { Cancel(); }

private:
    Ref<FontController> _header;
    std::string _productId;
    DoPurchase _doPurchase;
    ResultCallback _callback;
    Action<std::string> _cancelCallback;
};

} // namespace velmora
