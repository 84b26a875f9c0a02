#pragma once

#include "support/TestEngine.h"

#include <array>
#include <string_view>

namespace velmora::test {

/// A day inside the matches' season and the match room that the day's matches are played in. The rooms take turns by
/// the date, so that a test of one room launches on one of its days, and a test of what every room does goes through
/// `kMatchRoomDays`; neither depends on the machine's date.
struct MatchRoomDay {
    std::string_view room;
    int64_t roomId = 0;
    /// Noon of the day, UTC.
    int64_t noon = 0;
};

inline constexpr MatchRoomDay kReadingRoomDay{"the reading room", 5002, 1'798'718'400}; // Thursday 31 December 2026
inline constexpr MatchRoomDay kGuestSuiteDay{"the guest suite", 5001, 1'798'804'800};   // Friday 1 January 2027
inline constexpr std::array kMatchRoomDays{kReadingRoomDay, kGuestSuiteDay};

/// This test's launch at noon of the day, on the local backend, which pairs players for matches.
inline LaunchOptions AtNoonOnTheLocalBackend(const MatchRoomDay& day = kReadingRoomDay) {
    LaunchOptions options = WithTheLocalBackend();
    options.now = day.noon;
    return options;
}

} // namespace velmora::test
