/*
 * Tells whether the survival streak is open, first by the layout and then by the player having
 * reached level 65.
 */
#include "events/survivalstreak/SurvivalStreakGates.h"

#include "config/game/Gates.h"

namespace velmora::SurvivalStreakGates {

namespace {

constexpr int kSurvivalStreakLevel = 65;

} // namespace

bool IsSurvivalStreakEnabled() {
    return Gates::LandscapeOrFrom(PortraitMode::V2_4);
}

bool IsSurvivalStreak() {
    return IsSurvivalStreakEnabled() && Gates::HasReached(kSurvivalStreakLevel);
}

} // namespace velmora::SurvivalStreakGates
