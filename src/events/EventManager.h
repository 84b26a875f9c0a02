#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>
#include <string_view>

namespace velmora {

class LTE;
class PuzzleMessage;

/// Passes the start and the end of each level on to the live events, in one fixed order, and keeps the clock rules
/// that every scheduled event shares.
class EventManager {
public:
    static constexpr int kMinEventsTabLevel = 22;
    /// A device clock that runs ahead may start an event this much before the last server time says.
    static constexpr int64_t kEarlyStartSeconds = 255;

    static EventManager& Instance();

    static bool IsActive(int64_t startTime, int64_t endTime);
    static bool IsCompleted(int64_t endTime);
    /// The local midnight that begins the day of an "LD:yyyy-mm-dd" text, to the hour below.
    static int64_t GetStartDate(const std::string& localStartDate);
    static int64_t GetEndDate(const std::string& localStartDate, int localDays);
    static int64_t GetAdjustedStartOrEndTime(int64_t time) { return time / 3600 * 3600; }
    /// A time worked out before, while the backend's clock skew has stayed the same.
    static bool GetCachedLDStringTime(const std::string& localStartDate, int localDays, int64_t& time);
    /// Whether the app is at least the version that a scheduled event asks for.
    static bool IsVersionSupported(const std::string& version);

    Ptr<LTE> GetLTEOnHUD() const;
    Ptr<LTE> GetLTEOfPuzzleAtHome(bool checkHomeLTE) const;
    /// The next level from home, carrying the limited-time event that it would count for.
    Ptr<PuzzleMessage> GetPuzzleAtHome(bool checkHomeLTE) const;
    Ptr<LTE> TicketLTE() const;
    bool UseTickets() const { return TicketLTE() != nullptr; }
    /// The picture of the tickets of the home's next level, or empty.
    std::string TicketImagePath() const;
    /// The first active leaderboard's colour of collected tiles, or 0.
    int CollectColor() const;
    bool UseColoredTiles() const { return CollectColor() != 0; }

    /// Event popups keep 2 s apart when they matter most, else 30 s.
    static bool CanShowEventPopup(bool highPriority);
    static void RecordEventPopup();
    /// At most one dialog of a starting or ending event; true when one was shown, which then runs the handler.
    bool ShowHighPriorityPopupsIfNeeded(const Action<>& completionHandler, bool portrait);
    /// At most one reminder of a limited-time room or furniture event that starts within a day.
    bool ShowPopupsIfNeeded();
    bool ShowEventsTabFTUEIfNeeded();

    bool EventsTabFTUEActive() const { return _eventsTabFTUEActive; }
    void SetEventsTabFTUEActive(bool active) { _eventsTabFTUEActive = active; }

private:
    static int64_t LocalMidnightOfDay(const std::string& localStartDate, int days);

    bool _eventsTabFTUEActive = false;
};

} // namespace velmora
