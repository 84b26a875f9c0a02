/*
 * Closes live-event panels and the dialog around them, and picks which event's panel appears.
 */
#include "game/dialogs/LevelStartPanel.h"

#include "core/collections/Contributions.h"
#include "core/collections/Registry.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/dialogs/LevelStartView.h"

namespace velmora {

void LevelStartPanel::Hide() {
    if (animator) {
        animator->SetTrigger("Hide");
    }
    Destroy(GetGameObject());
}

void LevelStartPanel::HideLevelStartView() {
    // Goes through the dialog's own close handler, so closing from a panel takes the same path.
    if (const Ref<LevelStartView> view =
            Registry<LevelStartView>::Instance().NamedObject(LevelStartView::RegistryKey)) {
        view->CloseButtonPressed();
    }
}

DESCRIBE(LevelStartPanel) {
    OPTIONAL_FIELD(animator);
}

bool LevelStartPanels::ShowFirst(const Ref<GameObject>& container) {
    const auto& panels = Contributions<LevelStartPanels>::All();
    // Stops at the first entry whose `show` returns true, so later events are not asked; no
    // entries gives false.
    return std::ranges::any_of(panels, [&](const auto& item) { return item.entry.show && item.entry.show(container); });
}

} // namespace velmora
