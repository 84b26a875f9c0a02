/*
 * Adds a survival streak warning to the lose dialog through the FeatureLoseWarnings contribution
 * at the end. StreakAtStake decides whether it applies, and WarnOfStreak builds the view and fills
 * in its text.
 */
#include "events/survivalstreak/SurvivalStreakUpsellView.h"

#include "core/collections/Contributions.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "puzzle/control/LevelHooks.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool StreakAtStake(const LevelResult& level) {
    return SurvivalStreakManager::Instance().ActiveEvent() && level.board.survivalStreakActive;
}

// Needs an active event, which is what StreakAtStake tests, because ActiveEvent() is dereferenced
// here.
void WarnOfStreak(const LevelResult&, const Ref<GameObject>& slot) {
    const SurvivalStreakManager& survival = SurvivalStreakManager::Instance();
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, "SurvivalStreak")) {
        // The level being played counts as the next win: after 3 wins in an event of 7 levels the
        // text reads "4/7".
        warning->GetComponent<SurvivalStreakUpsellView>()->Configure(survival.CurrentWins() + 1,
                                                                     survival.ActiveEvent()->Levels());
    }
}

} // namespace

void SurvivalStreakUpsellView::Configure(int wins, int winsNeeded) {
    _winsText->SetText(Format("{0}/{1}", wins, winsNeeded));
}

DESCRIBE(SurvivalStreakUpsellView) {
    FIELD(_winsText);
}

CONTRIBUTE(FeatureLoseWarnings, 100, "survival streak", {.applies = &StreakAtStake, .setUp = &WarnOfStreak});

} // namespace velmora
