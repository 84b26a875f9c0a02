#include "hud/RewardsQueue.h"

#include "core/extensions/ListExtensions.h"

namespace velmora {

namespace {

Global<RewardsQueue> instance;

} // namespace

RewardsQueue& RewardsQueue::Instance() {
    return *instance;
}

void RewardsQueue::Queue(Kind kind, int amount) {
    if (amount >= 1) {
        _queued.at(size_t(kind)).push_back(amount);
    }
}

int RewardsQueue::TotalQueued(Kind kind) const {
    return Sum(_queued.at(size_t(kind)));
}

void RewardsQueue::Clear(Kind kind) {
    _queued.at(size_t(kind)).clear();
}

void RewardsQueue::ConsumeAllDoobers() {
    _queued = {};
}

} // namespace velmora
