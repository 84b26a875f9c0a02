/*
 * Decides what a copycat piece reacts to. A match with an activating special marks it for removal,
 * while a neighbour's colour is noted for a later replacement.
 */
#include "puzzle/tiles/pieces/TilePropertyCopycat.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

// Answers false to an ordinary match or none, and leaves the piece unmarked.
bool TilePropertyCopycat::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>& match, float) {
    if (!match || !match->activatingSpecial) {
        return false;
    }
    _toBeRemoved = true;
    return true;
}

std::vector<std::string> TilePropertyCopycat::RemovalParticles() const {
    return {"puzzle/particles_new/pfx_prefabs/CopycatExplode"};
}

bool TilePropertyCopycat::CanBeSwapped() const {
    return PuzzleConfig::IsCandy();
}

// The four swaps that involve a type destroyer leave the piece alone; all others affect it.
bool TilePropertyCopycat::AffectedBySpecialSwapType(SpecialSwapType type) const {
    using enum SpecialSwapType;
    return !ContainsItem(
        std::array{TypeDestroyer, BombOrBlasterPlusTypeDestroyer, BombPlusTypeDestroyer, BlasterPlusTypeDestroyer},
        type);
}

// Without a slot the answer is yes, but no colour is noted.
bool TilePropertyCopycat::AffectedByAdjacentMatch(const Ref<Slot>& slot) const {
    if (!slot) {
        return true;
    }
    using enum TilePropertyType;
    // An empty slot counts as None and is turned away below, so the colour is only read from a
    // real tile.
    const TilePropertyType type = slot->HasTile() ? slot->GetTile()->Type() : None;
    if (type != Colored && type != Wrapped && type != Spider) {
        return false;
    }
    toBeReplaced = true;
    replacementColor = slot->GetTile()->GetColor();
    return true;
}

REGISTER_TILE_KIND(Copycat);

} // namespace velmora
