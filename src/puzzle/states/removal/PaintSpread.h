#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Spreads paint through the matches of one removal: into a match that touches it, across a swap of two specials, and
/// along the lines that specials sweep.
void PaintNewSlots(const std::vector<Ptr<Match>>& currentMatches, BoardController& controller);

} // namespace velmora
