#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class CellMessage;
class DIYItemMessage;
class DIYWorkshopMessage;
class ExpansionMessage;
class LTEMessage;
class LocalizableStringMessage;
class PuzzleItemMessage;

/// The game's content in memory.
// TODO(app-start): the other fields, Rebuild, and the room data.
class AppContext : public Object {
public:
    Ptr<ExpansionMessage> GetExpansion(int64_t expansionID);
    bool IsRoomLoaded(int64_t /*expansionID*/) const { return false; }
    Ptr<CellMessage> GetCell(int64_t cellId);

    OrderedMap<int64_t, Ptr<ExpansionMessage>> expansions;
    std::vector<Ptr<ExpansionMessage>> availableExpansions;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> strings;
    OrderedMap<int, std::vector<int>> puzzleSchedules;
    OrderedMap<int, Ptr<PuzzleItemMessage>> puzzleItems;
    OrderedMap<std::string, std::vector<int>> itemCostSchedule;
    OrderedMap<int64_t, Ptr<DIYItemMessage>> diyItems;
    OrderedMap<int, Ptr<DIYWorkshopMessage>> diyWorkshops;
    std::vector<Ptr<LTEMessage>> limitedTimeEpisodes;
};

} // namespace velmora
