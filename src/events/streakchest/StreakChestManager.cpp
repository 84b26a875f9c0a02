#include "events/streakchest/StreakChestManager.h"

#include "engine/core/Global.h"

namespace velmora {

namespace {

Global<StreakChestManager> instance;

} // namespace

StreakChestManager& StreakChestManager::Instance() {
    return *instance;
}

} // namespace velmora
