#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// What became of a rewarded video that was offered around a level.
class RewardedVideoTrackingMessage : public ProtobufMessage {
    RECORD(RewardedVideoTrackingMessage);

    void AddUnavailableReason(const std::string& reason) { UnavailableReasons.push_back(reason); }
    void AddFailureReason(const std::string& reason) { FailureReasons.push_back(reason); }
    std::string FirstUnavailableReason() const;
    std::string FirstFailureReason() const;
    std::string AdditionalUnavailableReasons() const;
    std::string AdditionalFailureReasons() const;

    bool Available = false;
    int WatchCount = 0;
    std::vector<std::string> UnavailableReasons;
    std::vector<std::string> FailureReasons;
    /// How often a video became available only once the offer was on screen.
    int LateRefreshCount = 0;
};

} // namespace velmora
