#pragma once

#include "support/TestEngine.h"

#include <chrono>

namespace velmora::test {

/// This test's launch at noon today, UTC, by the machine's clock (inside the day's match room and the matches'
/// season), on the local backend, which pairs players for matches.
inline LaunchOptions AtNoonTodayOnTheLocalBackend() {
    LaunchOptions options = DefaultOptions();
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    options.backend = "local";
    options.now = std::chrono::duration_cast<std::chrono::seconds>(today.time_since_epoch()).count() + 12 * 3600;
    return options;
}

} // namespace velmora::test
