#pragma once

#include "messages/puzzle/BonusType.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// What set a removal off. Whoever builds the match fills it in.
struct SpecialTileActivation : Object {
    TileColor color = TileColor::None;
    SpecialTileType specialTileType = SpecialTileType::None;
    SpecialSlotType specialSlotType = SpecialSlotType::None;
    SpecialSwapType specialSwapType = SpecialSwapType::None;
    BonusType bonusType = BonusType::None;
    Ref<Slot> origin;
    /// Seconds from the start of the removal pass until the tiles are seen to go.
    float removalDelay = 0;
    /// The tile whose effect dealt a delayed hit.
    Ptr<Tile> damageSource;
    OrderedSet<int> affectedColumns;
    OrderedSet<int> affectedRows;
    /// Keyed by Y - X.
    OrderedSet<int> affectedNEDiagonals;
    /// Keyed by X + Y.
    OrderedSet<int> affectedSEDiagonals;
    SlotSet typePaintedSlots;
    CannonDirection chargeableCannonDirection = CannonDirection::None;

    /// Whether the effect travels, so that what it sets off starts later the further away it is.
    bool ActivatedByBlaster() const;
};

} // namespace velmora
