#pragma once

#include "core/maths/IntVector2.h"
#include "messages/puzzle/LevelEnums.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A shape of matched cells that makes a special piece, or a special slot.
struct MatchPattern {
    /// The cells other than the anchor.
    std::vector<IntVector2> offsets;
    SpecialTileType type = SpecialTileType::None;
    SpecialSlotType slotType = SpecialSlotType::None;

    /// The ruleset's patterns, in the order in which they are tried.
    static const std::vector<MatchPattern>& MatchPatterns(Ruleset ruleset);

    /// The first slot of the match at which the shape fits inside the match, or none.
    Ref<Slot> CreateForMatch(const Match& match, const PuzzleBoard& board) const;
};

} // namespace velmora
