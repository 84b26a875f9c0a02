#include "core/collections/Contributions.h"
#include "events/scheduler/EventsTabEvent.h"
#include "lte/LTEUnlockEvents.h"
#include "lte/LTEUnlockManager.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"

// The unlock weekends to come in the events tab: a card of their own for each kind, rooms and furniture, with the
// time until the next one starts.

namespace velmora {

namespace {

class LTEUnlockTabEvent : public IEventsTabEvent {
public:
    explicit LTEUnlockTabEvent(Ptr<LTEUnlockEventMessage> weekend) : _weekend(std::move(weekend)) {}

    int64_t SortableStartTime() const override { return LTEUnlockManager::StartTime(*_weekend); }
    bool IsActive() const override {
        const int64_t now = TimeUtils::ServerTimeNow();
        return LTEUnlockManager::StartTime(*_weekend) <= now && now < LTEUnlockManager::EndTime(*_weekend);
    }
    /// A running weekend shows in the rooms' own tabs, not here.
    std::string TemplatePath() const override { return {}; }
    std::string UpcomingTemplatePath() const override { return LTEUnlockManager::UpcomingPrefab(*_weekend); }
    int BadgeCount() const override { return 0; }
    EventTabEventType EventTabType() const override {
        return LTEUnlockManager::IsDIYUnlock(*_weekend) ? EventTabEventType::DIYUnlock : EventTabEventType::LTEUnlock;
    }
    std::string TabGroup() const override { return LTEUnlockManager::Name(*_weekend); }
    UpcomingLook GetUpcomingLook() const override { return UpcomingLook::Template; }

private:
    Ptr<LTEUnlockEventMessage> _weekend;
};

/// The weekends of each kind that the player may take part in, one group a kind.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingWeekends() {
    std::vector<Ptr<IEventsTabEvent>> rooms;
    std::vector<Ptr<IEventsTabEvent>> furniture;
    for (const Ptr<LTEUnlockEventMessage>& weekend : LTEUnlockEvents()) {
        if (!weekend || !LTEUnlockManager::IsEligibleForBaseFeature(*weekend) ||
            !LTEUnlockManager::IsEligibleForUnlock(*weekend)) {
            continue;
        }
        (LTEUnlockManager::IsDIYUnlock(*weekend) ? furniture : rooms).push_back(New<LTEUnlockTabEvent>(weekend));
    }
    return {rooms, furniture};
}

} // namespace

CONTRIBUTE(EventsTabEvents, 650, "unlock weekends", {.upcoming = &UpcomingWeekends});

} // namespace velmora
