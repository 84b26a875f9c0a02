/*
 * Gives slot properties their shared view removal and the checks they use to decide whether a hit
 * reaches them and how hard it lands. The checks are static and read just the slot or match passed
 * in.
 */
#include "puzzle/slots/SlotProperty.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTileActivation.h"

namespace velmora {

void SlotProperty::DestroyView(bool /*isRecipe*/) {
    Destroy(GetGameObject());
}

bool SlotProperty::BlockedByWall(const Ref<Slot>& slot, const Ptr<SpecialTileActivation>& activatingSpecial) {
    // A match without a special, or a special without an origin, is never blocked. The
    // CrossBlaster boost also ignores walls.
    if (!activatingSpecial || !activatingSpecial->origin || !PuzzleConfig::IsIcecream() ||
        activatingSpecial->bonusType == BonusType::CrossBlaster) {
        return false;
    }
    const Slot& origin = *activatingSpecial->origin;
    // A right wall shields only from blasts that start at a larger X: a slot at X 2 is covered
    // from an origin at X 5, but not from one at X 0.
    const bool shieldedInRow = slot->X < origin.X && slot->HasProperty(SlotPropertyType::WallRight);
    const bool shieldedInColumn = slot->Y > origin.Y && slot->HasProperty(SlotPropertyType::WallTop);
    switch (activatingSpecial->specialTileType) {
    case SpecialTileType::RowBlaster: return shieldedInRow;
    case SpecialTileType::ColumnBlaster: return shieldedInColumn;
    case SpecialTileType::CrossBlaster: return shieldedInRow || shieldedInColumn;
    default: return false;
    }
}

bool SlotProperty::HoldsRemovableHugeBreakable(const Ref<Slot>& slot) {
    return slot->HasTileWithProperty(TilePropertyType::HugeBreakable) && slot->GetTile()->CanBeRemoved();
}

bool SlotProperty::BreaksAtOnceForHammer(const Ptr<Match>& match) {
    return match->activatingSpecial && match->activatingSpecial->bonusType == BonusType::TileRemover &&
           !PuzzleConfig::IsArctic();
}

DESCRIBE(SlotProperty) {}

} // namespace velmora
