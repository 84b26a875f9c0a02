/*
 * Keeps one experiment enrolment as a plain record whose members start at zero, empty or false;
 * UserStateMessage.cpp gives them their protobuf numbers, so a new member needs an entry there
 * too.
 */
#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The player's enrolment in one experiment.
class ExperimentMessage : public ExtensibleProtobufMessage {
    RECORD(ExperimentMessage);

    int id = 0;
    int variant = 0;
    int sessionID = 0;
    std::string clientVersion;
    std::string v6;
    std::string v7;
    std::string _deprecated_v8;
    std::string v9;
    std::string v10;
    int round = 0;
    bool noTracking = false;
    bool interactedWithFeature = false;
    int initialLevel = 0;
    int initialExpansionCount = 0;
};

} // namespace velmora
