#include "app/control/DebugActions.h"
#include "engine/core/Global.h"
#include "lte/DebugEventUtil.h"
#include "lte/LTE.h"

// The debug tools' events of limited-time rooms, made on this device.

namespace velmora {

namespace {

/// The event that a tool made last, whose rooms it waits for.
struct Made {
    Ptr<LTE> event;
};

Global<Made> made;

void MakeEvents(const std::string& localStartDate, int localDays) {
    DebugEventUtil::CreateAllLTEs(localStartDate, localDays);
}

void MakeEvent(int64_t expansionId, const std::string& localStartDate, int localDays) {
    made->event = DebugEventUtil::CreateSingleLTE(expansionId, 0, 0, localStartDate, localDays);
}

bool EventReady() {
    return !made->event || made->event->AssetsReady(true);
}

} // namespace

CONTRIBUTE(DebugActions, 300, "LimitedTimeRooms",
           {.makeEvents = &MakeEvents, .makeEvent = &MakeEvent, .eventReady = &EventReady});

} // namespace velmora
