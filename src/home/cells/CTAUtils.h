#pragma once

#include <cstdint>

namespace velmora {

/// Counts what a room offers the player right now, for the badge of the room's task list.
namespace CTAUtils {

/// The cells of the room that the player could complete now, with the room's own currency.
int ComputeNotificationCount(int64_t expansionId);

} // namespace CTAUtils

} // namespace velmora
