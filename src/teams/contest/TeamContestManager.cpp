#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestLevels.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/screen/BoardWinItems.h"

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

// TODO(team-contest): hear of a contest level's start and end (LevelHooks, with `everyKind`), and count its
// failed attempts.

CONTRIBUTE(LevelFeatures, 100, "team contest", {.background = &Background, .disablesBoosts = &DisablesBoosts});

CONTRIBUTE(BoardWinItems, 300, "team contest", {.place = "teamContest", .forLevel = &FlagsForLevel});

} // namespace velmora
