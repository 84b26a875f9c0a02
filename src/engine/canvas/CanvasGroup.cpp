/*
 * Applies a group's alpha to the paint state and answers whether the groups above an object let it
 * be used or hit.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/CanvasPainter.h"

namespace velmora {

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    return AllAllow(transform, &CanvasGroup::_interactable);
}

bool CanvasGroup::AllowsRaycasts(const Transform& transform) {
    return AllAllow(transform, &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::Restyle(PaintState& state) const {
    // Two nested groups at 0.5 give 0.25, but 0.5 if the inner one ignores its parents.
    state.alpha = _ignoreParentGroups ? _alpha : state.alpha * _alpha;
}

bool CanvasGroup::AllAllow(const Transform& transform, bool CanvasGroup::* flag) {
    for (const Transform* node = &transform; node; node = node->Parent().Get()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(*node);
        // Going up, the first group that refuses or ignores its parents settles the answer; with
        // none, the answer is yes.
        if (group && (!(group->*flag) || group->_ignoreParentGroups)) {
            return group->*flag;
        }
    }
    return true;
}

DESCRIBE(CanvasGroup) {
    PROPERTY(Alpha);
    OPTIONAL_FIELD(_interactable);
    OPTIONAL_FIELD(_blocksRaycasts);
    OPTIONAL_FIELD(_ignoreParentGroups);
}

} // namespace velmora
