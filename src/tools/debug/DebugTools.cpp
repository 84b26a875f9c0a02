/*
 * Gates the debug panels on one developer setting, both before a panel is made and again when it
 * wakes.
 */
#include "tools/debug/DebugTools.h"

#include "config/game/DeveloperSettings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace velmora::DebugTools {

bool Enabled() {
    return DeveloperSettings::DEBUG_TOOLS();
}

bool KeepPanel(Component& panel) {
    if (Enabled()) {
        return true;
    }
    Destroy(panel.GetGameObject());
    // False tells the caller to skip the rest of its Awake, as FPSCounter does.
    return false;
}

Ref<GameObject> OpenOverlay(std::string_view templatePath) {
    return Enabled() ? Instantiate(Assets::Load<Template>(templatePath)) : nullptr;
}

} // namespace velmora::DebugTools
