#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

class BoardAnimationArcticRocket;

/// Chooses the targets of Arctic rockets, and sends those in flight elsewhere when their target loses its worth.
/// A carried type is None, RowBlaster, ColumnBlaster or Bomb. The higher a priority, the better.
namespace ArcticRocketManager {

/// Indexed [x][y].
using PriorityGrid = std::vector<std::vector<int>>;

struct Target {
    Ref<Slot> slot;
    int priority = 0;
};

/// The origin itself when there is nothing to aim at.
Target GetTargetSlot(const Ref<Slot>& origin, SpecialTileType carriedSpecialTileType);
/// What each cell is worth once the hits that are on their way have landed.
PriorityGrid TargetPriorities(bool isPainted, SpecialTileType carriedSpecialTileType);
/// What the cell is worth as it stands. `isPainted` is said of the rocket's own cell.
int RawPriorityForSlot(const Ref<Slot>& slot, bool isPainted, SpecialTileType carriedSpecialTileType);

void AddRocket(const Ref<BoardAnimationArcticRocket>& rocket);
bool HasLiveRockets();
bool IsRocketTarget(const Ref<Slot>& slot);
/// Checks the rockets' targets again, and answers whether any still flies.
bool UpdateLiveRockets();

} // namespace ArcticRocketManager

} // namespace velmora
