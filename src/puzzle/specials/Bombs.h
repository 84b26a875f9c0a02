#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

// TODO(specials): the effects of these kinds, and their own AffectedBySpecialTile and AutoActivate.

/// Clears the area around it.
class SpecialTileBomb : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Bomb; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Clears a square, in some rulesets twice.
class SpecialTileSquareBomb : public SpecialTile {
public:
    int stage = 0;
    bool superBomb = false;

    SpecialTileType Type() const override { return SpecialTileType::SquareBomb; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// A bomb whose type gives its size.
class SpecialTileMultiSizeBomb : public SpecialTile {
public:
    explicit SpecialTileMultiSizeBomb(SpecialTileType type) : _type(type) {}

    SpecialTileType Type() const override { return _type; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }

private:
    SpecialTileType _type;
};

} // namespace velmora
