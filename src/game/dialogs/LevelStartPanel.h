#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;

/// A live event's panel in the level-start dialog's toaster area. An event that must act once the dialog has gone
/// subscribes once to `LevelStartViewController::OnLevelStartHide`, and then closes the dialog.
class LevelStartPanel : public Component {
    DESCRIBED(LevelStartPanel, Component)
public:
    /// Fills the panel from its event.
    virtual void Configure() = 0;
    virtual Ref<LevelStartPanel> Display() { return this; }
    virtual void Hide();

    /// Closes the level-start dialog that is showing, as its close button does; nothing when none is.
    static void HideLevelStartView();

protected:
    Ref<Animator> animator;
};

} // namespace velmora
