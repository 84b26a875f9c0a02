#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class CellMessage;
class ExpansionMessage;

/// What a decorating match reads off its room's cells, shared by the match and the tournament: which cells are
/// required, the order that prices them and that a generated opponent buys them in, the costs of a cost schedule laid
/// over them, the options by cell index that scoring takes, and the must-have groups drawn from the seed when the
/// room names none, and a match's room cleared as it starts.
///
/// A second mode patches its room once with `PatchCosts` and its own schedule, keeps its own patched flag, and scores
/// with `PVPScore` from `Options` and `Groups`.
namespace MatchCells {

/// The call to action that marks a cell that a match scores apart.
inline constexpr char kRequiredAction[] = "pvp_required";

bool IsRequired(const CellMessage& cell);
/// Required cells first, then ascending cost, then ascending id: negative when `a` comes first.
int Compare(const CellMessage& a, const CellMessage& b);
/// The room's cells of the player's variant in that order; a stable sort, so equal cells keep the room's order.
std::vector<Ptr<CellMessage>> InCostOrder(const ExpansionMessage& room);
/// Gives the cells, in cost order by their costs before the patch, the schedule's costs by position. Past the
/// schedule's end a cell costs what the one before it does; the first costs 1 when the schedule is empty.
void PatchCosts(const ExpansionMessage& room, const std::vector<int>& costs);

/// The index of a cell within its room: its number, from 1, less 1.
int Index(int64_t cellId);
/// The option stored for the cell in a list by cell index; 0 for a missing index.
int OptionAt(const std::vector<int>& options, int64_t cellId);
/// One slot for each cell of the room, filled with the option that `optionOf` gives for the cell's id; cells whose
/// number lies past the room's count get no slot.
std::vector<int> Options(const ExpansionMessage& room, const std::function<int(int64_t cellId)>& optionOf);

/// Clears what the player bought in the room, when anything, for a match or a tournament's day that starts in it: a
/// season plays a room that its schedule puts on several days in one copy, which still holds what was bought on an
/// earlier day. The reset is tracked under `category` with the match and its day.
void StartUndecorated(int64_t roomId, const std::string& category, int matchId, int dayIndex);

/// Three groups of three of these cell ids in an order drawn from the low 31 bits of the seed, which every device
/// draws alike. Fewer than nine cells make only the full groups that they fill.
std::vector<std::vector<int64_t>> FallbackGroups(std::vector<int64_t> cellIds, uint64_t randomSeed);
/// The room's own must-have groups, else the fallback groups of its cells in cost order.
std::vector<std::vector<int64_t>> Groups(ExpansionMessage& room, uint64_t randomSeed);

} // namespace MatchCells

} // namespace velmora
