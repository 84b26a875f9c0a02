#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class EventSchedulerMessage;
class LTEUnlockEventMessage;

/// A weekend on which past limited-time rooms open again, from its row of the schedule; none in a build of rooms
/// alone or when a developer setting turns the rooms' events off.
Ptr<LTEUnlockEventMessage> ProcessLTEUnlockEvent(const EventSchedulerMessage& entry);
/// The same for past furniture events.
Ptr<LTEUnlockEventMessage> ProcessDIYUnlockEvent(const EventSchedulerMessage& entry);

} // namespace velmora
