#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// One combination of a special with the tile that it was swapped with. It is applied once and dropped.
class ISpecialSwap : public Object {
public:
    virtual SpecialSwapType Type() const = 0;
    /// Performs the combination on the level's swapped slots, and answers the match to remove.
    virtual Ptr<Match> Apply(BoardController& controller) = 0;
};

} // namespace velmora
