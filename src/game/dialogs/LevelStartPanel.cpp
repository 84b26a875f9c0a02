#include "game/dialogs/LevelStartPanel.h"

#include "core/collections/Registry.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelStartView.h"

namespace velmora {

void LevelStartPanel::Hide() {
    if (animator) {
        animator->SetTrigger("Hide");
    }
    Destroy(GetGameObject());
}

void LevelStartPanel::HideLevelStartView() {
    if (const Ref<LevelStartView> view =
            Registry<LevelStartView>::Instance().NamedObject(LevelStartView::RegistryKey)) {
        view->CloseButtonPressed();
    }
}

DESCRIBE(LevelStartPanel) {
    OPTIONAL_FIELD(animator);
}

} // namespace velmora
