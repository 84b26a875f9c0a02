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

void StickyHorizontalOrVerticalLayoutGroup::LateUpdate() {
    const bool hasSticky = _stickyIndexes ? !_stickyIndexes->empty() : !_defaultStickyIndexes.empty();
    // A scroll view that is coasting may move only after this, so one that moved last frame counts as moving.
    if (VisibleArea() && hasSticky && std::exchange(_spanLastFrame, VisibleSpan()) != VisibleSpan()) {
        MarkLayoutForRebuild();
    }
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

void StickyHorizontalOrVerticalLayoutGroup::AdjustSlots(std::span<LayoutSlot> slots) {
    if (!VisibleArea()) {
        return;
    }
    const Vec2 span = VisibleSpan();
    float header = span.x;
    std::vector<LayoutSlot*> footers;
    for (int index : _stickyIndexes.value_or(std::set(_defaultStickyIndexes.begin(), _defaultStickyIndexes.end()))) {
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
