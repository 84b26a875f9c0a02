#include "teams/contest/TeamContestManager.h"

#include "core/collections/Contributions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"

namespace velmora {

namespace {

std::string Background(const PuzzleMessage& puzzle) {
    return puzzle.IsTeamContestLevel() ? TeamContestManager::Instance().GetCurrentGameBackgroundTexturePath() : "";
}

} // namespace

CONTRIBUTE(LevelFeatures, 100, "team contest", {.background = &Background});

} // namespace velmora
