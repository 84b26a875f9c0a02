/*
 * Adds a warning to the lose dialog when the player has a round streak score to give up.
 * StreakAtStake decides whether the warning applies, and WarnOfStreak then adds it and fills in
 * its text. Each looks the race up anew through BestRace, and WarnOfStreak relies on StreakAtStake
 * having found one.
 */
#include "leaderboards/races/ThreeRoundStreakUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using namespace LeaderboardEvent;

// Has to stay equal to ThreeRoundStreakManager::kGroupKey, or the race is no longer found here.
constexpr const char* kRoundStreakGroupKey = "leaderboard_round_streak";

/// The running round streak race with the best score.
Ptr<LeaderboardEventMessage> BestRace() {
    Ptr<LeaderboardEventMessage> race;
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        // The comparison is strict, so the first of equal scores is kept: with 2, 4 and 4 the
        // second event is chosen.
        if (GroupKey(*event) == kRoundStreakGroupKey && !IsCompleted(*event) &&
            (!race || Score(*event) > Score(*race))) {
            race = event;
        }
    }
    return race;
}

bool StreakAtStake(const LevelResult&) {
    const Ptr<LeaderboardEventMessage> race = BestRace();
    // A score of 0 leaves nothing to lose, so no warning applies.
    return race && Score(*race) >= 1;
}

void WarnOfStreak(const LevelResult&, const Ref<GameObject>& slot) {
    const Ptr<LeaderboardEventMessage> race = BestRace();
    if (const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, "3RoundStreakRace")) {
        warning->GetComponent<ThreeRoundStreakUpsellView>()->Configure(Score(*race), League(*race));
    }
}

} // namespace

void ThreeRoundStreakUpsellView::Configure(int score, int roundIndex) {
    // Rounds are indexed from zero but shown from one: index 1 reads as round 2.
    _text->SetText(Localize("ROUND_STREAK:UPSELL_WARNING", score, roundIndex + 1));
}

DESCRIBE(ThreeRoundStreakUpsellView) {
    FIELD(_text);
}

CONTRIBUTE(FeatureLoseWarnings, 500, "round streak race", {.applies = &StreakAtStake, .setUp = &WarnOfStreak});

} // namespace velmora
