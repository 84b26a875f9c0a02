#include "events/EventManager.h"

namespace velmora {

namespace {

Global<EventManager> instance;

} // namespace

EventManager& EventManager::Instance() {
    return *instance;
}

bool EventManager::IsActive(int64_t, int64_t) const {
    return false;
}

} // namespace velmora
