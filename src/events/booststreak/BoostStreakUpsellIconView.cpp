/*
 * Adds the boost streak to the warnings of a lost level and to the tracking of a forfeit, through
 * the two contributions at the end. Once a streak of stage 1 or more is at stake, WarnOfStreak
 * adds the warning and hands the active event to BoostStreakUpsellView, which sets the text and
 * loads an icon that shows one box.
 */
#include "events/booststreak/BoostStreakUpsellIconView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "events/booststreak/BoostStreakManager.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/events/BoostStreakMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "services/assets/PrefabLoader.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool StreakAtStake(const LevelResult&) {
    return BoostStreakManager::Instance().StreakLevel() >= 1;
}

void WarnOfStreak(const LevelResult&, const Ref<GameObject>& slot) {
    const std::string name = UserAccount().IsNewPuzzleEngineAndEconomy() ? "BoostStreak_Arctic" : "BoostStreak";
    // The streak is configured only if a warning was made; its prefab must carry a
    // BoostStreakUpsellView, as the component is used unchecked.
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, name)) {
        warning->GetComponent<BoostStreakUpsellView>()->Config(BoostStreakManager::Instance().ActiveEvent());
    }
}

// Stage 2 of the event with id -1 gives "BoostStreak", "-1", "2"; without an event or a stage
// there is no entry at all.
std::optional<std::vector<std::string>> TrackedStreak(const LevelResult&) {
    const Ptr<BoostStreakEventMessage> event = BoostStreakManager::Instance().ActiveEvent();
    const int level = BoostStreakManager::Instance().StreakLevel();
    if (!event || level < 1) {
        return std::nullopt;
    }
    return std::vector<std::string>{"BoostStreak", Concat(event->id), Concat(level)};
}

} // namespace

void BoostStreakUpsellIconView::Configure(const Ptr<BoostStreakEventMessage>& activeEvent) {
    const int box = activeEvent ? BoostStreakEvent::BoxID(*activeEvent) : 0;
    const int count = static_cast<int>(_levels.size());
    for (int i = 1; i <= count; ++i) {
        // A box beyond the list falls back to the last one: with 3 objects, box 2 shows the second
        // and box 5 the third. Box 0, used when there is no event, shows none.
        _levels[i - 1]->SetActive(i == box || (i == count && count < box));
    }
}

void BoostStreakUpsellView::Config(const Ptr<BoostStreakEventMessage>& streakEvent) {
    _warningText->SetText(Localize("LEVEL_LOSE:BOOST_STREAK_WARNING"));
    // Clearing the container first keeps a repeated Config from stacking icons.
    DestroyAllChildren(_iconContainer, true);
    const std::string path = Concat(kIconTemplate, UserAccount().IsNewPuzzleEngineAndEconomy() ? "_Arctic" : "");
    if (const Ref<GameObject> icon = PrefabLoader::InstantiateOnObject(_iconContainer, path)) {
        icon->GetComponent<BoostStreakUpsellIconView>()->Configure(streakEvent);
    }
}

DESCRIBE(BoostStreakUpsellIconView) {
    FIELD(_levels);
}

DESCRIBE(BoostStreakUpsellView) {
    FIELD(_warningText);
    FIELD(_iconContainer);
}

CONTRIBUTE(FeatureLoseWarnings, 200, "boost streak", {.applies = &StreakAtStake, .setUp = &WarnOfStreak});

CONTRIBUTE(ForfeitTracking, 100, "boost streak", {.tracked = &TrackedStreak});

} // namespace velmora
