/*
 * Places children by index in cells of equal size. CellCounts turns the number of children into
 * columns and rows, which both measuring and arranging build on. A flexible grid counts its
 * columns from its current width, so that width must be settled before the height is measured.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

namespace {

/// Keeps rounding from dropping a column that fits exactly.
constexpr float kFitTolerance = 0.001f;

// Rounds up: 7 children at 3 per line give 9 / 3 = 3 lines. The divisor must not be 0.
int DivideUp(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

} // namespace

void GridLayoutGroup::SetColumns(int count) {
    // A count of 0 or less frees the number; the 1 that is then stored has no effect while the
    // grid is flexible.
    SetConstraint(count > 0 ? GridConstraint::FixedColumnCount : GridConstraint::Flexible);
    SetConstraintCount(count);
}

void GridLayoutGroup::SetRows(int count) {
    SetConstraint(count > 0 ? GridConstraint::FixedRowCount : GridConstraint::Flexible);
    SetConstraintCount(count);
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const float padding = Padding().Total(axis);
    if (axis == kHorizontal && _constraint == GridConstraint::Flexible) {
        // Prefers a shape near a square, so 10 children ask for 4 columns, but can shrink to one.
        const int square = static_cast<int>(std::ceil(std::sqrt(count)));
        return {padding + Span(axis, std::min(count, 1)), padding + Span(axis, square), 1};
    }
    const float size = padding + Span(axis, CellCounts(count)[axis]);
    return {size, size, 0};
}

void GridLayoutGroup::Arrange(std::span<RectTransform* const> children, int axis) {
    const int count = static_cast<int>(children.size());
    const std::array<int, 2> cells = CellCounts(count);
    const int fillAxis = _constraint == GridConstraint::FixedRowCount ? kVertical : kHorizontal;
    const int perLine = cells[fillAxis];

    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        const int cell = axis == fillAxis ? i % perLine : line;
        // With 7 children at 3 per line, the last line holds min(3, 7 - 6) = 1 cell and is aligned
        // as a run of one.
        const int spanned = axis == fillAxis && _alignLastRow ? std::min(perLine, count - line * perLine) : cells[axis];
        const float offset = static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]);
        children[i]->DrivePlace(axis, StartOffset(axis, Span(axis, spanned)) + offset, _cellSize[axis]);
    }
}

std::array<int, 2> GridLayoutGroup::CellCounts(int count) const {
    if (count == 0) {
        return {0, 0};
    }
    if (_constraint == GridConstraint::FixedRowCount) {
        return {DivideUp(count, _constraintCount), std::min(count, _constraintCount)};
    }

    int columns = _constraintCount;
    if (_constraint == GridConstraint::Flexible) {
        // The last column needs no spacing after it, so one is added to the room: 320 wide with
        // cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns.
        const float room = GetRectTransform().Width() - Padding().Total(kHorizontal) + _spacing.x + kFitTolerance;
        const float pitch = _cellSize.x + _spacing.x;
        columns = pitch > 0 ? std::max(static_cast<int>(room / pitch), 1) : count;
    }
    return {std::min(count, columns), DivideUp(count, columns)};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

DESCRIBE(GridLayoutGroup) {
    PROPERTY(CellSize);
    PROPERTY(Spacing);
    PROPERTY(Constraint);
    PROPERTY(ConstraintCount);
    PROPERTY(Columns).Derived();
    PROPERTY(Rows).Derived();
    NAMED_PROPERTY("alignLastRow", AlignsLastRow, SetAlignsLastRow);
}

} // namespace velmora
