#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace velmora {

/// The stretch of a group that one child gets along an axis, counted from the group's left or top edge.
struct LayoutSlot {
    float position = 0;
    float size = 0;
};

/// Lays children out in a row or a column. Each gets its minimum size, then its preferred size as room allows, then
/// its flexible share of the rest. Across the line, a child that asks for no size fills the group.
class LinearLayoutGroup : public LayoutGroup {
    DESCRIBED(LinearLayoutGroup, LayoutGroup)

public:
    int MainAxis() const { return _mainAxis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetForLayout(_spacing, spacing); }
    /// Lays the last child out first.
    bool Reversed() const { return _reversed; }
    void SetReversed(bool reversed) { SetForLayout(_reversed, reversed); }

    /// Whether the group resizes its children, or only moves them.
    bool ControlsWidth() const { return _controlsSize[kHorizontal]; }
    bool ControlsHeight() const { return _controlsSize[kVertical]; }
    void SetControlsWidth(bool controls) { SetForLayout(_controlsSize[kHorizontal], controls); }
    void SetControlsHeight(bool controls) { SetForLayout(_controlsSize[kVertical], controls); }

    /// Whether every child counts as flexible.
    bool ExpandsWidth() const { return _expands[kHorizontal]; }
    bool ExpandsHeight() const { return _expands[kVertical]; }
    void SetExpandsWidth(bool expands) { SetForLayout(_expands[kHorizontal], expands); }
    void SetExpandsHeight(bool expands) { SetForLayout(_expands[kVertical], expands); }

    LayoutSizes Measure(int axis) override;
    void Arrange(std::span<RectTransform* const> children, int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

    /// Lets a subclass move the children along the main axis before they are placed. Slot i is layout child i's.
    virtual void AdjustSlots(std::span<LayoutSlot>) {}

private:
    std::vector<LayoutSizes> MeasureChildren(std::span<RectTransform* const> children, int axis) const;
    LayoutSizes Total(std::span<const LayoutSizes> sizes, int axis) const;
    std::vector<LayoutSlot> SlotsAlong(std::span<const LayoutSizes> sizes, int axis) const;
    std::vector<LayoutSlot> SlotsAcross(std::span<const LayoutSizes> sizes, int axis) const;

    int _mainAxis;
    float _spacing = 0;
    bool _reversed = false;
    std::array<bool, 2> _controlsSize{true, true};
    std::array<bool, 2> _expands{false, false};
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    DESCRIBED(HorizontalLayoutGroup, LinearLayoutGroup)

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
    DESCRIBED(VerticalLayoutGroup, LinearLayoutGroup)

public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

} // namespace velmora
