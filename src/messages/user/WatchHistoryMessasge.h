#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One view of a video ad.
class WatchHistoryMessasge : public ExtensibleProtobufMessage {
    RECORD(WatchHistoryMessasge);

    int64_t startTime = 0;
    int64_t watchDuration = 0;
    std::string networkName;
    std::string endState;
    std::string errorInfo;
};

} // namespace velmora
