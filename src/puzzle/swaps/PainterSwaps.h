#pragma once

#include "puzzle/swaps/SpecialSwapBase.h"

namespace velmora {

/// Repaints the colour of the piece that the painter was swapped with.
class SpecialSwapTypePainter : public SpecialSwapBase {
public:
    SpecialSwapTypePainter() : SpecialSwapBase(SpecialSwapType::TypePainter) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Repaints the whole board in one colour.
class SpecialSwapTwoTypePainters : public SpecialSwapBase {
public:
    SpecialSwapTwoTypePainters() : SpecialSwapBase(SpecialSwapType::TwoTypePainters) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Turns the tiles of two colours into the other special. To the rest of the game it is a rocket with a rainbow.
class SpecialSwapSpecialPlusTypePainter : public SpecialSwapBase {
public:
    SpecialSwapSpecialPlusTypePainter() : SpecialSwapBase(SpecialSwapType::RocketPlusTypeDestroyer) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

} // namespace velmora
