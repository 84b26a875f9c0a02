#include "events/survivalstreak/SurvivalStreakManager.h"

#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

constexpr int kTotalUsers = 100;
constexpr int kLevels = 7;
constexpr std::string_view kCoinRewardExperiment = "exp_reward1";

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

Ptr<SurvivalStreakEventMessage> SurvivalStreakManager::ProcessSurvivalStreakEvent(const EventSchedulerMessage& entry) {
    auto event = New<SurvivalStreakEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->experiment = entry.experiment;
    event->totalUsers = kTotalUsers;
    event->levels = kLevels;
    event->version = 1;
    if (entry.experiment != kCoinRewardExperiment) {
        event->reward = AppConfig::SurvivalStreakRewardGems();
    } else {
        event->reward = Experiment809_NewGemEconomy::Enabled() ? AppConfig::SurvivalStreakRewardCoins_NGE()
                                                               : AppConfig::SurvivalStreakRewardCoins();
    }
    return event;
}

CONTRIBUTE(LevelHooks, 1500, "survival streak",
           {.started = &LevelStarted, .won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

CONTRIBUTE(LevelFeatures, 200, "survival streak",
           {.background = &Background, .setUp = &SetUpBoard, .afterLoss = &AfterLoss});

// TODO(survival-streak): at the first sync (AppSteps), Init of its API; and its EnrollInExperiments, offline.

// TODO(survival-streak): SurvivalStreakManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(LevelWinSteps, 300, "survival streak", {.show = &ShowAfterWin});

} // namespace velmora
