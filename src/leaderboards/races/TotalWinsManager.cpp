#include "leaderboards/races/TotalWinsManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "leaderboards/LeaderboardManager.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<TotalWinsManager> instance;

void LevelWon(const LevelResult&) {
    TotalWinsManager::Instance().HandleGameWon();
}

} // namespace

TotalWinsManager& TotalWinsManager::Instance() {
    return *instance;
}

int TotalWinsManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

CONTRIBUTE(LevelHooks, 1600, "total wins", {.won = &LevelWon});

// TODO(races): EnrollInExperiments of the total-wins, infinite-energy and three-round managers, offline (AppSteps).

} // namespace velmora
