#pragma once

#include "engine/core/Time.h"

#include <cstdint>

/// The local clock in the 100-ns ticks since the year 1 that the stores' analytics carry.
namespace velmora::StoreTicks {

inline int64_t Now() {
    constexpr int64_t kTicksPerMillisecond = 10'000;
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
    const int64_t milliseconds = Clock::UnixMilliseconds();
    const int64_t offset = Clock::UtcOffsetSeconds(milliseconds / 1000);
    return kTicksAtUnixEpoch + milliseconds * kTicksPerMillisecond + offset * kTicksPerSecond;
}

} // namespace velmora::StoreTicks
