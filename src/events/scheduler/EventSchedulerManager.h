#pragma once

#include "engine/core/Ptr.h"
#include "events/scheduler/EventsTabEvent.h"

#include <string>
#include <vector>

namespace velmora {

class BoostStreakEventMessage;
class ChestEventMessage;
class EventSchedulerMessage;
class FirstWinCoinBonusEventMessage;
class LeaderboardEventMessage;
class PiggyBankEventMessage;
class StreakChestEventMessage;
class TeamChestEventMessage;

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

/// Hands the entries of the backend's schedule to the features that read each kind, at every rebuild of the content,
/// makes the typed events of the kinds it knows, and lists the events of the events tab. It keeps no state: each
/// feature keeps its own events of the schedule.
class EventSchedulerManager {
public:
    static EventSchedulerManager& Instance();

    /// Hands each entry to its feature's kind, once every feature has forgotten the last schedule.
    void Populate(std::vector<Ptr<EventSchedulerMessage>> eventSchedulers);
    /// Every feature forgets the events of the last schedule, as for content without one.
    static void ForgetSchedule();
    /// The running events of the tab, in the order of the features' keys, without gaps.
    std::vector<Ptr<IEventsTabEvent>> GetActiveEvents() const;
    /// A made-up entry of two days that began yesterday when `active`, else begins tomorrow.
    static Ptr<EventSchedulerMessage> GetDebugEvent(const std::string& eventType, bool active, int id);

    /// Only the three-stage chest is made; any other type of chest makes nothing.
    static Ptr<ChestEventMessage> ProcessChestEvent(const EventSchedulerMessage& entry);
    static Ptr<ChestEventMessage> ProcessChest3(const EventSchedulerMessage& entry);
    /// Only the three-stage boost streak is made; any other type of boost makes nothing.
    static Ptr<BoostStreakEventMessage> ProcessBoostStreakEvent(const EventSchedulerMessage& entry);
    static Ptr<BoostStreakEventMessage> ProcessBoost3(const EventSchedulerMessage& entry);
    static Ptr<LeaderboardEventMessage> ProcessLeaderboardEvent(const EventSchedulerMessage& entry);
    static Ptr<TeamChestEventMessage> ProcessTeamChestEvent(const EventSchedulerMessage& entry);
    static Ptr<StreakChestEventMessage> ProcessStreakChestEvent(const EventSchedulerMessage& entry);
    static Ptr<FirstWinCoinBonusEventMessage> ProcessFirstWinCoinBonusEvent(const EventSchedulerMessage& entry);
    static std::vector<Ptr<PiggyBankEventMessage>> ProcessPiggyBankEvents();

private:
    static void AddDebugEvents(std::vector<Ptr<EventSchedulerMessage>>& eventSchedulers);
    static void Dispatch(const EventSchedulerMessage& entry);
};

} // namespace velmora
