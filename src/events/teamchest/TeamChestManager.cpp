#include "events/teamchest/TeamChestManager.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

Global<TeamChestManager> instance;

/// Every won team contest level feeds the chest, and every won numbered level.
void LevelWon(const LevelResult& result) {
    const PuzzleMessage& puzzle = *result.puzzle;
    if (!puzzle.IsTeamContestLevel() && puzzle.level < 1) {
        return;
    }
    TeamChestManager& teamChest = TeamChestManager::Instance();
    if (teamChest.GetCurrentOrStartNextEvent()) {
        teamChest.IncrementScore(TeamChestScore(puzzle));
    }
}

} // namespace

TeamChestManager& TeamChestManager::Instance() {
    return *instance;
}

CONTRIBUTE(LevelHooks, 700, "team chest", {.won = &LevelWon, .teamContestLevels = true});

} // namespace velmora
