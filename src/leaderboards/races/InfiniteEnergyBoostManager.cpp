#include "leaderboards/races/InfiniteEnergyBoostManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<InfiniteEnergyBoostManager> instance;

void LevelWon(const LevelResult& result) {
    InfiniteEnergyBoostManager::Instance().HandleGameWon(result.board.infiniteEnergyBoostScore);
}

/// Outside team contests, what a rainbow clears counts for the running event.
void RainbowCleared(const Ref<Transform>& place, int tiles) {
    InfiniteEnergyBoostManager& boost = InfiniteEnergyBoostManager::Instance();
    if (!GameController::Instance().Puzzle()->IsTeamContestLevel() && boost.FindActiveUserEvent()) {
        boost.AwardScoreAndSpawnPuzzleCounter(place, tiles);
    }
}

// TODO(races): the event's own currency picture.
ForfeitedCurrency ForfeitedScore(const LevelResult& level) {
    return {level.board.infiniteEnergyBoostScore, "eventArt/infenergyboostlb/infenergyboostlb_currency",
            "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW", "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW"};
}

// TODO(races): keep this while the infinite-energy event runs.
void CleanSavedLevel(PuzzleMessage&, AppBoardLevelState& state) {
    state.infiniteEnergyBoostScore = 0;
}

} // namespace

InfiniteEnergyBoostManager& InfiniteEnergyBoostManager::Instance() {
    return *instance;
}

int InfiniteEnergyBoostManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 55 : 130, LeaderboardManager::MinLevel());
}

Ptr<UserLeaderboardEventMessage> InfiniteEnergyBoostManager::FindActiveUserEvent() const {
    return nullptr;
}

CONTRIBUTE(LevelHooks, 1700, "infinite energy boost", {.won = &LevelWon});

CONTRIBUTE(BoardProgress, 200, "infinite energy boost", {.rainbowCleared = &RainbowCleared});

CONTRIBUTE(CurrencyLoseWarnings, 300, "infinite energy boost", {.forfeited = &ForfeitedScore});

CONTRIBUTE(SavedLevelChecks, 400, "infinite energy boost", {.clean = &CleanSavedLevel});

} // namespace velmora
