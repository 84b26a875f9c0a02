#include "engine/canvas/layout/FlowColumnLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

namespace {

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

FlowColumnLayoutGroup::Flow FlowColumnLayoutGroup::FlowChildren(std::span<RectTransform* const> children) const {
    const Edges padding = Padding();
    const float foot = _maxHeight > 0 ? _maxHeight - padding.End(kVertical) : std::numeric_limits<float>::infinity();
    Flow flow;
    float top = padding.Start(kVertical);
    for (RectTransform* child : children) {
        const Vec2 size = OwnSize(*child);
        if (flow.columnWidths.empty() || (top > padding.Start(kVertical) && top + size.y > foot)) {
            flow.columnWidths.push_back(0);
            top = padding.Start(kVertical);
        }
        const int column = static_cast<int>(flow.columnWidths.size()) - 1;
        flow.cells.push_back({column, top, size});
        flow.columnWidths.back() = std::max(flow.columnWidths.back(), size.x);
        flow.height = std::max(flow.height, top + size.y + padding.End(kVertical));
        top += size.y + _spacing;
    }
    return flow;
}

float FlowColumnLayoutGroup::Width(const Flow& flow) const {
    float width = Padding().Total(kHorizontal);
    for (const float column : flow.columnWidths) {
        width += column;
    }
    if (!flow.columnWidths.empty()) {
        width += _columnSpacing * static_cast<float>(flow.columnWidths.size() - 1);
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
    for (const float column : flow.columnWidths) {
        lefts.push_back(
            _flowsLeft ? width - Padding().End(kHorizontal) - (start - Padding().Start(kHorizontal)) - column : start);
        start += column + _columnSpacing;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const Cell& cell = flow.cells[i];
        const auto column = static_cast<size_t>(cell.column);
        if (axis == kHorizontal) {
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
