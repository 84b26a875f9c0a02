#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Puts the specials that a removal has earned on the board, in the manner of the current ruleset. No tile is made in a
/// slot that still holds one.
void MakeSpecialTiles(const std::vector<Ptr<SpecialTileDescriptor>>& specials, PuzzleBoard& board);

} // namespace velmora
