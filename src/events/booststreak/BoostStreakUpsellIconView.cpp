#include "events/booststreak/BoostStreakUpsellIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "events/booststreak/BoostStreakManager.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/events/BoostStreakMessages.h"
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

std::optional<std::vector<std::string>> TrackedStreak(const LevelResult&) {
    if (!App::User().ActiveBoostStreakEvent() || BoostStreakManager::Instance().StreakLevel() < 1) {
        return std::nullopt;
    }
    return std::vector<std::string>{"BoostStreak", Concat(App::User().ActiveBoostStreakEvent()->id),
                                    Concat(BoostStreakManager::Instance().StreakLevel())};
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

CONTRIBUTE(ForfeitTracking, 100, "boost streak", {.tracked = &TrackedStreak});

} // namespace velmora
