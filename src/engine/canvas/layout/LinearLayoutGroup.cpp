/*
 * Sizes and places children in a line. Measure adds up what the children ask for, while Arrange
 * measures them for one axis, turns the sizes into slots and drives each child into its own. Along
 * the main axis the slots follow one another and share the room; across it each slot is worked out
 * alone. Slots and sizes keep the order of the children, so one index serves all three.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

namespace {

// A preferred size below the minimum, or unset at -1, counts as the minimum: min 30 and preferred
// -1 give 30.
float Preferred(const LayoutSizes& sizes) {
    return std::max(sizes.preferred, sizes.min);
}

float Flexible(const LayoutSizes& sizes) {
    return std::max(sizes.flexible, 0.0f);
}

} // namespace

LayoutSizes LinearLayoutGroup::Measure(int axis) {
    return Total(MeasureChildren(LayoutChildren(), axis), axis);
}

void LinearLayoutGroup::Arrange(std::span<RectTransform* const> children, int axis) {
    const std::vector<LayoutSizes> sizes = MeasureChildren(children, axis);
    std::vector<LayoutSlot> slots = axis == _mainAxis ? SlotsAlong(sizes, axis) : SlotsAcross(sizes, axis);
    if (axis == _mainAxis) {
        AdjustSlots(slots);
    }

    const float alignment = AlignmentFraction(ChildAlignment(), axis);
    for (size_t i = 0; i < children.size(); ++i) {
        // A child whose size is not controlled keeps its own and is aligned within the slot: 60 in
        // a slot of 100 at fraction 0.5 starts 20 past the slot's position.
        const float size = _controlsSize[axis] ? slots[i].size : sizes[i].preferred;
        children[i]->DrivePlace(axis, slots[i].position + (slots[i].size - size) * alignment, size);
    }
}

std::vector<LayoutSizes> LinearLayoutGroup::MeasureChildren(std::span<RectTransform* const> children, int axis) const {
    std::vector<LayoutSizes> measured;
    measured.reserve(children.size());
    for (RectTransform* child : children) {
        LayoutSizes sizes;
        if (_controlsSize[axis]) {
            sizes = Layout::Measure(*child, axis);
        } else {
            Layout::Fit(*child, axis);
            // With min equal to preferred, the child gives up nothing when room is short. If the
            // axis expands, its slot still grows, but the child does not.
            sizes = {child->RectSize()[axis], child->RectSize()[axis], 0};
        }
        if (_expands[axis]) {
            sizes.flexible = std::max(sizes.flexible, 1.0f);
        }
        measured.push_back(sizes);
    }
    return measured;
}

LayoutSizes LinearLayoutGroup::Total(std::span<const LayoutSizes> sizes, int axis) const {
    const bool along = axis == _mainAxis;
    const auto join = [along](float total, float size) { return along ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    for (const LayoutSizes& child : sizes) {
        total = {join(total.min, child.min), join(total.preferred, Preferred(child)),
                 join(total.flexible, Flexible(child))};
    }

    // Without the empty check, size() - 1 would wrap round to a huge unsigned number.
    const float gaps = along && !sizes.empty() ? _spacing * static_cast<float>(sizes.size() - 1) : 0;
    total.min += gaps + Padding().Total(axis);
    total.preferred += gaps + Padding().Total(axis);
    return total;
}

std::vector<LayoutSlot> LinearLayoutGroup::SlotsAlong(std::span<const LayoutSizes> sizes, int axis) const {
    const float room = GetRectTransform().RectSize()[axis];
    const LayoutSizes total = Total(sizes, axis);
    const float spare = std::max(room - total.preferred, 0.0f);
    const float perShare = total.flexible > 0 ? spare / total.flexible : 0;
    const float give = total.preferred - total.min;
    // Padding and gaps are in both totals, so they cancel out in the difference. With min 100,
    // preferred 200 and room 150, growth is 0.5 and each child gets halfway from its minimum to
    // its preferred size. Below the total minimum growth stays 0 and the line overflows.
    const float growth = give > 0 ? std::clamp((room - total.min) / give, 0.0f, 1.0f) : 0;

    float position = Padding().Start(axis);
    // No child takes the spare room here, so the line is aligned as a whole.
    if (total.flexible == 0 && spare > 0) {
        position = StartOffset(axis, total.preferred - Padding().Total(axis));
    }

    std::vector<LayoutSlot> slots(sizes.size());
    for (size_t step = 0; step < sizes.size(); ++step) {
        // Reversing changes the order in which positions are handed out, but slot i still belongs
        // to child i.
        const size_t i = _reversed ? sizes.size() - 1 - step : step;
        slots[i] = {position, std::lerp(sizes[i].min, Preferred(sizes[i]), growth) + Flexible(sizes[i]) * perShare};
        position += slots[i].size + _spacing;
    }
    return slots;
}

std::vector<LayoutSlot> LinearLayoutGroup::SlotsAcross(std::span<const LayoutSizes> sizes, int axis) const {
    const float inner = GetRectTransform().RectSize()[axis] - Padding().Total(axis);
    std::vector<LayoutSlot> slots;
    slots.reserve(sizes.size());
    for (const LayoutSizes& child : sizes) {
        const bool fills = child.flexible > 0 || child.preferred < 0;
        // The minimum wins even over the group's inner size: with 200 inside, a preferred 80 gives
        // 80, a flexible child gets 200, and a minimum of 250 sticks out.
        const float size = std::max(child.min, fills ? inner : std::min(inner, child.preferred));
        slots.push_back({StartOffset(axis, size), size});
    }
    return slots;
}

DESCRIBE(LinearLayoutGroup) {
    PROPERTY(Spacing);
    NAMED_PROPERTY("reverse", Reversed, SetReversed);
    NAMED_PROPERTY("controlWidth", ControlsWidth, SetControlsWidth);
    NAMED_PROPERTY("controlHeight", ControlsHeight, SetControlsHeight);
    NAMED_PROPERTY("expandWidth", ExpandsWidth, SetExpandsWidth);
    NAMED_PROPERTY("expandHeight", ExpandsHeight, SetExpandsHeight);
}

DESCRIBE(HorizontalLayoutGroup) {}

DESCRIBE(VerticalLayoutGroup) {}

} // namespace velmora
