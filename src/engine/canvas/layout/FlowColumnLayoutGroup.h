#pragma once

#include "engine/canvas/Edges.h"
#include "engine/canvas/layout/LayoutGroup.h"

#include <functional>

namespace velmora {

/// Lays children out down a column from the top, each at its own size, and starts another column beside the last
/// when the next child would reach below the most height that the group may take. The columns go to the right, or to
/// the left for a group along the right edge. Unless it is stretched or sized, the group takes the size of its
/// columns. A child that draws past its own rectangle (a badge on its shoulder, a pill at its foot) says how far
/// through the group's reach, and its neighbours stand clear of that too.
class FlowColumnLayoutGroup : public LayoutGroup {
    DESCRIBED(FlowColumnLayoutGroup, LayoutGroup)

public:
    /// Between two children of a column.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetForLayout(_spacing, spacing); }
    float ColumnSpacing() const { return _columnSpacing; }
    void SetColumnSpacing(float spacing) { SetForLayout(_columnSpacing, spacing); }
    bool FlowsLeft() const { return _flowsLeft; }
    void SetFlowsLeft(bool left) { SetForLayout(_flowsLeft, left); }
    /// Where a column ends, padding included; 0 lets one column run on.
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float height) { SetForLayout(_maxHeight, std::max(height, 0.0f)); }
    /// The columns that the children take up now; 0 without children.
    int ColumnCount() const;
    /// How far a child draws past its own rectangle on each side; none when unset.
    using Reach = std::function<Edges(RectTransform& child)>;
    void SetReach(Reach reach);
    /// Between two children that follow each other down a column: the spacing, or more where what they draw past
    /// their rectangles would meet.
    float GapBetween(RectTransform& upper, RectTransform& lower) const;

    LayoutSizes Measure(int axis) override;
    void Arrange(std::span<RectTransform* const> children, int axis) override;

private:
    struct Cell {
        int column = 0;
        float top = 0;
        Vec2 size{0};
        Edges reach;
    };
    struct Flow {
        std::vector<Cell> cells;
        std::vector<float> columnWidths;
        /// Before each column but the first.
        std::vector<float> columnGaps;
        float height = 0;
    };

    Flow FlowChildren(std::span<RectTransform* const> children) const;
    float Width(const Flow& flow) const;
    Edges ReachOf(RectTransform& child) const;
    float Gap(const Edges& upper, const Edges& lower) const;
    /// Between each column and the next, so that what their children draw stays apart.
    std::vector<float> ColumnGaps(const Flow& flow) const;

    float _spacing = 0;
    float _columnSpacing = 0;
    bool _flowsLeft = false;
    float _maxHeight = 0;
    Reach _reach;
};

} // namespace velmora
