#include "engine/canvas/layout/LayoutElement.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

bool LayoutElement::IsIgnored(const RectTransform& rect) {
    bool ignored = rect.IgnoresLayout();
    ForEachEnabled<LayoutElement>(rect, [&](const LayoutElement& element) { ignored |= element._ignoreLayout; });
    return ignored;
}

void LayoutElement::SetIgnoresLayout(bool ignore) {
    if (_ignoreLayout == ignore) {
        return;
    }
    _ignoreLayout = ignore;
    SetLayoutDirty();
    MarkParent();
}

void LayoutElement::OnEnable() {
    LayoutComponent::OnEnable();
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
