#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class EventSchedulerMessage;
class LTEUnlockEventMessage;

/// A weekend on which past limited-time rooms open again, from its row of the schedule; none in a build of rooms
/// alone or when a developer setting turns the rooms' events off.
Ptr<LTEUnlockEventMessage> ProcessLTEUnlockEvent(const EventSchedulerMessage& entry);
/// The same for past furniture events.
Ptr<LTEUnlockEventMessage> ProcessDIYUnlockEvent(const EventSchedulerMessage& entry);
/// The weekends of both kinds in the schedule, as the scheduler last read it.
std::vector<Ptr<LTEUnlockEventMessage>>& LTEUnlockEvents();

} // namespace velmora
