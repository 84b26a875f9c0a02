/*
 * Gives the rows of the live-event schedule and the first-win bonus their field numbers. These
 * must stay with their members for data already encoded to be read correctly.
 */
#include "messages/events/ScheduleMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(EventSchedulerMessage) {
    PROTO(1, id);
    PROTO(2, eventType);
    PROTO(3, localStartDate);
    PROTO(4, localDays);
    PROTO(5, minVersion);
    PROTO(6, lteID);
    PROTO(7, globalStartTime);
    PROTO(8, globalEndTime);
    PROTO(9, experiment);
}

RECORD_FIELDS(FirstWinCoinBonusEventMessage) {
    PROTO(1, id);
    PROTO(2, globalStartTime);
    PROTO(3, globalEndTime);
    PROTO(4, version);
}

} // namespace velmora
