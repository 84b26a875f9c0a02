/*
 * Keeps attempt and success times in one map under separate keys, and lets a request go once both
 * waits are over.
 */
#include "pvp/match/RequestThrottle.h"

#include <limits>

namespace velmora {

bool RequestThrottle::MayRequest(const std::string& kind, int64_t now, int64_t successInterval) const {
    const auto success = _lastUpdateTimes.find(SuccessKey(kind));
    // A success at 100 with an interval of 300 blocks until 399 and lets 400 pass.
    if (success != _lastUpdateTimes.end() && now < success->second + successInterval) {
        return false;
    }
    const auto attempt = _lastUpdateTimes.find(kind);
    return attempt == _lastUpdateTimes.end() || now >= attempt->second + kFailedTimeout;
}

void RequestThrottle::Attempted(const std::string& kind, int64_t now) {
    _lastUpdateTimes[kind] = now;
}

void RequestThrottle::Answered(const std::string& kind, int64_t now, bool success) {
    // The answer moves the attempt time on, so the 30 of the retry wait count from the answer; a
    // failure leaves the earlier success time in place.
    _lastUpdateTimes[kind] = now;
    if (success) {
        _lastUpdateTimes[SuccessKey(kind)] = now;
    }
}

bool RequestThrottle::SucceededSince(const std::string& kind, int64_t since) const {
    return TimeOf(SuccessKey(kind)) >= since;
}

void RequestThrottle::ForgetAttempt(const std::string& kind) {
    _lastUpdateTimes.erase(kind);
}

void RequestThrottle::Clear() {
    _lastUpdateTimes.clear();
}

int64_t RequestThrottle::TimeOf(const std::string& key) const {
    const auto found = _lastUpdateTimes.find(key);
    return found != _lastUpdateTimes.end() ? found->second : std::numeric_limits<int64_t>::min();
}

} // namespace velmora
