/*
 * Leaves the daily bonus switched on, so DailyBonusManager::IsEnabled rests on its other
 * conditions.
 */
#include "decor/dailybonus/DailyBonusGates.h"

namespace velmora::DailyBonusGates {

bool IsDailyBonusEnabled() {
    return true;
}

} // namespace velmora::DailyBonusGates
