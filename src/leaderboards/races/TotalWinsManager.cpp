#include "leaderboards/races/TotalWinsManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "leaderboards/LeaderboardManager.h"

namespace velmora {

namespace {

Global<TotalWinsManager> instance;

} // namespace

TotalWinsManager& TotalWinsManager::Instance() {
    return *instance;
}

int TotalWinsManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

} // namespace velmora
