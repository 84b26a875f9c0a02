#include "puzzle/slots/SlotPropertyBreakableTrap.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

std::span<const SlotPropertyType> SlotPropertyBreakableTrap::BlockedSlotPropertyTypes() const {
    static constexpr SlotPropertyType kShielded[] = {SlotPropertyType::Trapped, SlotPropertyType::Tray};
    return kShielded;
}

bool SlotPropertyBreakableTrap::TileAffectedBySpecialTileType(SpecialTileType type) const {
    return type != SpecialTileType::TypeDestroyer && type != SpecialTileType::TypePainter;
}

bool SlotPropertyBreakableTrap::CanMatch() const {
    return !PuzzleConfig::IsCandy() && !PuzzleConfig::IsEspresso();
}

DESCRIBE(SlotPropertyBreakableTrap) {}

} // namespace velmora
