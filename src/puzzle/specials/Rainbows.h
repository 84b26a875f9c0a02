#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

// TODO(specials): the effects of these kinds, and their own AffectedBySpecialTile and AutoActivate.

/// Clears every tile of one colour.
class SpecialTileTypeDestroyer : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::TypeDestroyer; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Repaints every tile of one colour.
class SpecialTileTypePainter : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::TypePainter; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

} // namespace velmora
