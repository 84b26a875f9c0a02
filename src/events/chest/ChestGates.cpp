/*
 * Ties the opening of the chest event to the gate at ChestManager::MinLevel.
 */
#include "events/chest/ChestGates.h"

#include "config/game/Gates.h"
#include "events/chest/ChestManager.h"

namespace velmora::ChestGates {

bool IsChestEvent() {
    return Gates::HasReached(ChestManager::MinLevel);
}

} // namespace velmora::ChestGates
