#pragma once

#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace velmora {

/// A row or column whose sticky children never leave a visible area: they pin to the edge that they would scroll past,
/// and several of them stack. It follows its own scrolling by itself, moving only the children that it pins: the
/// others keep the places that the last layout gave them. The visible area is its parent unless `_bounds` names
/// another.
class StickyHorizontalOrVerticalLayoutGroup : public LinearLayoutGroup {
    DESCRIBED(StickyHorizontalOrVerticalLayoutGroup, LinearLayoutGroup)
public:
    /// Indexes of the children that take part in layout.
    std::set<int>& StickyIndexes();
    void MarkLayoutForRebuild() { SetLayoutDirty(); }
    /// The children that it keeps in view, wherever the list is scrolled.
    std::vector<RectTransform*> StickyChildren() const;

    void Arrange(std::span<RectTransform* const> children, int axis) override;
    void Rearrange() override;

protected:
    using LinearLayoutGroup::LinearLayoutGroup;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void AdjustSlots(std::span<LayoutSlot> slots) override;
    /// The sticky indexes given, else the template's.
    std::set<int> CurrentStickyIndexes() const;
    /// Moves the sticky children's slots into the visible area.
    void Pin(std::span<LayoutSlot> slots) const;
    /// The area that sticky children stay inside: the bounds given, else the group's parent.
    const RectTransform* VisibleArea() const;
    /// The visible area's two edges, as distances from the group's start.
    Vec2 VisibleSpan() const;

    /// Unset, the group's parent is the visible area.
    Ref<RectTransform> _bounds;
    std::vector<int> _defaultStickyIndexes;
    std::optional<std::set<int>> _stickyIndexes;
    Vec2 _spanLastFrame;
    /// From the last arrangement along the main axis: the children, their slots before any was pinned, and the slots
    /// that they were placed in.
    std::vector<Ref<RectTransform>> _arranged;
    std::vector<LayoutSlot> _unpinned;
    std::vector<LayoutSlot> _placed;
    /// The sticky children, which are drawn over the others.
    std::vector<Ref<RectTransform>> _drawnOver;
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
