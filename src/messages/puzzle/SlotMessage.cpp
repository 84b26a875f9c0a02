/*
 * Copies board cells and conveyor belts, lists the cells that a collectible covers, and binds
 * these records to their protobuf fields. Copies replace the nested records so that a changed copy
 * leaves the authored level alone.
 */
#include "messages/puzzle/SlotMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

// A 2 by 2 option at (3, 4) gives (3, 4), (3, 5), (4, 4), (4, 5). A width or height of 0 gives no
// cells. Nothing is clipped to the board, so callers must check the bounds.
std::vector<IntVector2> SlotCollectibleOptionMessage::Slots(IntVector2 origin) const {
    std::vector<IntVector2> cells;
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            cells.push_back(origin + IntVector2{dx, dy});
        }
    }
    return cells;
}

Ptr<SlotMessage> SlotMessage::Copy() const {
    auto copy = New<SlotMessage>(*this);
    copy->properties = CopyOf(properties);
    copy->tile = CopyOf(tile);
    copy->tileProperty = CopyOf(tileProperty);
    copy->collectibleOptions = CopiesOf(collectibleOptions);
    return copy;
}

Ptr<ConveyorBeltSectionMessage> ConveyorBeltSectionMessage::Copy() const {
    auto copy = New<ConveyorBeltSectionMessage>(*this);
    copy->manualDirection = false;
    return copy;
}

Ptr<ConveyorBeltMessage> ConveyorBeltMessage::Copy() const {
    auto copy = New<ConveyorBeltMessage>(*this);
    // Without this step both belts would point at the same sections.
    copy->sections = CopiesOf(sections);
    return copy;
}

RECORD_FIELDS(PuzzlePointMessage) {
    PROTO(1, x);
    PROTO(2, y);
}

RECORD_FIELDS(SlotCollectibleOptionMessage) {
    PROTO(1, width);
    PROTO(2, height);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotMessage) {
    PROTO(2, type);
    PROTO(3, dontFill);
    PROTO(4, properties);
    PROTO(6, deprioritizeFirework);
    PROTO(7, noSplitter);
    PROTO(8, x);
    PROTO(9, y);
    // Left out of comparison: cells that differ only in this old field are equal, while
    // `tileProperty` does count.
    PROTO(10, tile).NotCompared();
    PROTO(11, tileProperty);
    PROTO(12, collectibleOptions);
    PROTO(13, noSpreadable);
    PROTO(14, noScatter);
    PROTO(15, noRandomBoost);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(SlotGeneratorMessage) {
    PROTO(1, slot);
    // Packed writes the indexes as one run instead of repeating the field tag before each.
    PROTO(2, positions).Packed();
}

RECORD_FIELDS(ChainLockMessage) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, region);
    PROTO(4, color);
    PROTO(5, count);
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(ConveyorBeltSectionMessage) {
    PROTO(1, x);
    PROTO(2, y);
    PROTO(3, direction);
    PROTO(4, manualDirection).NotCompared();
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(ConveyorBeltMessage) {
    // Belts with equal sections are equal whatever their type.
    PROTO(1, conveyorBeltType).NotCompared();
    PROTO(2, sections);
    COMPARE_BY_VALUE();
}

} // namespace velmora
