/*
 * Splits each list of reasons into its first entry and the rest joined as text, so both kinds of
 * reason are reported the same way.
 */
#include "messages/puzzle/RewardedVideoTrackingMessage.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"

namespace velmora {

namespace {

std::string First(const std::vector<std::string>& reasons) {
    // Calling front() on an empty vector is undefined, hence the test.
    return reasons.empty() ? "" : reasons.front();
}

std::string AllButFirst(const std::vector<std::string>& reasons) {
    // Reasons a, b and c give "b, c". Without the test, begin() + 1 would step past the end of an
    // empty list.
    return reasons.empty() ? "" : Join({reasons.begin() + 1, reasons.end()}, ", ");
}

} // namespace

std::string RewardedVideoTrackingMessage::FirstUnavailableReason() const {
    return First(UnavailableReasons);
}

std::string RewardedVideoTrackingMessage::FirstFailureReason() const {
    return First(FailureReasons);
}

std::string RewardedVideoTrackingMessage::AdditionalUnavailableReasons() const {
    return AllButFirst(UnavailableReasons);
}

std::string RewardedVideoTrackingMessage::AdditionalFailureReasons() const {
    return AllButFirst(FailureReasons);
}

RECORD_FIELDS(RewardedVideoTrackingMessage) {
    PROTO(1, Available);
    PROTO(2, WatchCount);
    PROTO(3, UnavailableReasons);
    PROTO(4, FailureReasons);
    PROTO(5, LateRefreshCount);
}

} // namespace velmora
