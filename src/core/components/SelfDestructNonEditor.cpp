/*
 * Destroys the whole object in `Awake`, not just this component.
 */
#include "core/components/SelfDestructNonEditor.h"

#include "engine/scene/GameObject.h"

namespace velmora {

void SelfDestructNonEditor::Awake() {
    Destroy(GetGameObject());
}

DESCRIBE(SelfDestructNonEditor) {}

} // namespace velmora
