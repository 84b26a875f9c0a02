#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// How fireworks, and the rockets that keep their first target, choose where to fly.
namespace RocketTargeting {

/// Cells by priority. The lowest is taken first.
using PriorityGroups = std::map<int, SlotList>;
/// None rules the cell out.
using Priority = std::function<std::optional<int>(const Ref<Slot>&)>;

/// Ranks the visible cells in which a special of that type hits something, and which no match has taken yet.
PriorityGroups Rank(const Ref<Slot>& origin, SpecialTileType type, BoardController& controller,
                    const Ptr<Match>& triggeringMatch, const Priority& priority);
/// Takes the best cells out of the groups; among equals, at random.
SlotList TakeBest(PriorityGroups& groups, int count, std::optional<int> seed = std::nullopt);

/// False for what a firework would be wasted on.
bool IsWorthAFirework(const Ref<Slot>& slot);
/// The rank of a cell for a rocket slot or a Garden rocket. `isPainted` is said of the rocket's own cell.
int PriorityForSlot(const Ref<Slot>& slot, bool isPainted);
/// Whether a rocket from a painted cell would paint this one.
bool TakesPaint(const Slot& slot);

} // namespace RocketTargeting

} // namespace velmora
