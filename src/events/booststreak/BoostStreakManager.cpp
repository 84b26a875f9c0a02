#include "events/booststreak/BoostStreakManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"

namespace velmora {

namespace {

Global<BoostStreakManager> instance;

} // namespace

BoostStreakManager& BoostStreakManager::Instance() {
    return *instance;
}

int BoostStreakManager::MinLevel() {
    return App::User().IsNewPuzzleEngineAndEconomy() ? 32 : 101;
}

Ptr<BoostStreakEventMessage> BoostStreakManager::ActiveEvent() const {
    return nullptr;
}

} // namespace velmora
