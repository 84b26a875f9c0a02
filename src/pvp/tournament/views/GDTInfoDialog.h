#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

/// The tournament's rules: rounds of daily rooms, the ranks that go through, the second bracket and the finals.
class GDTInfoDialog : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTInfoDialog, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTInfoDialog";

    /// A missing callback does nothing.
    static void Present(Action<> onViewDismiss = {});

    void OnOKButtonPressed();
    void Invoke() override { OnOKButtonPressed(); }
};

} // namespace velmora
