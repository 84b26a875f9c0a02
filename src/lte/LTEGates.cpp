#include "lte/LTEGates.h"

#include "config/game/Gates.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "lte/diy/CustomOptionGates.h"

namespace velmora::LTEGates {

namespace {

constexpr int kLimitedTimeRoomLevel = 21;
constexpr int64_t kFirstDIYRoom = 2001;

} // namespace

bool IsLTERoom() {
    return Gates::HasReached(kLimitedTimeRoomLevel);
}

bool IsDIY() {
    return UserRooms().HasExpansion(kFirstDIYRoom) || Gates::HasReached(kLimitedTimeRoomLevel);
}

bool IsLTE() {
    return IsLTERoom() || IsDIY();
}

} // namespace velmora::LTEGates

namespace velmora {

// Custom options come with the first furniture room or the level of the limited-time rooms.
CONTRIBUTE(CustomOptionGates, 100, "workshop", {.open = &LTEGates::IsDIY});

} // namespace velmora
