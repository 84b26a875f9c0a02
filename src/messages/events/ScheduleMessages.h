#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One row of the live-event schedule, from which the typed events are built.
class EventSchedulerMessage : public ProtobufMessage {
    RECORD(EventSchedulerMessage);

    int id = 0;
    std::string eventType;
    /// "LD:" and a date, which starts at midnight in the device's time zone.
    std::string localStartDate;
    int localDays = 0;
    std::string minVersion;
    int64_t lteID = 0;
    int globalStartTime = 0;
    int globalEndTime = 0;
    std::string experiment;
};

/// A scheduled spell in which a first-try win pays extra coins.
class FirstWinCoinBonusEventMessage : public ProtobufMessage {
    RECORD(FirstWinCoinBonusEventMessage);

    int id = 0;
    int globalStartTime = 0;
    int globalEndTime = 0;
    int version = 0;
};

} // namespace velmora
