#include "events/booststreak/BoostStreakUpsellIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "events/booststreak/BoostStreakManager.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "puzzle/control/LevelHooks.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool StreakAtStake(const LevelResult&) {
    return App::User().ActiveBoostStreakEvent() && BoostStreakManager::Instance().StreakLevel() >= 1;
}

void WarnOfStreak(const LevelResult&, const Ref<GameObject>& slot) {
    const std::string name = App::User().IsNewPuzzleEngineAndEconomy() ? "BoostStreak_Arctic" : "BoostStreak";
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, name)) {
        warning->GetComponent<BoostStreakUpsellIconView>()->Configure(App::User().ActiveBoostStreakEvent());
    }
}

} // namespace

// TODO(boost-streak): the streak's stage picture.
void BoostStreakUpsellIconView::Configure(const Ptr<BoostStreakEventMessage>&) {
    _text->SetText(Localize("BOOST_STREAK:UPSELL_WARNING"));
}

DESCRIBE(BoostStreakUpsellIconView) {
    FIELD(_text);
}

CONTRIBUTE(FeatureLoseWarnings, 200, "boost streak", {.applies = &StreakAtStake, .setUp = &WarnOfStreak});

} // namespace velmora
