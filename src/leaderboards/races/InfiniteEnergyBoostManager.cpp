#include "leaderboards/races/InfiniteEnergyBoostManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "leaderboards/LeaderboardManager.h"

namespace velmora {

namespace {

Global<InfiniteEnergyBoostManager> instance;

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

} // namespace velmora
