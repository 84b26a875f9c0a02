#pragma once

#include "puzzle/swaps/SpecialSwapBase.h"

namespace velmora {

/// One far larger blast.
class SpecialSwapTwoBombs : public SpecialSwapBase {
public:
    SpecialSwapTwoBombs() : SpecialSwapBase(SpecialSwapType::TwoBombs) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// A square of five cells a side.
class SpecialSwapTwoSquareBombs : public SpecialSwapBase {
public:
    SpecialSwapTwoSquareBombs() : SpecialSwapBase(SpecialSwapType::TwoSquareBombs) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Loads the other special into the rocket, which flies when it is removed.
class SpecialSwapBombOrBlasterPlusRocket : public SpecialSwapBase {
public:
    SpecialSwapBombOrBlasterPlusRocket() : SpecialSwapBase(SpecialSwapType::BombOrBlasterPlusRocket) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

/// Gives the rocket on the swap's end further targets.
class SpecialSwapTwoRockets : public SpecialSwapBase {
public:
    SpecialSwapTwoRockets() : SpecialSwapBase(SpecialSwapType::TwoRockets) {}

    Ptr<Match> Apply(BoardController& controller) override;
};

} // namespace velmora
