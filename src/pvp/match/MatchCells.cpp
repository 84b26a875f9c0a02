/*
 * Reads and prices the cells of a match's room. Compare sets the one order that pricing, the
 * opponent's buying and the fallback groups share, so a change to it alters all three. Option
 * lists are addressed by Index, which depends on the cell's id and not on that order.
 */
#include "pvp/match/MatchCells.h"

#include "config/player/PlayerExpansions.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/picker/SubtractiveRandom.h"

#include <algorithm>

namespace velmora::MatchCells {

namespace {

constexpr int kGroups = 3;
constexpr int kCellsPerGroup = 3;
// Keeps the sign bit clear, so the seed is never negative after the cast to 32 bits.
constexpr uint64_t kSeedBits = 0x7fffffff;

} // namespace

bool IsRequired(const CellMessage& cell) {
    return cell.ctaAction == kRequiredAction;
}

int Compare(const CellMessage& a, const CellMessage& b) {
    const bool aRequired = IsRequired(a);
    if (aRequired != IsRequired(b)) {
        return aRequired ? -1 : 1;
    }
    if (a.cost != b.cost) {
        return a.cost - b.cost;
    }
    return static_cast<int>(static_cast<int32_t>(a.id - b.id));
}

std::vector<Ptr<CellMessage>> InCostOrder(const ExpansionMessage& room) {
    std::vector<Ptr<CellMessage>> cells;
    for (const auto& [id, cell] : Cells(room)) {
        if (cell) {
            cells.push_back(cell);
        }
    }
    std::ranges::stable_sort(cells,
                             [](const Ptr<CellMessage>& a, const Ptr<CellMessage>& b) { return Compare(*a, *b) < 0; });
    return cells;
}

void PatchCosts(const ExpansionMessage& room, const std::vector<int>& costs) {
    int previous = 1;
    int position = 0;
    // The order is fixed in a sorted copy of the pointers before any cost changes, so writing
    // costs cannot reshuffle the loop. Costs {2, 5} over four cells give 2, 5, 5, 5.
    for (const Ptr<CellMessage>& cell : InCostOrder(room)) {
        previous = position < std::ssize(costs) ? costs[position] : previous;
        cell->cost = previous;
        ++position;
    }
}

int Index(int64_t cellId) {
    // An id that is a multiple of kIdsPerExpansion gives -1, so callers check both ends of the
    // range.
    return static_cast<int>(cellId % CellMessage::kIdsPerExpansion) - 1;
}

void StartUndecorated(int64_t roomId, const std::string& category, int matchId, int dayIndex) {
    // A finished room is reset even when its cell count reads 0.
    if (roomId <= 0 || (UserRooms().GetExpansionCellCount(roomId) == 0 && !UserRooms().IsExpansionDone(roomId))) {
        return;
    }
    UserRooms().ResetExpansion(roomId, category, matchId, dayIndex);
}

int OptionAt(const std::vector<int>& options, int64_t cellId) {
    const int index = Index(cellId);
    return index >= 0 && index < std::ssize(options) ? options[index] : 0;
}

std::vector<int> Options(const ExpansionMessage& room, const std::function<int(int64_t cellId)>& optionOf) {
    const CellMap& cells = Cells(room);
    std::vector<int> options(cells.size(), 0);
    for (const auto& [id, cell] : cells) {
        // In a room of four cells numbered 1, 2, 3 and 5, the last has index 4 and is skipped, and
        // slot 3 stays 0.
        const int index = Index(id);
        if (index >= 0 && index < std::ssize(options)) {
            options[index] = optionOf(id);
        }
    }
    return options;
}

std::vector<std::vector<int64_t>> FallbackGroups(std::vector<int64_t> cellIds, uint64_t randomSeed) {
    SubtractiveRandom random(static_cast<int32_t>(randomSeed & kSeedBits));
    // Shuffles from the back with one draw per step; changing the number or order of draws would
    // change the groups that a seed gives.
    for (auto n = static_cast<int>(cellIds.size()); n > 1; --n) {
        std::swap(cellIds[random.Next(n)], cellIds[n - 1]);
    }
    std::vector<std::vector<int64_t>> groups;
    // Eight ids make two groups and leave two out; ids past the ninth join no group.
    for (int group = 0; group < kGroups && (group + 1) * kCellsPerGroup <= std::ssize(cellIds); ++group) {
        const auto first = cellIds.begin() + group * kCellsPerGroup;
        groups.emplace_back(first, first + kCellsPerGroup);
    }
    return groups;
}

std::vector<std::vector<int64_t>> Groups(ExpansionMessage& room, uint64_t randomSeed) {
    std::vector<std::vector<int64_t>> own = GetRelatedCells(room);
    if (!own.empty()) {
        return own;
    }
    std::vector<int64_t> ids;
    // The shuffle works on positions, so the same seed gives the same groups only when the ids go
    // in in the same order.
    for (const Ptr<CellMessage>& cell : InCostOrder(room)) {
        ids.push_back(cell->id);
    }
    return FallbackGroups(std::move(ids), randomSeed);
}

} // namespace velmora::MatchCells
