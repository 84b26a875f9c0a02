#include "lte/LTEUnlockEvents.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/lte/LTEMessages.h"

namespace velmora {

namespace {

constexpr int kNoLTEEvents = -1;

Ptr<LTEUnlockEventMessage> ProcessUnlockEvent(const EventSchedulerMessage& entry, LTEUnlockEventType type) {
    if (App::Config().IsRoomsBuild() || DeveloperSettings::DEBUG_CREATE_LTE_EXP() == kNoLTEEvents) {
        return nullptr;
    }
    auto event = New<LTEUnlockEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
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

} // namespace velmora
