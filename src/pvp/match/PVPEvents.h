#pragma once

namespace velmora {

// What the matches raise for the features that listen (core/events/Listeners.h).

/// The player's season record was replaced by one of a newer season.
struct PVPSeasonEnded {
    int pvpEventId = 0;
};

/// A match of the day became active.
struct PVPMatchStarted {
    int dayIndex = 0;
};

/// A match was scored at its end; a tie is a win.
struct PVPMatchEnded {
    bool won = false;
};

} // namespace velmora
