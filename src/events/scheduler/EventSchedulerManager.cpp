/*
 * Turns the merged content's schedule into events held by the features. ScheduleMerged picks one
 * schedule and passes it to Populate, which makes the features forget their old events, hands each
 * supported entry to the first kind whose prefix fits, and then tells the features that reading is
 * done. Those kinds can call back into the Process methods here, which build a typed event or
 * answer null for a version they don't know. GetActiveEvents later collects the running events
 * from the features' own entries.
 */
#include "events/scheduler/EventSchedulerManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "events/chest/ChestRewards.h"
#include "events/streakchest/StreakChestRewards.h"
#include "messages/content/ContextMessages.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Entry = EventSchedulerMessage;
using Rewards = std::vector<Ptr<LevelRewardMessage>>;

constexpr int kStreakChestGemCost = 500;
constexpr int kStreakChestMaxLosses = 10;
// Two days keep an entry that began yesterday running today.
constexpr int kDebugEventDays = 2;

Global<EventSchedulerManager> instance;

/// A fresh copy, so that no event's stages are those of the configuration or of another event.
Rewards CopyOf(const Rewards& rewards) {
    Rewards copies;
    for (const Ptr<LevelRewardMessage>& reward : rewards) {
        // Copies the reward message itself; copying only the pointer would leave the stages
        // shared. The reward must not be null.
        copies.push_back(New<LevelRewardMessage>(*reward));
    }
    return copies;
}

/// 1 for the first version's type, 2 for the second's, 0 for any other.
int VersionOf(const std::string& type, std::string_view firstType, std::string_view secondType) {
    return type == firstType ? 1 : type == secondType ? 2 : 0;
}

// Both times derive from the local start date, the end with the number of days added, for events
// that store fixed times instead of the date.
void CopyGlobalTimesFromLocalDates(const Entry& entry, int& start, int& end) {
    start = static_cast<int>(EventsService::GetStartDate(entry.localStartDate));
    end = static_cast<int>(EventsService::GetEndDate(entry.localStartDate, entry.localDays));
}

// Counts from the server's time, not the device's. If today is day 10, an active event starts on
// day 9 and one to come on day 11.
std::string DebugDate(bool active) {
    const DateTime now = TimeUtils::GetDateFromUnixTime(TimeUtils::ServerTimeNow());
    return TimeUtils::FormatDate(now + std::chrono::days(active ? -1 : 1), "LD:yyyy-MM-dd");
}

} // namespace

EventSchedulerManager& EventSchedulerManager::Instance() {
    return *instance;
}

void EventSchedulerManager::ForgetSchedule() {
    for (const auto& item : Contributions<EventScheduleResets>::All()) {
        // A feature may register only `read`, so `reset` can be null.
        if (item.entry.reset) {
            item.entry.reset();
        }
    }
}

// Takes the list by value, so that debug entries are added to this copy and not to the content's
// own list.
void EventSchedulerManager::Populate(std::vector<Ptr<EventSchedulerMessage>> eventSchedulers) {
    // Must come before any entry is handed out, since the features add to what they hold.
    ForgetSchedule();
    const bool fake = DeveloperSettings::DEBUG_FAKE_EVENTS_TAB();
    if (fake) {
        AddDebugEvents(eventSchedulers);
    }
    for (const Ptr<EventSchedulerMessage>& entry : eventSchedulers) {
        // Debug entries pass through the same checks and the same dispatch as real ones.
        if (entry && EventsService::IsVersionSupported(entry->minVersion)) {
            Dispatch(*entry);
        }
    }
    // Runs after the last entry, so that a feature sees its complete list, and runs even when the
    // schedule is empty.
    for (const auto& item : Contributions<EventScheduleResets>::All()) {
        if (item.entry.read) {
            item.entry.read(fake);
        }
    }
}

// The first matching prefix takes the entry and ends the search. If one prefix begins another,
// such as "chest" and "chest_3stages", the kind that comes first gets both. An entry that matches
// none is dropped.
void EventSchedulerManager::Dispatch(const EventSchedulerMessage& entry) {
    for (const auto& kind : Contributions<ScheduledEventKinds>::All()) {
        // The null test on the prefix has to come first, as starts_with must not be given a null
        // pointer.
        if (kind.entry.prefix && kind.entry.scheduled && entry.eventType.starts_with(kind.entry.prefix)) {
            kind.entry.scheduled(entry);
            return;
        }
    }
}

std::vector<Ptr<IEventsTabEvent>> EventSchedulerManager::GetActiveEvents() const {
    std::vector<Ptr<IEventsTabEvent>> events;
    for (const auto& item : Contributions<EventsTabEvents>::All()) {
        // A feature without `active`, or with nothing running, adds no element, so callers never
        // meet a null from here.
        if (Ptr<IEventsTabEvent> event = item.entry.active ? item.entry.active() : nullptr) {
            events.push_back(std::move(event));
        }
        if (item.entry.alsoActive) {
            std::ranges::move(item.entry.alsoActive(), std::back_inserter(events));
        }
    }
    return events;
}

Ptr<EventSchedulerMessage> EventSchedulerManager::GetDebugEvent(const std::string& eventType, bool active, int id) {
    auto entry = New<EventSchedulerMessage>();
    entry->id = id;
    entry->eventType = eventType;
    entry->localDays = kDebugEventDays;
    entry->localStartDate = DebugDate(active);
    return entry;
}

void EventSchedulerManager::AddDebugEvents(std::vector<Ptr<EventSchedulerMessage>>& eventSchedulers) {
    struct Debug {
        const char* type;
        bool active;
        int id;
    };
    // Pairs of the same type, one running and one to come, show both states of a cell.
    constexpr Debug kDebugEvents[] = {
        {"streak_chest_v2", true, -1},
        {"streak_chest_v2", false, -1},
        {"boost_3stages_v1", true, -1},
        {"boost_3stages_v1", false, -1},
        {"leaderboard_tickets_v1", true, -1},
        {"leaderboard_tickets_v1", false, -1},
        {"firstwin_coinbonus_v2", false, -1},
        {"lte_unlock_v2", false, -1},
        {"diy_unlock_v1", false, -1},
        {"furniture_pack_v1", true, 2828},
        {"gdt_v2", true, -1},
    };
    for (const Debug& debug : kDebugEvents) {
        eventSchedulers.push_back(GetDebugEvent(debug.type, debug.active, debug.id));
    }
}

// Kinds are matched by prefix but made by exact type, so a newer version that this code doesn't
// know gives null instead of a wrongly built event.
Ptr<ChestEventMessage> EventSchedulerManager::ProcessChestEvent(const EventSchedulerMessage& entry) {
    return entry.eventType == "chest_3stages_v2" ? ProcessChest3(entry) : nullptr;
}

Ptr<ChestEventMessage> EventSchedulerManager::ProcessChest3(const EventSchedulerMessage& entry) {
    auto event = New<ChestEventMessage>();
    event->id = entry.id;
    // Keeps the local date and days as they are, where the streak chest turns them into global
    // times.
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->rewards = CopyOf(ChestRewards::Steps());
    event->experiment = entry.experiment;
    return event;
}

Ptr<BoostStreakEventMessage> EventSchedulerManager::ProcessBoostStreakEvent(const EventSchedulerMessage& entry) {
    return entry.eventType == "boost_3stages_v1" ? ProcessBoost3(entry) : nullptr;
}

Ptr<BoostStreakEventMessage> EventSchedulerManager::ProcessBoost3(const EventSchedulerMessage& entry) {
    auto event = New<BoostStreakEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    event->experiment = entry.experiment;
    return event;
}

// Both versions are built alike and differ only in the number stored; cost and loss limit come
// from the constants here, not from the entry.
Ptr<StreakChestEventMessage> EventSchedulerManager::ProcessStreakChestEvent(const EventSchedulerMessage& entry) {
    const int version = VersionOf(entry.eventType, "streak_chest_v1", "streak_chest_v2");
    if (version == 0) {
        return nullptr;
    }
    auto event = New<StreakChestEventMessage>();
    event->id = entry.id;
    CopyGlobalTimesFromLocalDates(entry, event->globalStartTime, event->globalEndTime);
    event->rewards = CopyOf(StreakChestRewards::Steps());
    event->gemCost = kStreakChestGemCost;
    event->maxLosses = kStreakChestMaxLosses;
    event->experiment = entry.experiment;
    event->version = version;
    return event;
}

Ptr<FirstWinCoinBonusEventMessage>
EventSchedulerManager::ProcessFirstWinCoinBonusEvent(const EventSchedulerMessage& entry) {
    const int version = VersionOf(entry.eventType, "firstwin_coinbonus_v1", "firstwin_coinbonus_v2");
    if (version == 0) {
        return nullptr;
    }
    auto event = New<FirstWinCoinBonusEventMessage>();
    event->id = entry.id;
    CopyGlobalTimesFromLocalDates(entry, event->globalStartTime, event->globalEndTime);
    event->version = version;
    return event;
}

int EventsTabComparer::Compare(const IEventsTabEvent& x, const IEventsTabEvent& y) {
    const int64_t a = x.SortableStartTime();
    const int64_t b = y.SortableStartTime();
    // Compared rather than subtracted, because the difference of two 64-bit times may not fit the
    // int returned.
    return a < b ? -1 : a > b ? 1 : 0;
}

namespace {

/// The schedule of the last part that has one.
void ScheduleMerged(MergedContent&, const std::vector<Ptr<RemoteContextMessage>>& parts) {
    // A later schedule replaces an earlier one whole. Parts with 3, 0 and 2 entries leave the 2 of
    // the last part; an empty part does not erase what came before it.
    std::vector<Ptr<EventSchedulerMessage>> schedule;
    for (const Ptr<RemoteContextMessage>& part : parts) {
        if (part && !part->eventSchedulers.empty()) {
            schedule = part->eventSchedulers;
        }
    }
    // Called even with no entries, so that events of the previous content are cleared.
    EventSchedulerManager::Instance().Populate(std::move(schedule));
}

} // namespace

CONTRIBUTE(ContextSteps, 100, "event schedule", {.merged = &ScheduleMerged});

} // namespace velmora
