#include "mastery/MasteryManager.h"

#include "engine/core/Global.h"

namespace velmora {

namespace {

Global<MasteryManager> masteryManager;

} // namespace

MasteryManager& MasteryManager::Instance() {
    return *masteryManager;
}

void MasteryManager::SaveServerStats() {
    // TODO(mastery): copy the counters of `userConfig.masteryStats`.
}

} // namespace velmora
