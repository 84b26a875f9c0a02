#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

/// What the team chest is, told over the demo team's chat during the first-time team flow: the members' wins bring
/// keys, and the keys open the chest's levels for the whole team.
class TeamChestInfoView : public Component {
    DESCRIBED(TeamChestInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestInfoDialog";

    /// `dismissed` runs once the dialog has gone.
    static void Present(Action<> dismissed);

    void HideDialog();
};

} // namespace velmora
