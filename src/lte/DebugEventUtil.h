#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class LTE;
class LTEMessage;

/// Makes limited-time event rooms on this device, without the backend: their events, put into the loaded content and
/// started for the player, so that a developer or a screenshot tool can open such a room.
class DebugEventUtil {
public:
    /// An event's id is its room's plus this.
    static constexpr int64_t kEventIdOffset = 1000000;
    static constexpr int64_t kFirstDIYRoom = 2001;
    static constexpr int kDebugTickets = 2000;

    /// An event for each of the player's current events' rooms, then for every other limited-time room of the
    /// content, each started with 2000 tickets; the content's events become these. The last made, or none.
    static Ptr<LTE> CreateAllLTEs(const std::string& localStartDate, int localDays);
    /// The content's only event becomes one for this room, started for the player; a furniture room also gives the
    /// player the first furniture room.
    static Ptr<LTE> CreateSingleLTE(int64_t expansionId, int part2ExpansionId, int part3ExpansionId,
                                    const std::string& localStartDate, int localDays);
    static void ConfigLTE(LTEMessage& lte);
    /// Marks the tutorials of the limited-time and furniture rooms seen.
    static void DisableLTETutorials();
    /// The event of a room, with the currency and mode of its kind.
    static Ptr<LTEMessage> EventFor(int64_t expansionId, const std::string& localStartDate, int localDays,
                                    const char* diyCurrency);
};

} // namespace velmora
