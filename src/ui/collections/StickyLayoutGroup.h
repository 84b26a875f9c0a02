#pragma once

#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace velmora {

/// A row or column whose sticky children never leave a visible area: they pin to the edge that they would scroll past,
/// and several of them stack. It follows its own scrolling by itself.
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
    /// The visible area's two edges, as distances from the group's start.
    Vec2 VisibleSpan() const;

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
