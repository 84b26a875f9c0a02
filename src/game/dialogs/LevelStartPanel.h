#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "services/assets/PrefabLoader.h"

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

    /// Makes the panel of a template under the container, fills it and shows it; none when the template holds no such
    /// panel or the panel removed itself while it was filled.
    template <class Panel>
    static Ref<Panel> Create(const Ref<GameObject>& container, const std::string& templatePath) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(container, templatePath);
        const Ref<Panel> panel = made ? made->GetComponent<Panel>() : nullptr;
        if (panel) {
            panel->Configure();
        }
        if (panel) {
            panel->LevelStartPanel::Display();
        }
        return panel;
    }

protected:
    Ref<Animator> animator;
};

} // namespace velmora
