/*
 * Ties the survival streak to levels, to the event schedule and to the app's start and resets, by
 * contributing functions to their lists. SetUpBoard marks a board when a streak is running, and
 * the started, won and lost hooks go by that mark instead of asking the manager again. After a win
 * or a loss the manager may show its end-of-level dialog before the flow goes on.
 */
#include "app/content/AppContext.h"
#include "app/control/AppSteps.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/survivalstreak/SurvivalStreakAPI.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"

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

/// An early exit ends the streak as a loss does.
void LevelLost(const LevelResult& result) {
    if (result.board.survivalStreakActive) {
        SurvivalStreakManager::Instance().HandleGameEnd(false);
    }
}

std::string Background(const PuzzleMessage& puzzle) {
    const SurvivalStreakManager& streak = SurvivalStreakManager::Instance();
    // A saved level that began in a streak keeps the streak's background even if the streak has
    // since run out.
    if (LevelKinds::ApartFromCareer(puzzle) ||
        !(streak.InStreak() || (puzzle.savedState && puzzle.savedState->survivalStreakActive))) {
        return {};
    }
    return streak.GetCurrentGameBackgroundTexturePath();
}

void SetUpBoard(const PuzzleMessage& puzzle, AppBoardLevelState& board) {
    if (!LevelKinds::ApartFromCareer(puzzle)) {
        // Fixed at set-up: if the streak's time ends in mid-level, the result still goes to
        // HandleGameEnd, and a level set up before a streak is not counted in it.
        board.survivalStreakActive = SurvivalStreakManager::Instance().InStreak();
    }
}

void AfterLoss(const Action<>& then) {
    // The continuation is handed over and not called here, so going on is up to the manager.
    SurvivalStreakManager::Instance().ShowEndOfLevelDialogIfNeeded(then);
}

void ShowAfterWin(const LevelResult&, const Action<>& then) {
    SurvivalStreakManager::Instance().ShowEndOfLevelDialogIfNeeded(then);
}

void InitAPI() {
    // Instance() makes the API if nothing has used it yet, so the choice between backend and
    // device is made by this step at the latest.
    ISurvivalStreakAPI::Instance().Init();
}

void ResetActiveEvent() {
    SurvivalStreakManager::Instance().Reset();
}

} // namespace

CONTRIBUTE(ScheduledEventKinds, 900, "survival streak",
           {.prefix = "survival_streak", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(SurvivalStreakManager::SurvivalStreakEvents(),
                              SurvivalStreakManager::ProcessSurvivalStreakEvent(entry));
            }});
// Empties the same list that the scheduled entries above are kept in, so that old events do not
// outlive a reset of the schedule.
CONTRIBUTE(EventScheduleResets, 900, "survival streak",
           {.reset = [] { SurvivalStreakManager::SurvivalStreakEvents().clear(); }});
CONTRIBUTE(LevelHooks, 1500, "survival streak",
           {.started = &LevelStarted, .won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

CONTRIBUTE(LevelFeatures, 200, "survival streak",
           {.background = &Background, .setUp = &SetUpBoard, .afterLoss = &AfterLoss});

CONTRIBUTE(LevelWinSteps, 300, "survival streak", {.show = &ShowAfterWin});

CONTRIBUTE(AppSteps, 500, "survival streak", {.realtimeStarted = &InitAPI});

CONTRIBUTE(ContextSteps, 500, "survival streak", {.rebuilt = &ResetActiveEvent, .cacheReset = &ResetActiveEvent});

} // namespace velmora
