#include "core/collections/Contributions.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "hud/HomePopups.h"

namespace velmora {

namespace {

bool ShowDailyBonus() {
    return DailyBonusManager::Instance().ShowPopupIfNeeded();
}

CONTRIBUTE(HomePopups, 200, "daily bonus", {.stage = HomePopups::Stage::High, .show = &ShowDailyBonus});

} // namespace

} // namespace velmora
