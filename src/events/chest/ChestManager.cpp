#include "events/chest/ChestManager.h"

namespace velmora {

namespace {

Global<ChestManager> instance;

} // namespace

ChestManager& ChestManager::Instance() {
    return *instance;
}

Ptr<ChestEventMessage> ChestManager::ActiveEvent() const {
    return nullptr;
}

void ChestManager::AdvanceLevel() {}

} // namespace velmora
