/*
 * Turns rows of the event schedule into unlock weekends and keeps both kinds in one shared list.
 * The scheduler hands over rows by prefix, and each passes through ProcessUnlockEvent, which
 * differs only in the type it stamps. A schedule reset empties the list and the caches derived
 * from it.
 */
#include "lte/LTEUnlockEvents.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "events/EventsService.h"
#include "lte/LTEUnlockManager.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/lte/LTEMessages.h"

namespace velmora {

namespace {

constexpr int kNoLTEEvents = -1;

Global<std::vector<Ptr<LTEUnlockEventMessage>>> scheduled;

Ptr<LTEUnlockEventMessage> ProcessUnlockEvent(const EventSchedulerMessage& entry, LTEUnlockEventType type) {
    // Null means that the row yields no weekend; the contributions below hand that result straight
    // to KeepScheduled.
    if (App::Config().IsRoomsBuild() || DeveloperSettings::DEBUG_CREATE_LTE_EXP() == kNoLTEEvents) {
        return nullptr;
    }
    auto event = New<LTEUnlockEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    // The type is stored as the enum's name, which LTEUnlockManager::IsLTEUnlock compares against.
    event->eventType = EnumName(type);
    return event;
}

} // namespace

Ptr<LTEUnlockEventMessage> ProcessLTEUnlockEvent(const EventSchedulerMessage& entry) {
    return ProcessUnlockEvent(entry, LTEUnlockEventType::LTE);
}

Ptr<LTEUnlockEventMessage> ProcessDIYUnlockEvent(const EventSchedulerMessage& entry) {
    return ProcessUnlockEvent(entry, LTEUnlockEventType::DIY);
}

std::vector<Ptr<LTEUnlockEventMessage>>& LTEUnlockEvents() {
    return *scheduled;
}

CONTRIBUTE(ScheduledEventKinds, 700, "lte unlock",
           {.prefix = "lte_unlock", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(LTEUnlockEvents(), ProcessLTEUnlockEvent(entry));
            }});
CONTRIBUTE(ScheduledEventKinds, 800, "diy unlock",
           {.prefix = "diy_unlock", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(LTEUnlockEvents(), ProcessDIYUnlockEvent(entry));
            }});
// The manager's caches are computed from these weekends, so they must go together with the list.
CONTRIBUTE(EventScheduleResets, 1000, "lte unlock", {.reset = [] {
               LTEUnlockEvents().clear();
               LTEUnlockManager::Reset();
           }});

} // namespace velmora
