/*
 * Lays a feature's cost schedule over its rooms, once for each room message. Patch goes from room
 * to schedule id to list of costs through two tables that are built on first use and kept until
 * Reset. The feature supplies the test for its rooms, the rows that map them and the flag that
 * marks a patched room.
 */
#include "pvp/match/MatchCostSchedules.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/core/Format.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/MatchCells.h"
#include "services/telemetry/Breadcrumbs.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

MatchCostSchedules::MatchCostSchedules(const char* feature, bool (*owns)(int64_t expansionId),
                                       bool ExpansionMessage::* patched, RoomRows rows)
    : _feature(feature), _owns(owns), _patched(patched), _rows(rows) {}

const OrderedMap<int64_t, int>& MatchCostSchedules::ScheduleOfRoom() const {
    if (!_scheduleOfRoom) {
        _scheduleOfRoom.emplace();
        _rows(*_scheduleOfRoom);
    }
    return *_scheduleOfRoom;
}

const OrderedMap<int, std::vector<int>>& MatchCostSchedules::Costs() const {
    if (_costs) {
        return *_costs;
    }
    // Set before the context is checked, so a call without content keeps an empty table until
    // Reset.
    _costs.emplace();
    const Ptr<AppContext> context = App::Context();
    if (!context || !context->autoRegisteredMessages) {
        return *_costs;
    }
    // Rows that share an id form one schedule, and their order gives the positions: (7, 2), (8,
    // 1), (7, 5) make 7 {2, 5} and 8 {1}.
    for (const Ptr<PVPItemCostScheduleMessage>& row : context->autoRegisteredMessages->pvpItemCostSchedule) {
        if (row) {
            (*_costs)[row->id].push_back(row->cost);
        }
    }
    return *_costs;
}

void MatchCostSchedules::Patch(const Ptr<ExpansionMessage>& room) {
    if (!room || !_owns(room->id) || (*room).*_patched) {
        return;
    }
    const bool patchedBefore = std::ranges::find(_expansionsPatched, room->id) != _expansionsPatched.end();
    // The id is listed but this message's flag is clear, so it is patched all the same; the notice
    // only records it.
    if (patchedBefore) {
        Breadcrumbs::Notify(
            std::runtime_error(Format("{0}: Already patched itemCostSchedule for expId: {1}", _feature, room->id)));
    }
    // Copies of a repeated room share their base room's schedule, while the flag and the list go
    // by each copy.
    const auto schedule = ScheduleOfRoom().find(RepeatedExpansionIds::GetRepeatedExpansionBaseId(room->id));
    if (schedule == ScheduleOfRoom().end()) {
        return;
    }
    const auto costs = Costs().find(schedule->second);
    if (costs == Costs().end()) {
        return;
    }
    MatchCells::PatchCosts(*room, costs->second);
    (*room).*_patched = true;
    if (!patchedBefore) {
        _expansionsPatched.push_back(room->id);
    }
}

void MatchCostSchedules::Reset() {
    _scheduleOfRoom.reset();
    _costs.reset();
    _expansionsPatched.clear();
}

} // namespace velmora
