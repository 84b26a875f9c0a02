#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The order to create a special once a match has been removed.
struct SpecialTileDescriptor : Object {
    Ref<Slot> slot;
    TileColor color = TileColor::None;
    SpecialTileType specialTileType = SpecialTileType::None;
    SpecialSlotType specialSlotType = SpecialSlotType::None;
    bool wrapped = false;
    bool jumbo = false;
    /// The goal items that the new piece carries.
    int count = 0;
    /// The matched pieces hand their goal items to the new piece instead of scoring them.
    bool clearScore = false;
    /// The cells whose pieces merge into the special.
    SlotList sourceSlots;
    float delay = 0;
    /// The new special ignores hits that come from this tile.
    Ptr<Tile> immuneToSpecial;
    bool createdBySpecial = false;
};

} // namespace velmora
