/*
 * Passes each finished room on to the unlock weekend, which numbers it and may open another.
 */
#include "config/player/PlayerEvents.h"
#include "lte/LTEUnlockManager.h"

namespace velmora {

namespace {

void RoomFinished(const RoomCompleted& room) {
    LTEUnlockManager::ExpansionComplete(room.expansionId);
}

} // namespace

LISTEN(RoomCompleted, 100, "lte unlock", &RoomFinished);

} // namespace velmora
