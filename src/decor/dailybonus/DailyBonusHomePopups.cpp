#include "core/collections/Contributions.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "hud/HomePopups.h"

namespace velmora {

namespace {

bool ShowDailyBonus() {
    return DailyBonusManager::Instance().ShowPopupIfNeeded();
}

// The day's bonus, then its reward as it is collected.
CONTRIBUTE(HomePopups, 200, "daily bonus", {.stage = HomePopups::Stage::High, .show = &ShowDailyBonus, .dialogs = 2});

} // namespace

} // namespace velmora
