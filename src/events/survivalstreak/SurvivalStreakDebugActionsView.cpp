/*
 * Ends the level at stake as won or lost at the press of a button, and prints the streak's
 * numbers. With the debug tools on, OnEnable subscribes ShowStats to the manager's DataUpdated and
 * OnDisable takes it off again, so the text follows the streak only while the strip is enabled.
 * Both buttons go through EndLevel.
 */
#include "events/survivalstreak/SurvivalStreakDebugActionsView.h"

#include "config/game/DeveloperSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SurvivalStreakDebugActionsView::OnEnable() {
    if (!DeveloperSettings::DEBUG_TOOLS()) {
        SetActiveIfNotNull(_debugButtons, false);
        SetActiveIfNotNull(_debugStatsContainers, false);
        GetGameObject()->SetActive(false);
        // Leaving here keeps a strip without debug tools from ever listening to the manager.
        return;
    }
    SurvivalStreakManager::Instance().DataUpdated += Bind(this, &SurvivalStreakDebugActionsView::ShowStats);
    ShowStats();
}

void SurvivalStreakDebugActionsView::OnDisable() {
    SurvivalStreakManager::Instance().DataUpdated -= Bind(this, &SurvivalStreakDebugActionsView::ShowStats);
}

void SurvivalStreakDebugActionsView::WinLevel() {
    EndLevel(true);
}

void SurvivalStreakDebugActionsView::LoseLevel() {
    EndLevel(false);
}

// As a level played to its end would: the streak counts it, and the view shows what changed.
void SurvivalStreakDebugActionsView::EndLevel(bool won) {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    // Outside a running streak there is no level to count, so the buttons do nothing.
    if (!manager.InStreak()) {
        return;
    }
    // The start has to come before the end, the order in which the level hooks report a played
    // level.
    manager.HandleGameStart();
    manager.HandleGameEnd(won);
    if (const Ref<SurvivalStreakView> view = GetComponentInParent<SurvivalStreakView>()) {
        view->Configure(manager.ActiveEvent());
    }
    ShowStats();
}

void SurvivalStreakDebugActionsView::ShowStats() {
    // The text is an optional field, so a layout may leave it out.
    if (!_statsText) {
        return;
    }
    const SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    const Ptr<UserSurvivalStreakEventMessage> streak = manager.UserEvent();
    if (!streak) {
        return _statsText->SetLiteralText("No streak");
    }
    // The list holds the players left after each win, so 3 wins read index 2. Before the first
    // win, or past the end of the list, the full number of players stands in.
    const int survivors = streak->wins > 0 && streak->wins <= std::ssize(streak->playersRemaining)
                              ? streak->playersRemaining[size_t(streak->wins - 1)]
                              : SurvivalStreakManager::kTotalUsers;
    const int64_t left = manager.InStreak() ? manager.StreakTimeRemaining() : manager.CooldownTimeRemaining();
    // A time that has already run out is raised to 0 before it is narrowed to int, so it never
    // prints as negative.
    _statsText->SetLiteralText(Format("{0}/{1} won, {2} seen, {3} standing, {4}", streak->wins,
                                      SurvivalStreakManager::kLevels, streak->seenWins, survivors,
                                      TimeUtils::FormatInShortHMS(static_cast<int>(std::max<int64_t>(0, left)))));
}

DESCRIBE(SurvivalStreakDebugActionsView) {
    FIELD(_debugButtons);
    FIELD(_debugStatsContainers);
    OPTIONAL_FIELD(_statsText);
    HANDLER(WinLevel);
    HANDLER(LoseLevel);
}

} // namespace velmora
