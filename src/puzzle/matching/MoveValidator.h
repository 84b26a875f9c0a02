#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

namespace MoveValidator {

/// Whether the player may swap the first slot's tile into the second, whether or not that makes a match.
bool IsValidMove(const SlotList& slots);

} // namespace MoveValidator

} // namespace velmora
