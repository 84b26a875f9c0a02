#include "teams/contest/TeamContestManager.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/screen/BoardWinItems.h"

namespace velmora {

namespace {

std::string Background(const PuzzleMessage& puzzle) {
    return puzzle.IsTeamContestLevel() ? TeamContestManager::Instance().GetCurrentGameBackgroundTexturePath() : "";
}

bool DisablesBoosts(const PuzzleMessage& puzzle) {
    return puzzle.IsTeamContestLevel() && TeamContestManager::Instance().DisableBoostsInTeamContestLevels();
}

BoardWinItem FlagsForLevel(const PuzzleMessage& puzzle) {
    if (!puzzle.IsTeamContestLevel()) {
        return {};
    }
    return {TeamContestManager::Instance().GetPendingFlagsForLevel(puzzle.teamContestIndex)};
}

} // namespace

// TODO(team-contest): hear of a contest level's start and end (LevelHooks, with `teamContestLevels`), and count its
// failed attempts.

CONTRIBUTE(LevelFeatures, 100, "team contest", {.background = &Background, .disablesBoosts = &DisablesBoosts});

CONTRIBUTE(BoardWinItems, 300, "team contest", {.place = "teamContest", .forLevel = &FlagsForLevel});

} // namespace velmora
