#include "events/teamchest/TeamChestManager.h"

namespace velmora {

namespace {

Global<TeamChestManager> instance;

} // namespace

TeamChestManager& TeamChestManager::Instance() {
    return *instance;
}

} // namespace velmora
