#include "events/firstwin/FirstWinCoinBonusManager.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

bool BonusAtStake(const LevelResult& level) {
    return PuzzleManager::Instance().IsFirstWinCoinBonusLevel(level.puzzle, false);
}

void WarnOfBonus(const LevelResult&, const Ref<GameObject>& slot) {
    MultiWarningUpsellWarningViewUtil::AddWarning(slot, "DoubleCoins");
}

} // namespace

// TODO(events): the scheduled bonus events, for the players in between.
bool FirstWinCoinBonusManager::AlwaysOn() {
    const int revenue = App::User().TotalRevenue();
    return App::Config().IsFirstWinCoinBonus() && (revenue <= 9 || revenue > 999);
}

Ptr<FirstWinCoinBonusEventMessage> FirstWinCoinBonusManager::ActiveEvent() {
    return nullptr;
}

CONTRIBUTE(FeatureLoseWarnings, 400, "first win coin bonus", {.applies = &BonusAtStake, .setUp = &WarnOfBonus});

} // namespace velmora
