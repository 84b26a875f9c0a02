#include "events/survivalstreak/SurvivalStreakManager.h"

#include "core/collections/Contributions.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

void LevelStarted(const LevelResult& result) {
    if (result.board.survivalStreakActive) {
        SurvivalStreakManager::Instance().HandleGameStart();
    }
}

void LevelWon(const LevelResult& result) {
    if (result.board.survivalStreakActive) {
        SurvivalStreakManager::Instance().HandleGameEnd(true);
    }
}

void LevelLost(const LevelResult& result) {
    if (result.board.survivalStreakActive) {
        SurvivalStreakManager::Instance().HandleGameEnd(false);
    }
}

std::string Background(const PuzzleMessage& puzzle) {
    const SurvivalStreakManager& streak = SurvivalStreakManager::Instance();
    if (puzzle.IsTeamContestLevel() ||
        !(streak.InStreak() || (puzzle.savedState && puzzle.savedState->survivalStreakActive))) {
        return {};
    }
    return streak.GetCurrentGameBackgroundTexturePath();
}

void SetUpBoard(const PuzzleMessage& puzzle, AppBoardLevelState& board) {
    if (!puzzle.IsTeamContestLevel()) {
        board.survivalStreakActive = SurvivalStreakManager::Instance().InStreak();
    }
}

void AfterLoss(const Action<>& then) {
    SurvivalStreakManager::Instance().ShowEndOfLevelDialogIfNeeded(then);
}

void ShowAfterWin(const LevelResult&, const Action<>& then) {
    SurvivalStreakManager::Instance().ShowEndOfLevelDialogIfNeeded(then);
}

} // namespace

CONTRIBUTE(LevelHooks, 1500, "survival streak",
           {.started = &LevelStarted, .won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

CONTRIBUTE(LevelFeatures, 200, "survival streak",
           {.background = &Background, .setUp = &SetUpBoard, .afterLoss = &AfterLoss});

// TODO(survival-streak): at the first sync (AppSteps), Init of its API; and its EnrollInExperiments, offline.

// TODO(survival-streak): SurvivalStreakManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(LevelWinSteps, 300, "survival streak", {.show = &ShowAfterWin});

} // namespace velmora
