#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace velmora {

/// Arranges its object's children. On an axis where the object is neither stretched nor of a fixed size, it also
/// takes the size that its children need.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutFitter {
    DESCRIBED(LayoutGroup, LayoutComponent)

public:
    Edges Padding() const { return _padding; }
    void SetPadding(Edges padding) { SetForLayout(_padding, padding); }
    RectAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(RectAlignment alignment) { SetForLayout(_childAlignment, alignment); }

    /// The active children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    virtual void Arrange(std::span<RectTransform* const> children, int axis) = 0;
    /// Moves children again from what the last arrangement kept, when only something that the group reads outside
    /// its children has changed. A group that kept nothing to go by marks itself for a rebuild instead.
    virtual void Rearrange() { SetLayoutDirty(); }

    LayoutRank GetLayoutRank() const override { return LayoutRank::Group; }
    void Fit(int axis) override;

protected:
    /// Where something `span` long begins when it is aligned inside the padding.
    float StartOffset(int axis, float span) const;

private:
    Edges _padding;
    RectAlignment _childAlignment = RectAlignment::Center;
};

} // namespace velmora
