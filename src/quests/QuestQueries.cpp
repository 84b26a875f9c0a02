/*
 * Answers questions about a quest record by joining its stored fields with what its wrapper says
 * for its type and with the clock of the events service. Dated quests go through one key built
 * from their start date, which both the visibility window and the expiry use, so the two agree on
 * when a day begins and ends. The completion event and the rollback also work straight from the
 * record's fields.
 */
#include "quests/QuestQueries.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/ListExtensions.h"
#include "events/EventsService.h"
#include "quests/DailyTuningQuest.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestRecords.h"
#include "quests/QuestWrapper.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

constexpr std::string_view kEventCategory = "quest";

// The prefix is part of the key that EventsService gets: a start date "yyyy-MM-dd" becomes
// "LD:yyyy-MM-dd".
std::string LocalDateKey(const Quest& quest) {
    return "LD:" + quest.StartDate;
}

/// A dated quest runs from the local midnight of its start to that of the day after its last.
bool WindowActive(const Quest& quest) {
    const std::string key = LocalDateKey(quest);
    return EventsService::IsActive(EventsService::GetStartDate(key),
                                   EventsService::GetEndDate(key, quest.DaysDuration));
}

} // namespace

bool Eligible(const Quest& quest) {
    return WrapperOf(quest).Eligible();
}

// The record's own flag is read first, so a hidden record needs no wrapper. Only the date window
// is tested here: an undated quest with an expiration time stays visible after that moment.
bool Visible(const Quest& quest) {
    return quest._visible && WrapperOf(quest).Visible() && (quest.StartDate.empty() || WindowActive(quest));
}

// A moment stored in the record wins over the one worked out from its start date.
int64_t ExpirationTime(const Quest& quest) {
    if (quest._expirationTime > 0) {
        return quest._expirationTime;
    }
    return quest.StartDate.empty() ? 0 : EventsService::GetEndDate(LocalDateKey(quest), quest.DaysDuration);
}

bool Expired(const Quest& quest) {
    const int64_t end = ExpirationTime(quest);
    return end == 0 || EventsService::IsCompleted(end);
}

Ptr<Quest> ActiveParent(const Quest& quest) {
    if (quest.ChainId == 0) {
        return nullptr;
    }
    // With ChainIndex 3 this looks for an active quest of the same chain with ChainIndex 2; the
    // first match is taken.
    return GetFirst(PlayerQuests::ActiveStandardQuests(), [&](const Ptr<Quest>& other) {
        return other->ChainId == quest.ChainId && other->ChainIndex == quest.ChainIndex - 1;
    });
}

void TrackCompletionEvent(const Quest& quest) {
    if (WrapperOf(quest).IsDailyTuning()) {
        DailyTuningQuest::Track();
        return;
    }
    // The order is the event's layout, since position i is sent as field i + 1. A value put in the
    // middle would move all those after it, so a new one belongs at the end.
    const std::string values[] = {quest.Id,
                                  std::to_string(quest.SourceId),
                                  quest.Type,
                                  quest.StartDate,
                                  std::to_string(quest.DaysDuration),
                                  std::to_string(quest.Target),
                                  std::to_string(quest.Progress),
                                  quest.Claimed ? "1" : "0",
                                  std::to_string(quest.RewardType),
                                  std::to_string(RewardQuantity(quest)),
                                  std::to_string(quest.SecondaryProgress),
                                  std::to_string(quest.SecondaryTarget),
                                  std::to_string(quest.MaxSecondaryProgress),
                                  quest._visible ? "1" : "0",
                                  std::to_string(quest.ViewCount),
                                  std::to_string(quest.ChainId),
                                  std::to_string(quest.ChainIndex)};
    ClientEventData data;
    for (int i = 0; i < std::ssize(values); ++i) {
        // An empty value is left out, so an undated quest has no start date.
        if (!values[i].empty()) {
            data.Set(i + 1, values[i]);
        }
    }
    // The 17 values above take fields 1 to 17, well below this one.
    data.Set(30, AppConfig::VERSION());
    Locate<Tracker>().AddClientEvent(std::string(kEventCategory), data);
}

void RollBackLevelProgress() {
    // LevelStartProgress was stored when the level started. SecondaryProgress stays as it is,
    // because the quests that count within a level clear it at the next start.
    for (const Ptr<Quest>& quest : PlayerQuests::ActiveStandardQuests()) {
        quest->Progress = quest->LevelStartProgress;
    }
}

} // namespace velmora
