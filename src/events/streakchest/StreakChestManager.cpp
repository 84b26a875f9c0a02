#include "events/streakchest/StreakChestManager.h"

namespace velmora {

namespace {

Global<StreakChestManager> instance;

} // namespace

StreakChestManager& StreakChestManager::Instance() {
    return *instance;
}

} // namespace velmora
