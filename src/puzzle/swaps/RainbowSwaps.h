#pragma once

#include "puzzle/swaps/SpecialSwapBase.h"

namespace velmora {

/// What the combinations with a rainbow share.
class RainbowSwap : public SpecialSwapBase {
public:
    using SpecialSwapBase::SpecialSwapBase;

protected:
    /// Adds the tiles of that colour that a rainbow reaches, and answers their slots.
    SlotList AddColor(Match& match, const PuzzleBoard& board, TileColor color, const Ref<Slot>& except = nullptr) const;
    /// A match, still without slots, that counts as sweeping every row and column.
    Ptr<Match> NewWholeBoardMatch() const;
    /// Shows two rainbows clearing the board at once, and answers their match.
    Ptr<Match> ClearWholeBoard(BoardController& controller) const;
};

/// Clears the colour of the piece that the rainbow was swapped with.
class SpecialSwapTypeDestroyer : public RainbowSwap {
public:
    SpecialSwapTypeDestroyer() : RainbowSwap(SpecialSwapType::TypeDestroyer) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Clears the whole board.
class SpecialSwapTwoTypeDestroyers : public RainbowSwap {
public:
    SpecialSwapTwoTypeDestroyers() : RainbowSwap(SpecialSwapType::TwoTypeDestroyers) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Clears the whole board, as two rainbows do.
class SpecialSwapTypeDestroyerPlusTypePainter : public RainbowSwap {
public:
    SpecialSwapTypeDestroyerPlusTypePainter() : RainbowSwap(SpecialSwapType::TypeDestroyerPlusTypePainter) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Turns every tile of one colour into the other special.
class SpecialSwapBombOrBlasterPlusTypeDestroyer : public RainbowSwap {
public:
    SpecialSwapBombOrBlasterPlusTypeDestroyer() : RainbowSwap(SpecialSwapType::BombOrBlasterPlusTypeDestroyer) {}

    Ptr<Match> Apply(BoardController& controller) override;

private:
    static SpecialTileType ConversionType(SpecialTileType carried);
};

/// Turns every tile of one colour into a rocket.
class SpecialSwapRocketPlusTypeDestroyer : public RainbowSwap {
public:
    SpecialSwapRocketPlusTypeDestroyer() : RainbowSwap(SpecialSwapType::RocketPlusTypeDestroyer) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

} // namespace velmora
