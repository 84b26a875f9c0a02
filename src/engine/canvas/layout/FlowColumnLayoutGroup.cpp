/*
 * Packs children top to bottom into columns, each as wide as its widest child. FlowChildren does
 * the work: it fits each child, gives it a column and a top, then has the gaps between columns
 * worked out. Counting, measuring and arranging each run it afresh and keep nothing between calls,
 * so their results agree as long as the children's sizes and reaches do.
 */
#include "engine/canvas/layout/FlowColumnLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

namespace {

// Runs the fitters width first, since a height may depend on it. This can resize the child even
// when the caller only measures or counts columns.
Vec2 OwnSize(RectTransform& child) {
    for (const int axis : {kHorizontal, kVertical}) {
        Layout::Fit(child, axis);
    }
    return child.RectSize();
}

} // namespace

int FlowColumnLayoutGroup::ColumnCount() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    return static_cast<int>(FlowChildren(children).columnWidths.size());
}

// Callbacks cannot be compared, so each call marks a rebuild. A later change in what the callback
// answers marks nothing by itself.
void FlowColumnLayoutGroup::SetReach(Reach reach) {
    _reach = std::move(reach);
    Layout::MarkForRebuild(GetRectTransform());
}

Edges FlowColumnLayoutGroup::ReachOf(RectTransform& child) const {
    return _reach ? _reach(child) : Edges{};
}

float FlowColumnLayoutGroup::Gap(const Edges& upper, const Edges& lower) const {
    // The larger wins, they are not added: with a spacing of 8, reaches of 6 and 5 give 11, and
    // reaches of 2 and 3 give 8.
    return std::max(_spacing, upper.bottom + lower.top);
}

float FlowColumnLayoutGroup::GapBetween(RectTransform& upper, RectTransform& lower) const {
    return Gap(ReachOf(upper), ReachOf(lower));
}

FlowColumnLayoutGroup::Flow FlowColumnLayoutGroup::FlowChildren(std::span<RectTransform* const> children) const {
    const Edges padding = Padding();
    // Tops count from the group's upper edge, so only the bottom padding comes off: a limit of 300
    // with 20 below gives 280.
    const float foot = _maxHeight > 0 ? _maxHeight - padding.End(kVertical) : std::numeric_limits<float>::infinity();
    Flow flow;
    for (RectTransform* child : children) {
        const Vec2 size = OwnSize(*child);
        const Edges reach = ReachOf(*child);
        float top = padding.Start(kVertical);
        if (!flow.cells.empty()) {
            const Cell& above = flow.cells.back();
            top = above.top + above.size.y + Gap(above.reach, reach);
        }
        // With the foot at 280, a child 90 high at 200 moves on, while one 80 high still fits. A
        // child already at the column's top stays, as a new column would give it no more room; one
        // taller than the limit therefore runs past the foot.
        if (flow.columnWidths.empty() || (top > padding.Start(kVertical) && top + size.y > foot)) {
            flow.columnWidths.push_back(0);
            top = padding.Start(kVertical);
        }
        const int column = static_cast<int>(flow.columnWidths.size()) - 1;
        flow.cells.push_back({column, top, size, reach});
        flow.columnWidths.back() = std::max(flow.columnWidths.back(), size.x);
        flow.height = std::max(flow.height, top + size.y + padding.End(kVertical));
    }
    // Needs the final widths, because a narrow child's inset depends on its widest neighbour.
    flow.columnGaps = ColumnGaps(flow);
    return flow;
}

// A child narrower than its column stands in its middle, so its reach past the column's side is less by the inset.
std::vector<float> FlowColumnLayoutGroup::ColumnGaps(const Flow& flow) const {
    std::vector<Edges> columns(flow.columnWidths.size());
    for (const Cell& cell : flow.cells) {
        const auto column = static_cast<size_t>(cell.column);
        // In a column 100 wide, a child 60 wide is inset by 20, so a reach of 25 counts as 5 and
        // one of 15 as nothing.
        const float inset = (flow.columnWidths[column] - cell.size.x) / 2;
        columns[column].left = std::max(columns[column].left, cell.reach.left - inset);
        columns[column].right = std::max(columns[column].right, cell.reach.right - inset);
    }
    std::vector<float> gaps;
    for (size_t column = 1; column < columns.size(); ++column) {
        const Edges& before = columns[column - 1];
        const Edges& next = columns[column];
        // Flowing left, the next column stands to the left of the one before, so the facing sides
        // swap.
        const float reaches = _flowsLeft ? before.left + next.right : before.right + next.left;
        gaps.push_back(std::max(_columnSpacing, reaches));
    }
    return gaps;
}

float FlowColumnLayoutGroup::Width(const Flow& flow) const {
    float width = Padding().Total(kHorizontal);
    for (const float column : flow.columnWidths) {
        width += column;
    }
    for (const float gap : flow.columnGaps) {
        width += gap;
    }
    return width;
}

LayoutSizes FlowColumnLayoutGroup::Measure(int axis) {
    const Flow flow = FlowChildren(LayoutChildren());
    const float size = axis == kHorizontal ? Width(flow) : flow.height;
    return {size, size, 0};
}

void FlowColumnLayoutGroup::Arrange(std::span<RectTransform* const> children, int axis) {
    const Flow flow = FlowChildren(children);
    const float width = GetRectTransform().RectSize().x;
    std::vector<float> lefts;
    float start = Padding().Start(kHorizontal);
    for (size_t column = 0; column < flow.columnWidths.size(); ++column) {
        const float columnWidth = flow.columnWidths[column];
        // Mirrors the start within the padding. At width 300, padding 10, columns of 80 and 60 and
        // a gap of 20, the starts 10 and 110 become lefts of 210 and 130.
        lefts.push_back(_flowsLeft
                            ? width - Padding().End(kHorizontal) - (start - Padding().Start(kHorizontal)) - columnWidth
                            : start);
        start += columnWidth + (column < flow.columnGaps.size() ? flow.columnGaps[column] : 0);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // Cells are made one per child in the order given, so the indexes match.
        const Cell& cell = flow.cells[i];
        const auto column = static_cast<size_t>(cell.column);
        if (axis == kHorizontal) {
            // ColumnGaps counts on this same centring for its inset, so the two must change
            // together.
            children[i]->DrivePlace(axis, lefts[column] + (flow.columnWidths[column] - cell.size.x) / 2, cell.size.x);
        } else {
            children[i]->DrivePlace(axis, cell.top, cell.size.y);
        }
    }
}

DESCRIBE(FlowColumnLayoutGroup) {
    PROPERTY(Spacing);
    PROPERTY(ColumnSpacing);
    NAMED_PROPERTY("flowLeft", FlowsLeft, SetFlowsLeft);
    PROPERTY(MaxHeight);
}

} // namespace velmora
