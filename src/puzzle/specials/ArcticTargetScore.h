#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// What one Arctic rocket hit on the cell is worth. `isPainted` is said of the rocket's own cell.
int ArcticTargetScore(const Ref<Slot>& slot, bool isPainted);

} // namespace velmora
