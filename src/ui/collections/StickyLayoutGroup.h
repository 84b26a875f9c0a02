#pragma once

#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace velmora {

/// A row or column whose sticky children never leave a visible area: they pin to the edge that they would scroll past,
/// and several of them stack. It follows its own scrolling by itself. The visible area is its parent unless `_bounds`
/// names another.
class StickyHorizontalOrVerticalLayoutGroup : public LinearLayoutGroup {
    DESCRIBED(StickyHorizontalOrVerticalLayoutGroup, LinearLayoutGroup)
public:
    /// Indexes of the children that take part in layout.
    std::set<int>& StickyIndexes();
    void MarkLayoutForRebuild() { SetLayoutDirty(); }

protected:
    using LinearLayoutGroup::LinearLayoutGroup;

private:
    void LateUpdate() override;
    void AdjustSlots(std::span<LayoutSlot> slots) override;
    /// The area that sticky children stay inside: the bounds given, else the group's parent.
    const RectTransform* VisibleArea() const;
    /// The visible area's two edges, as distances from the group's start.
    Vec2 VisibleSpan() const;

    /// Unset, the group's parent is the visible area.
    Ref<RectTransform> _bounds;
    std::vector<int> _defaultStickyIndexes;
    std::optional<std::set<int>> _stickyIndexes;
    Vec2 _spanLastFrame;
};

class StickyHorizontalLayoutGroup : public StickyHorizontalOrVerticalLayoutGroup {
    DESCRIBED(StickyHorizontalLayoutGroup, StickyHorizontalOrVerticalLayoutGroup)
public:
    StickyHorizontalLayoutGroup() : Base(kHorizontal) {}
};

class StickyVerticalLayoutGroup : public StickyHorizontalOrVerticalLayoutGroup {
    DESCRIBED(StickyVerticalLayoutGroup, StickyHorizontalOrVerticalLayoutGroup)
public:
    StickyVerticalLayoutGroup() : Base(kVertical) {}
};

} // namespace velmora
