#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace velmora {

NAMED_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Lays children out in cells of one size from the top left: row by row, or column by column when the number of
/// rows is fixed. Unconstrained, it has as many columns as fit its width.
class GridLayoutGroup : public LayoutGroup {
    DESCRIBED(GridLayoutGroup, LayoutGroup)

public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetForLayout(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetForLayout(_spacing, spacing); }

    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { SetForLayout(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { SetForLayout(_constraintCount, std::max(count, 1)); }
    /// The fixed number of columns or rows, or 0 when that number is free.
    int Columns() const { return _constraint == GridConstraint::FixedColumnCount ? _constraintCount : 0; }
    int Rows() const { return _constraint == GridConstraint::FixedRowCount ? _constraintCount : 0; }
    void SetColumns(int count);
    void SetRows(int count);

    /// Whether a last row that is not full is aligned by itself, in place of keeping to the columns.
    bool AlignsLastRow() const { return _alignLastRow; }
    void SetAlignsLastRow(bool aligns) { SetForLayout(_alignLastRow, aligns); }

    LayoutSizes Measure(int axis) override;
    void Arrange(std::span<RectTransform* const> children, int axis) override;

private:
    /// The numbers of columns and rows that `count` children take up.
    std::array<int, 2> CellCounts(int count) const;
    float Span(int axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _alignLastRow = false;
};

} // namespace velmora
