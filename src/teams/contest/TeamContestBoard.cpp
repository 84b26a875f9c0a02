#include "core/collections/Contributions.h"
#include "game/levels/LevelReport.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/screen/BoardWinItems.h"
#include "teams/contest/TeamContestLevels.h"
#include "teams/contest/TeamContestManager.h"

namespace velmora {

namespace {

std::string Background(const PuzzleMessage& puzzle) {
    return IsTeamContestLevel(puzzle) ? TeamContestManager::Instance().GetCurrentGameBackgroundTexturePath() : "";
}

bool DisablesBoosts(const PuzzleMessage& puzzle) {
    return IsTeamContestLevel(puzzle) && TeamContestManager::Instance().DisableBoostsInTeamContestLevels();
}

BoardWinItem FlagsForLevel(const PuzzleMessage& puzzle) {
    if (!IsTeamContestLevel(puzzle)) {
        return {};
    }
    return {TeamContestManager::Instance().GetPendingFlagsForLevel(puzzle.teamContestIndex)};
}

} // namespace

void LevelStarted(const LevelResult& result) {
    if (IsTeamContestLevel(*result.puzzle)) {
        TeamContestManager::Instance().OnLevelStart(*result.puzzle);
    }
}

/// The level's report is made at every end of a level that had a board, and knows the gems that it cost.
void LevelEnded(const LevelReport& report, const AppBoardLevelState& /*board*/) {
    const PuzzleMessage& puzzle = report.Puzzle();
    if (IsTeamContestLevel(puzzle)) {
        TeamContestManager::Instance().OnLevelComplete(puzzle, IsWin(report.Outcome()), report.Price());
    }
}

CONTRIBUTE(LevelFeatures, 100, "team contest", {.background = &Background, .disablesBoosts = &DisablesBoosts});

CONTRIBUTE(LevelHooks, 100, "team contest", {.started = &LevelStarted, .everyKind = true});

// Before the contest's own analytics, which read the attempt as it stands.
CONTRIBUTE(LevelReportEvents, 250, "team contest result", {.track = &LevelEnded});

CONTRIBUTE(BoardWinItems, 300, "team contest", {.place = "teamContest", .forLevel = &FlagsForLevel});

} // namespace velmora
