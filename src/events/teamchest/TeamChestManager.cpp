/*
 * Connects the team chest to the event schedule, to level wins and to the win dialog's rows.
 * Scheduled entries collect in one shared list, which a schedule reset empties. Wins and rows both
 * take their amount from TeamChestScore, so the two agree.
 */
#include "events/teamchest/TeamChestManager.h"

#include "core/collections/Contributions.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

Global<TeamChestManager> instance;
Global<std::vector<Ptr<TeamChestEventMessage>>> scheduled;

/// Every won team contest level feeds the chest, and every won numbered level.
void LevelWon(const LevelResult& result) {
    const PuzzleMessage& puzzle = *result.puzzle;
    // A puzzle apart from the career passes whatever its number; any other needs level 1 or
    // higher, so level 0 adds nothing.
    if (!LevelKinds::ApartFromCareer(puzzle) && puzzle.level < 1) {
        return;
    }
    TeamChestManager& teamChest = TeamChestManager::Instance();
    // This call may itself start the next event, so it comes before the scoring; without an event
    // the win is not counted.
    if (teamChest.GetCurrentOrStartNextEvent()) {
        teamChest.IncrementScore(TeamChestScore(puzzle));
    }
}

int WonKeys(const LevelResult& level) {
    return TeamChestManager::CanEarnKeys() ? TeamChestScore(*level.puzzle) : 0;
}

} // namespace

TeamChestManager& TeamChestManager::Instance() {
    return *instance;
}

std::vector<Ptr<TeamChestEventMessage>>& TeamChestManager::TeamChestEvents() {
    return *scheduled;
}

CONTRIBUTE(ScheduledEventKinds, 400, "team chest",
           {.prefix = "team_chest", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(TeamChestManager::TeamChestEvents(), EventSchedulerManager::ProcessTeamChestEvent(entry));
            }});
CONTRIBUTE(EventScheduleResets, 800, "team chest", {.reset = [] { TeamChestManager::TeamChestEvents().clear(); }});

// LevelWon sorts out the kinds of level itself, hence everyKind.
CONTRIBUTE(LevelHooks, 700, "team chest", {.won = &LevelWon, .everyKind = true});

CONTRIBUTE(LevelWinRows, 300, "team chest", {.row = "TeamChest", .amount = &WonKeys, .digits = true});
CONTRIBUTE(LevelWinRows, 400, "team contest chest", {.row = "TeamContestChest", .amount = &WonKeys, .digits = true});

} // namespace velmora
