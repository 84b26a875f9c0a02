#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/dialogs/LevelWinRows.h"
#include "hud/RewardsQueue.h"
#include "superrainbow/SuperRainbowManager.h"

namespace velmora {

namespace {

/// Every won level past the rainbow's opening flies one step of its charge home.
void AddChargeStep() {
    if (SuperRainbowManager::IsFeatureEnabled() && PlayerLevel() > SuperRainbowManager::MIN_LEVEL) {
        Locate<RewardsQueue>().QueueSuperRainbow(1);
    }
}

CONTRIBUTE(LevelWinPickups, 100, "super rainbow", {.add = &AddChargeStep});

} // namespace

} // namespace velmora
