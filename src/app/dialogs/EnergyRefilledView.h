#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;

/// Confirms what the energy store has given.
// TODO(season-pass): its form after a pass was bought.
class EnergyRefilledView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(EnergyRefilledView, Component)
public:
    static void Present(Action<> closeAction);

    void Refresh();
    void OnCloseButtonPressed();
    void Invoke() override { OnCloseButtonPressed(); }

private:
    Ref<FontController> _header;
    Ref<FontController> _message;
    Action<> _closeAction;
};

} // namespace velmora
