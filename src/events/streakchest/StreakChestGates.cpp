/*
 * Lets the streak chest open only once Gates reports that level 30 has been reached.
 */
#include "events/streakchest/StreakChestGates.h"

#include "config/game/Gates.h"

namespace velmora::StreakChestGates {

namespace {

constexpr int kStreakChestLevel = 30;

} // namespace

bool IsStreakChest() {
    return Gates::HasReached(kStreakChestLevel);
}

} // namespace velmora::StreakChestGates
