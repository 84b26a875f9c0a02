#pragma once

#include "puzzle/swaps/SpecialSwapBase.h"

namespace velmora {

/// A blaster combined with another blaster or a bomb: full rows, columns and diagonals through the origin.
class SpecialSwapBlasters : public SpecialSwapBase {
public:
    /// Throws std::out_of_range unless the type is such a combination.
    explicit SpecialSwapBlasters(SpecialSwapType type);

    Ptr<Match> Apply(BoardController& controller) override;

private:
    struct Shape;
    static const Shape& ShapeOf(SpecialSwapType type);

    Ptr<Match> NewShapeMatch(const Ref<Slot>& origin) const;
    /// False unless an animation of the ruleset deals this combination's damage.
    bool HandOver(Match& match, const BoardLevelState& state) const;
    SlotList Sweep(BoardController& controller) const;

    const Shape& _shape;
};

} // namespace velmora
