#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

// TODO(specials): the effects of these kinds, and their own AffectedBySpecialTile and AutoActivate.

class Animator;

/// A blaster that turns between row and column in the rulesets with rotating blasters.
class RotatingBlaster : public SpecialTile {
public:
    Ref<Animator> RotationAnimator;

    void Rotate(bool /*reset*/) {}
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Clears its row.
class SpecialTileRowBlaster : public RotatingBlaster {
public:
    SpecialTileType Type() const override { return SpecialTileType::RowBlaster; }
};

/// Clears its column.
class SpecialTileColumnBlaster : public RotatingBlaster {
public:
    SpecialTileType Type() const override { return SpecialTileType::ColumnBlaster; }
};

/// Clears its row and its column.
class SpecialTileCrossBlaster : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::CrossBlaster; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Clears both of its diagonals.
class SpecialTileDiagonalBlaster : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::DiagonalBlaster; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

/// Clears its four diagonal neighbours.
class SpecialTileSmallDiagonalBlaster : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::SmallDiagonalBlaster; }
    bool AffectedBySpecialTile(SpecialTileType) const override { return true; }
    bool AutoActivate() const override { return false; }
};

} // namespace velmora
