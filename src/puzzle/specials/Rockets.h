#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

// TODO(specials): the effects of these kinds, and their own AffectedBySpecialTile and AutoActivate.

/// Flies to the most useful cells.
class SpecialTileFirework : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Firework; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Flies to the most useful cell.
class SpecialTileRocket : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Rocket; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// The rocket of the Garden ruleset.
class SpecialTileGardenRocket : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Rocket; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

} // namespace velmora
