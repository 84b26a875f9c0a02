#include "events/fanappreciation/FanAppreciationManager.h"

#include "engine/core/Global.h"

namespace velmora {

namespace {

Global<FanAppreciationManager> instance;

} // namespace

FanAppreciationManager& FanAppreciationManager::Instance() {
    return *instance;
}

} // namespace velmora
