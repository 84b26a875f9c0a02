#include "leaderboards/races/ThreeRoundStreakManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "leaderboards/LeaderboardManager.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<ThreeRoundStreakManager> instance;

void LevelWon(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameWon();
}

void LevelLost(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameLost();
}

} // namespace

ThreeRoundStreakManager& ThreeRoundStreakManager::Instance() {
    return *instance;
}

int ThreeRoundStreakManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

CONTRIBUTE(LevelHooks, 1800, "three round streak", {.won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

} // namespace velmora
