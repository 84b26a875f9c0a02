/*
 * Fits the shared race dialogs to the three-round race. The intro lets the base class fill the
 * dialog first, then picks the container for a first or a later round, and SetStage sets the theme
 * and round number from the player's record.
 */
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakViews.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void ThreeRoundStreakInfoView::Present(const Action<>& callback) {
    RaceInfoView::Present(kTemplatePath, callback);
}

DESCRIBE(ThreeRoundStreakInfoView) {}

RaceManager& ThreeRoundStreakLeaderboardIntroView::Race() const {
    return ThreeRoundStreakManager::Instance();
}

// The base runs first, so what is set here stands. League 0 shows the intro container and league 1
// the new-round one.
void ThreeRoundStreakLeaderboardIntroView::Configure() {
    RaceIntroView::Configure();
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    const bool newRound = !record || record->league != 0;
    SetActiveIfNotNull(_newRoundContainer, newRound);
    SetActiveIfNotNull(_introContainer, !newRound);
    SetStage();
}

void ThreeRoundStreakLeaderboardIntroView::ConfigureCompleted() {
    RaceIntroView::ConfigureCompleted();
    SetActiveIfNotNull(_newRoundContainer, false);
    SetStage();
}

// Shared by the running and the completed intro. A round without a theme keeps the present look,
// but its texts are still set. Rounds count from zero and are shown from one, so league 1 reads as
// round 2.
void ThreeRoundStreakLeaderboardIntroView::SetStage() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? LeaderboardEvent::UserEvent(*_event) : nullptr;
    const int round = record ? record->league : 0;
    if (round >= 0 && round < static_cast<int>(_stageThemes.size())) {
        ApplyThemeIfNotNull(_themedObject, _stageThemes[static_cast<size_t>(round)]);
    }
    if (_instructionText) {
        _instructionText->SetText(Localize("3_ROUND_STREAK_RACE_POPUP:INTRO:NEW_ROUND_BODY", round + 1));
    }
    if (_currentStageText) {
        _currentStageText->SetText(Localize("3_ROUND_STREAK_RACE:ROUND_LABEL", round + 1));
    }
}

DESCRIBE(ThreeRoundStreakLeaderboardIntroView) {
    OPTIONAL_FIELD(_newRoundContainer);
    OPTIONAL_FIELD(_currentStageText);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_stageThemes);
}

} // namespace velmora
