#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Recolours up to three plain tiles among the slots, so that one swap makes a line while nothing matches yet. Answers
/// false, with the board unchanged, when there is no room for that.
bool TryToAddMatch(SlotList slots, PuzzleBoard& board);

} // namespace velmora
