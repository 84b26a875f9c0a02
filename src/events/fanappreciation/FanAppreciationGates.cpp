/*
 * Answers from the app's configuration alone, whatever the player's level.
 */
#include "events/fanappreciation/FanAppreciationGates.h"

#include "config/game/AppConfig.h"

namespace velmora::FanAppreciationGates {

bool IsFanAppreciationEnabled() {
    return AppConfig::FAN_APPRECIATION();
}

} // namespace velmora::FanAppreciationGates
