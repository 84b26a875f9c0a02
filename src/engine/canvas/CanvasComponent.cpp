/*
 * Gives canvas components their rect and passes their layout changes on to Layout, ignoring those
 * of disabled components.
 */
#include "engine/canvas/CanvasComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"

namespace velmora {

RectTransform& CanvasComponent::GetRectTransform() const {
    return RectTransform::Of(*this);
}

void CanvasComponent::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkForRebuild(GetRectTransform());
    }
}

void CanvasComponent::CheckContent() {
    GetRectTransform();
}

void LayoutComponent::OnEnable() {
    Layout::MarkForRebuild(GetRectTransform());
}

void LayoutComponent::OnDisable() {
    // Marks directly, because SetLayoutDirty drops the request once the component counts as
    // disabled.
    Layout::MarkForRebuild(GetRectTransform());
}

DESCRIBE(CanvasComponent) {}

DESCRIBE(LayoutComponent) {}

} // namespace velmora
