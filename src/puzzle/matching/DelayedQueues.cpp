/*
 * Checks, when a delayed hit or match falls due, whether its target still stands.
 */
#include "puzzle/matching/DelayedQueues.h"

#include "puzzle/board/Slot.h"

namespace velmora {

bool DelayedDamageSlot::CanSourceDamageSlot() const {
    if (!slot) {
        return false;
    }
    return !slot->PropertiesAffectedBySpecialTileType(DamageType).Empty() ||
           (slot->HasTile() && slot->GetTile()->CanBeDamagedBy(DamageSource));
}

Ref<Slot> DelayedMatchTile::GetSlot() const {
    const Ref<Slot> slot = tile ? tile->GetSlot() : nullptr;
    // The slot must still hold this very tile, since another may have taken its place.
    return slot && slot->GetTile() == tile ? slot : nullptr;
}

} // namespace velmora
