/*
 * Gives layout groups their shared parts: choosing the children that take part, sizing the group's
 * own object from what it measures, and aligning content inside the padding.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutRoles.h"

namespace velmora {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        auto* rect = dynamic_cast<RectTransform*>(child->GetTransform());
        if (rect && child->ActiveInHierarchy() && !LayoutElement::IsIgnored(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::Fit(int axis) {
    RectTransform& rect = GetRectTransform();
    // A stretched or fixed size is already decided and must not be driven over.
    if (rect.IsStretched(axis) || rect.OwnSizes(axis).preferred >= 0) {
        return;
    }
    // With a fitter beside the group, the fitter alone decides.
    int fitters = 0;
    LayoutRoles::Of(rect).ForEachFitter([&](const ILayoutFitter&) { ++fitters; });
    // The group counts as a fitter itself, so 1 means that it stands alone.
    if (fitters == 1) {
        rect.DriveSize(axis, Layout::Measure(rect, axis).preferred);
    }
}

float LayoutGroup::StartOffset(int axis, float span) const {
    // At 300 wide with 10 of padding on each side, a span of 200 leaves 80, so centred content
    // starts at 10 + 40 = 50. Content that is too long makes this negative and spills out
    // according to the alignment.
    const float spare = GetRectTransform().RectSize()[axis] - _padding.Total(axis) - span;
    return _padding.Start(axis) + spare * AlignmentFraction(_childAlignment, axis);
}

DESCRIBE(LayoutGroup) {
    PROPERTY(Padding);
    NAMED_PROPERTY("align", ChildAlignment, SetChildAlignment);
}

} // namespace velmora
