#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "puzzle/control/LevelHooks.h"

#include <string>
#include <string_view>

namespace velmora {

/// The dialogs of starting and ending events that come before anything else on the way home, each asked in the order
/// of its key.
struct EventPopups {
    struct Entry {
        /// Shows the event's dialog, which then runs `closed`; false when it has none to show.
        bool (*showHighPriority)(const Action<>& closed, bool portrait) = nullptr;
    };
};

/// The hub between the puzzle and the live events: it passes each level's start and end on to the events' level
/// hooks, and keeps the clock rules that every scheduled event shares, and the pace and order of the events' popups.
class EventManager final : public LevelEvents {
public:
    static constexpr int kMinEventsTabLevel = 22;
    /// A device clock that runs ahead may start an event this much before the last server time says.
    static constexpr int64_t kEarlyStartSeconds = 255;

    static EventManager& Instance();

    void OnPuzzleGameStart(const LevelResult& level) override;
    void OnPuzzleGameWin(const LevelResult& level) override;
    void OnPuzzleGameEarlyExit(const LevelResult& level) override;
    void OnPuzzleGameLose(const LevelResult& level) override;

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
    /// Whether an event's experiment tag admits this player: a blank one does; "exp648_v502" admits the new puzzle
    /// engine, "exp648_v118" the classic one, and no other tag anyone.
    static bool IsEngineExperimentAdmitted(const std::string& experiment);

    /// Event popups keep 2 s apart when they matter most, else 30 s.
    static bool CanShowEventPopup(bool highPriority);
    static void RecordEventPopup();
    /// At most one dialog of a starting or ending event; true when one was shown, which then runs the handler.
    bool ShowHighPriorityPopupsIfNeeded(const Action<>& completionHandler, bool portrait);
    /// Starts the events tab's tutorial once events run; in the portrait layouts the tab needs none.
    bool ShowEventsTabFTUEIfNeeded();
    void StartEventsTabFTUE();

    bool EventsTabFTUEActive() const { return _eventsTabFTUEActive; }
    void SetEventsTabFTUEActive(bool active) { _eventsTabFTUEActive = active; }

private:
    static int64_t LocalMidnightOfDay(const std::string& localStartDate, int days);

    bool _eventsTabFTUEActive = false;
};

} // namespace velmora
