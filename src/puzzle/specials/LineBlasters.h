#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

class Animator;

/// A blaster of one line. It turns between row and column in the rulesets with rotating blasters.
class RotatingBlaster : public SpecialTile {
public:
    Ref<Animator> RotationAnimator;

    void Rotate(bool reset);

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
    /// Whether it fires across its line, because the blast that set it off has just cleared that line.
    bool CrossesOver(const Slot& slot, const Ptr<SpecialTileActivation>& activator) const;
    void QueueHits(const Ref<Slot>& origin, const SlotList& line, float removalDelay) const;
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

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
};

/// Clears both of its diagonals.
class SpecialTileDiagonalBlaster : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::DiagonalBlaster; }

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
};

/// Clears its four diagonal neighbours.
class SpecialTileSmallDiagonalBlaster : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::SmallDiagonalBlaster; }

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
};

} // namespace velmora
