#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class ExpansionMessage;

/// The cost schedules that price the cells of a match's rooms and of a tournament's: the content's schedules of costs
/// by id, the schedule that each base room takes, and the rooms already priced. Built from the content on first use
/// and forgotten with it by `Reset`; each event keeps one, with its own kind of room and its own patched flag.
class MatchCostSchedules {
public:
    /// Adds, for each row of the event's own schedule of rooms, the room's id and the id of its cost schedule.
    using RoomRows = void (*)(OrderedMap<int64_t, int>& scheduleOfRoom);

    MatchCostSchedules(const char* feature, bool (*owns)(int64_t expansionId), bool ExpansionMessage::* patched,
                       RoomRows rows);

    /// The id of the cost schedule of each base room.
    const OrderedMap<int64_t, int>& ScheduleOfRoom() const;
    /// The costs of each schedule, in the order of its rows.
    const OrderedMap<int, std::vector<int>>& Costs() const;
    /// Lays the schedule of the room's base room over its cells, once: a room of another kind, one already patched
    /// and one whose base room has no schedule keep their costs.
    void Patch(const Ptr<ExpansionMessage>& room);
    void Reset();

private:
    const char* _feature;
    bool (*_owns)(int64_t expansionId);
    bool ExpansionMessage::* _patched;
    RoomRows _rows;
    mutable std::optional<OrderedMap<int64_t, int>> _scheduleOfRoom;
    mutable std::optional<OrderedMap<int, std::vector<int>>> _costs;
    std::vector<int64_t> _expansionsPatched;
};

} // namespace velmora
