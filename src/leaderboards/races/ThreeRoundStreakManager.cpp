#include "leaderboards/races/ThreeRoundStreakManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "leaderboards/LeaderboardManager.h"

namespace velmora {

namespace {

Global<ThreeRoundStreakManager> instance;

} // namespace

ThreeRoundStreakManager& ThreeRoundStreakManager::Instance() {
    return *instance;
}

int ThreeRoundStreakManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

} // namespace velmora
