#pragma once

#include <cstdint>

namespace velmora {

/// Opens the limited-time rooms that finishing an ordinary room unlocks.
namespace LTEUnlockManager {

// TODO(lte): unlock the weekend rooms that wait for this room.
inline void ExpansionComplete(int64_t /*expansionId*/) {}

} // namespace LTEUnlockManager

} // namespace velmora
