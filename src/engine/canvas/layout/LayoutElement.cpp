/*
 * Lets an object override the sizes its other components ask for, or leave its parent's group.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutRoles.h"

namespace velmora {

bool LayoutElement::IsIgnored(const RectTransform& rect) {
    return rect.IgnoresLayout() || LayoutRoles::Of(rect).ElementsIgnore();
}

void LayoutElement::SetIgnoresLayout(bool ignore) {
    if (_ignoreLayout == ignore) {
        return;
    }
    _ignoreLayout = ignore;
    SetLayoutDirty();
    // An ignored object is its own layout root, so marking it does not reach the parent, whose
    // group must still close the place it left.
    MarkParent();
}

void LayoutElement::OnEnable() {
    LayoutComponent::OnEnable();
    // Enabling an ignoring element takes the object out of the group just as setting the flag
    // does.
    if (_ignoreLayout) {
        MarkParent();
    }
}

void LayoutElement::MarkParent() {
    if (RectTransform* parent = GetRectTransform().ParentRect()) {
        Layout::MarkForRebuild(*parent);
    }
}

DESCRIBE(LayoutElement) {
    PROPERTY(MinWidth);
    PROPERTY(MinHeight);
    PROPERTY(PreferredWidth);
    PROPERTY(PreferredHeight);
    PROPERTY(FlexibleWidth);
    PROPERTY(FlexibleHeight);
    NAMED_PROPERTY("ignoreLayout", IgnoresLayout, SetIgnoresLayout);
}

} // namespace velmora
