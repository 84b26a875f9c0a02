#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace velmora::test {

/// A moment as the backend writes its dates: ISO 8601 in UTC, to the second.
inline std::string DateText(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    return text;
}

} // namespace velmora::test
