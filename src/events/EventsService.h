#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class EventSchedulerMessage;
class HUDView;
class IEventsTabEvent;

// What other features ask of the live events: the clock rules that every scheduled event shares, the dialogs of
// starting and ending events, the kinds of scheduled event that a feature reads for itself, and the events tab. The
// tab's events and cells are the tab's slots (events/scheduler/EventsTabEvent.h, events/tab/EventItemView.h); the
// rest of the folder is the events' own.

/// The dialogs of starting and ending events that come before anything else on the way home, each asked in the order
/// of its key.
struct EventPopups {
    struct Entry {
        /// Shows the event's dialog, which then runs `closed`; false when it has none to show.
        bool (*showHighPriority)(const Action<>& closed, bool portrait) = nullptr;
        /// The dialogs that one showing opens one after another at most, such as a board's result with the league's
        /// move up or down.
        int dialogs = 1;
    };
};

/// What features whose state follows the schedule forget before the schedule is read again, and do once it is read.
struct EventScheduleResets {
    struct Entry {
        void (*reset)() = nullptr;
        /// After every entry was read; `debugEvents` when the debug events tab's made-up entries were among them.
        void (*read)(bool debugEvents) = nullptr;
    };
};

/// The kinds of scheduled event that features read for themselves, each by the start of the entries' type. An entry
/// goes to the first kind, in the order of the keys, whose prefix its type starts with; a type that starts with none
/// is not an event of this app. The feature keeps what it reads, and forgets it in its `EventScheduleResets` entry.
struct ScheduledEventKinds {
    struct Entry {
        const char* prefix = nullptr;
        void (*scheduled)(const EventSchedulerMessage& entry) = nullptr;
    };
};

/// Keeps an event that an entry of the schedule made, in the feature's own list of them; none is not kept.
template <class Event>
void KeepScheduled(std::vector<Ptr<Event>>& events, Ptr<Event> event) {
    if (event) {
        events.push_back(std::move(event));
    }
}

namespace EventsService {

/// A device clock that runs ahead may start an event this much before the last server time says.
inline constexpr int64_t kEarlyStartSeconds = 255;

bool IsActive(int64_t startTime, int64_t endTime);
bool IsCompleted(int64_t endTime);
/// The local midnight that begins the day of an "LD:yyyy-mm-dd" text, to the hour below.
int64_t GetStartDate(const std::string& localStartDate);
int64_t GetEndDate(const std::string& localStartDate, int localDays);
inline int64_t GetAdjustedStartOrEndTime(int64_t time) {
    return time / 3600 * 3600;
}
/// Whether the app is at least the version that a scheduled event asks for.
bool IsVersionSupported(const std::string& version);
/// Whether an event's experiment tag admits this player: a blank one does; "exp648_v502" admits the new puzzle
/// engine, "exp648_v118" the classic one, and no other tag anyone.
bool IsEngineExperimentAdmitted(const std::string& experiment);

/// The events tab is switched on and its tutorial done.
bool TabShows();
/// Opens the events tab; `event`, when set, is the event whose running cell the tab points at.
void PresentInTab(const Ptr<IEventsTabEvent>& event);
/// The home's HUD, whose bottom menu opens the tab; none away from home.
Ref<HUDView> HomeHUD();

} // namespace EventsService

} // namespace velmora
