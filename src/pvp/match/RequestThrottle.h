#pragma once

#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace velmora {

/// Holds back the repeated requests of a kind: after a success for a passive or an active interval, after any attempt
/// for the retry interval. The times live in memory only, so a new run may ask at once. A forced request skips both.
///
/// A kind's attempt time is kept under its name, its success time under its name followed by "Success"; the match's
/// and the tournament's clients each keep one.
class RequestThrottle {
public:
    static constexpr int64_t kFailedTimeout = 30;

    /// Whether a request of the kind may go now, unforced, given how long a success holds it back.
    bool MayRequest(const std::string& kind, int64_t now, int64_t successInterval) const;
    void Attempted(const std::string& kind, int64_t now);
    void Answered(const std::string& kind, int64_t now, bool success);
    /// Whether the kind last succeeded at `since` or later.
    bool SucceededSince(const std::string& kind, int64_t since) const;
    /// Forgets the attempt time of the kind, keeping its success time.
    void ForgetAttempt(const std::string& kind);
    void Clear();

private:
    static std::string SuccessKey(const std::string& kind) { return kind + "Success"; }
    int64_t TimeOf(const std::string& key) const;

    OrderedMap<std::string, int64_t> _lastUpdateTimes;
};

} // namespace velmora
