#pragma once

#include <cstdint>

namespace velmora {

/// Opens the limited-time rooms that finishing an ordinary room unlocks.
namespace LTEUnlockManager {

// TODO(lte): unlock the weekend rooms that wait for this room.
// TODO(lte): its EventsTabEvents contribution: the unlock weekend to come, in the cell
// "events/diyunlock/DIYUnlockEventUpcomingItemView" for furniture and
// "events/lteunlockweekend/LTEUnlockEventUpcomingItemView" for a room.
inline void ExpansionComplete(int64_t /*expansionId*/) {}

} // namespace LTEUnlockManager

} // namespace velmora
