#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Asks whether to keep or to drop the changes of an editor that is being closed.
class ProfileConfirmationView : public Component {
    DESCRIBED(ProfileConfirmationView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileConfirmationDialog";

    static void Present(Action<> onDiscard, Action<> onConfirm);

    void Discard();
    void Confirm();

private:
    Action<> _onDiscard;
    Action<> _onConfirm;
};

} // namespace velmora
