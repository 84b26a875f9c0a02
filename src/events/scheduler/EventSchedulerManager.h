#pragma once

#include "engine/core/Ptr.h"
#include "events/EventsService.h"
#include "events/scheduler/EventsTabEvent.h"

#include <string>
#include <vector>

namespace velmora {

class BoostStreakEventMessage;
class ChestEventMessage;
class EventSchedulerMessage;
class FirstWinCoinBonusEventMessage;
class StreakChestEventMessage;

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
    static Ptr<StreakChestEventMessage> ProcessStreakChestEvent(const EventSchedulerMessage& entry);
    static Ptr<FirstWinCoinBonusEventMessage> ProcessFirstWinCoinBonusEvent(const EventSchedulerMessage& entry);

private:
    static void AddDebugEvents(std::vector<Ptr<EventSchedulerMessage>>& eventSchedulers);
    static void Dispatch(const EventSchedulerMessage& entry);
};

} // namespace velmora
