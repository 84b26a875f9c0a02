#include "ui/collections/StickyLayoutGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"

namespace velmora {

std::set<int>& StickyHorizontalOrVerticalLayoutGroup::StickyIndexes() {
    if (!_stickyIndexes) {
        _stickyIndexes.emplace(_defaultStickyIndexes.begin(), _defaultStickyIndexes.end());
    }
    MarkLayoutForRebuild();
    return *_stickyIndexes;
}

std::set<int> StickyHorizontalOrVerticalLayoutGroup::CurrentStickyIndexes() const {
    return _stickyIndexes.value_or(std::set(_defaultStickyIndexes.begin(), _defaultStickyIndexes.end()));
}

std::vector<RectTransform*> StickyHorizontalOrVerticalLayoutGroup::StickyChildren() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    std::vector<RectTransform*> sticky;
    for (int index : CurrentStickyIndexes()) {
        if (index >= 0 && index < std::ssize(children)) {
            sticky.push_back(children[static_cast<size_t>(index)]);
        }
    }
    return sticky;
}

void StickyHorizontalOrVerticalLayoutGroup::LateUpdate() {
    const bool hasSticky = _stickyIndexes ? !_stickyIndexes->empty() : !_defaultStickyIndexes.empty();
    // A scroll view that is coasting may move only after this, so one that moved last frame counts as moving.
    if (VisibleArea() && hasSticky && std::exchange(_spanLastFrame, VisibleSpan()) != VisibleSpan()) {
        Layout::MarkForRearranging(*this);
    }
}

void StickyHorizontalOrVerticalLayoutGroup::OnDisable() {
    LinearLayoutGroup::OnDisable();
    _arranged.clear();
    _unpinned.clear();
    _placed.clear();
}

const RectTransform* StickyHorizontalOrVerticalLayoutGroup::VisibleArea() const {
    // A list scrolls inside its viewport, which is nearly always its parent: a list that names no area pins to it,
    // rather than to nothing.
    return _bounds ? _bounds.Get() : GetRectTransform().ParentRect();
}

Vec2 StickyHorizontalOrVerticalLayoutGroup::VisibleSpan() const {
    const Rect own = GetRectTransform().GetRect();
    const Rect visible = RectUtility::BoundsIn(*VisibleArea(), GetRectTransform());
    return MainAxis() == kHorizontal ? Vec2(visible.x, visible.XMax()) - own.x
                                     : own.YMax() - Vec2(visible.YMax(), visible.y);
}

void StickyHorizontalOrVerticalLayoutGroup::Arrange(std::span<RectTransform* const> children, int axis) {
    LinearLayoutGroup::Arrange(children, axis);
    if (axis != MainAxis()) {
        return;
    }
    _arranged.assign(children.begin(), children.end());
    // A row pinned at the start covers rows that come after it, which would otherwise be drawn over it.
    for (const Ref<RectTransform>& was : std::exchange(_drawnOver, {})) {
        if (was) {
            was->SetDrawnOverSiblings(false);
        }
    }
    for (RectTransform* sticky : StickyChildren()) {
        sticky->SetDrawnOverSiblings(true);
        _drawnOver.emplace_back(sticky);
    }
}

void StickyHorizontalOrVerticalLayoutGroup::AdjustSlots(std::span<LayoutSlot> slots) {
    _unpinned.assign(slots.begin(), slots.end());
    Pin(slots);
    _placed.assign(slots.begin(), slots.end());
}

void StickyHorizontalOrVerticalLayoutGroup::Rearrange() {
    // Whatever changes the children or their slots marks the column for a rebuild, which comes first and keeps them
    // anew; a column that kept none, or whose children have gone since, is laid out whole.
    if (_arranged.empty() || _arranged.size() != _unpinned.size()) {
        MarkLayoutForRebuild();
        return;
    }
    std::vector<LayoutSlot> slots = _unpinned;
    Pin(slots);
    const int axis = MainAxis();
    const float alignment = AlignmentFraction(ChildAlignment(), axis);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].position == _placed[i].position) {
            continue;
        }
        RectTransform* child = _arranged[i].Get();
        if (!child || child->ParentRect() != &GetRectTransform()) {
            MarkLayoutForRebuild();
            return;
        }
        // Its size is what the last arrangement gave it, so it lies where that arrangement would put it now.
        const float size = child->RectSize()[axis];
        child->DrivePlace(axis, slots[i].position + (slots[i].size - size) * alignment, size);
        _placed[i] = slots[i];
    }
}

void StickyHorizontalOrVerticalLayoutGroup::Pin(std::span<LayoutSlot> slots) const {
    if (!VisibleArea()) {
        return;
    }
    const Vec2 span = VisibleSpan();
    float header = span.x;
    std::vector<LayoutSlot*> footers;
    for (int index : CurrentStickyIndexes()) {
        if (index < 0 || index >= std::ssize(slots)) {
            continue;
        }
        if (LayoutSlot& slot = slots[index]; slot.position < header) {
            slot.position = std::exchange(header, header + slot.size);
        } else {
            footers.insert(footers.begin(), &slot);
        }
    }
    float footer = span.y;
    for (LayoutSlot* slot : footers) {
        if (slot->position > footer - slot->size) {
            slot->position = footer - slot->size;
            footer = slot->position - Spacing();
        }
    }
}

DESCRIBE(StickyHorizontalOrVerticalLayoutGroup) {
    OPTIONAL_FIELD(_bounds);
    FIELD(_defaultStickyIndexes);
}

DESCRIBE(StickyHorizontalLayoutGroup) {}

DESCRIBE(StickyVerticalLayoutGroup) {}

} // namespace velmora
