#include "ui/behaviours/FollowTransformUIObject.h"

#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

void FollowTransformUIObject::LateUpdate() {
    if (_targetTransform) {
        GetTransform()->SetPosition(ViewManagerExtensions::ViewPositionFromWorldPosition(
            ViewManager::GetParentViewManager(*GetTransform()), _targetTransform->Position()));
    }
}

DESCRIBE(FollowTransformUIObject) {}

} // namespace velmora
