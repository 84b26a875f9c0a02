#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

/// A character's word after a round's results when the player dropped to the second bracket, or is out of the
/// tournament.
class GDTCharacterMessageView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(GDTCharacterMessageView, Component)
public:
    static constexpr char kTemplate[] = "events/gdt/GDTCharacterMessageView";

    /// A missing callback does nothing.
    static void Present(bool demoted, bool eliminated, Action<> dismissCallback = {});

    void OnClosePressed();
    void Invoke() override { OnClosePressed(); }

private:
    Ref<GameObject> _demotedContainer;
    Ref<GameObject> _eliminatedContainer;
};

} // namespace velmora
