#include "app/App.h"
#include "app/state/GameState.h"
#include "driver/Driver.h"
#include "events/EventsService.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "events/chest/ChestEvent.h"
#include "events/chest/ChestManager.h"
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/tab/EventsView.h"
#include "leaderboards/LeaderboardManager.h"
#include "lte/LTEUnlockEvents.h"
#include "messages/base/Json.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/lte/LTEMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "services/time/TimeUtils.h"
#include "store/offers/GemSaleManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

/// One scheduled event: what it is, when it runs, and what the player has of it.
struct EventLine {
    std::string kind;
    int id = 0;
    /// The event's own name, for the kinds that name their events.
    std::string name;
    int64_t start = 0;
    int64_t end = 0;
    bool joined = false;
    int progress = 0;
    int rewardsDue = 0;
};

Json ToJson(const EventLine& line) {
    const bool active = EventsService::IsActive(line.start, line.end);
    const char* state = active ? "active" : EventsService::IsCompleted(line.end) ? "ended" : "scheduled";
    Json json = Json::Object({{"kind", line.kind},
                              {"id", line.id},
                              {"start", line.start},
                              {"end", line.end},
                              {"state", state},
                              {"joined", line.joined},
                              {"progress", line.progress},
                              {"rewardsDue", line.rewardsDue}});
    if (!line.name.empty()) {
        json.Set("name", line.name);
    }
    return json;
}

template <class Event>
void AddLocal(std::vector<EventLine>& lines, const char* kind, const std::vector<Ptr<Event>>& events) {
    for (const Ptr<Event>& event : events) {
        lines.push_back({.kind = kind,
                         .id = event->id,
                         .start = EventsService::GetStartDate(event->localStartDate),
                         .end = EventsService::GetEndDate(event->localStartDate, event->localDays)});
    }
}

template <class Event>
void AddGlobal(std::vector<EventLine>& lines, const char* kind, const std::vector<Ptr<Event>>& events) {
    for (const Ptr<Event>& event : events) {
        lines.push_back({.kind = kind, .id = event->id, .start = event->globalStartTime, .end = event->globalEndTime});
    }
}

/// "events": every event of the schedule in one line of JSON, with the events tab's running events and whether the
/// first-win coin bonus is always on; the kinds that name their events give the name. A bonus that runs applies by
/// itself, so a running one counts as joined; a chest is joined once the player follows it, and its progress is the
/// wins that it has counted. Its stages pay at once, so nothing is ever due. A boost streak's progress is its stage,
/// the permanent one listed when it runs; a streak chest's is its reward levels, all of them due once the chest can be
/// bought; a survival streak's is its rounds survived. A gem sale counts as joined for a player whom it reaches.
void EventsCommand(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    std::vector<EventLine> lines;
    const auto& chests = ChestManager::ChestEvents();
    AddLocal(lines, "chest", chests);
    for (size_t i = 0; i < chests.size(); ++i) {
        const ChestEventMessage& chest = *chests[i];
        lines[i].start = ChestEvent::StartTime(chest);
        lines[i].end = ChestEvent::EndTime(chest);
        lines[i].joined = ChestEvent::UserEvent(chest) != nullptr;
        lines[i].progress = ChestEvent::Level(chest);
    }
    const size_t firstStreak = lines.size();
    const auto& streaks = BoostStreakManager::BoostStreakEvents();
    AddLocal(lines, "boost streak", streaks);
    for (size_t i = 0; i < streaks.size(); ++i) {
        const BoostStreakEventMessage& streak = *streaks[i];
        EventLine& line = lines[firstStreak + i];
        line.start = BoostStreakEvent::StartTime(streak);
        line.end = BoostStreakEvent::EndTime(streak);
        line.name = BoostStreakEvent::Name(streak);
        line.joined = BoostStreakEvent::UserEvent(streak) != nullptr;
        line.progress = BoostStreakEvent::Level(streak);
    }
    if (const Ptr<BoostStreakEventMessage> always = BoostStreakManager::Instance().ActiveEvent();
        always && BoostStreakEvent::IsAlwaysOn(*always)) {
        lines.push_back({.kind = "boost streak",
                         .id = always->id,
                         .name = BoostStreakEvent::Name(*always),
                         .start = BoostStreakEvent::StartTime(*always),
                         .end = BoostStreakEvent::EndTime(*always),
                         .joined = true,
                         .progress = BoostStreakEvent::Level(*always)});
    }
    AddGlobal(lines, "leaderboard", LeaderboardManager::LeaderboardEvents());
    AddLocal(lines, "team chest", TeamChestManager::TeamChestEvents());
    const size_t firstStreakChest = lines.size();
    const auto& streakChests = StreakChestManager::StreakChestEvents();
    AddGlobal(lines, "streak chest", streakChests);
    // A streak chest's rewards are due once it can be bought: every level reached.
    for (size_t i = 0; i < streakChests.size(); ++i) {
        const StreakChestEventMessage& chest = *streakChests[i];
        EventLine& line = lines[firstStreakChest + i];
        line.name = StreakChest::Name(chest);
        if (const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(chest)) {
            line.joined = true;
            line.progress = record->streakWins;
            line.rewardsDue = StreakChest::ReadyToRedeem(*record, chest) ? record->streakWins : 0;
        }
    }
    const size_t firstBonus = lines.size();
    const auto& bonuses = FirstWinCoinBonusManager::FirstWinCoinBonusEvents();
    AddGlobal(lines, "first win coin bonus", bonuses);
    for (size_t i = 0; i < bonuses.size(); ++i) {
        lines[firstBonus + i].name = Name(*bonuses[i]);
    }
    const size_t firstSurvival = lines.size();
    const auto& survivalStreaks = SurvivalStreakManager::SurvivalStreakEvents();
    AddLocal(lines, "survival streak", survivalStreaks);
    // A survival streak is joined by a start; its progress is the rounds survived, and a won streak's share is due
    // until the player collects it.
    const SurvivalStreakManager& survival = SurvivalStreakManager::Instance();
    for (size_t i = 0; i < survivalStreaks.size(); ++i) {
        const Ptr<UserSurvivalStreakEventMessage> streak = survival.UserEvent();
        EventLine& line = lines[firstSurvival + i];
        if (streak && streak->id == line.id) {
            line.joined = true;
            line.progress = streak->wins;
            line.rewardsDue = streak->wins >= SurvivalStreakManager::kLevels && !streak->endDialogSeen ? 1 : 0;
        }
    }
    AddLocal(lines, "unlock weekend", LTEUnlockEvents());
    // The chain of rewards is the player's own: its progress is the nodes claimed, and its bought nodes not yet
    // claimed are due.
    if (const Ptr<UserChainRewardsEventMessage> chain = ChainRewardsManager::Instance().UserEvent()) {
        const int due = int(std::ranges::count_if(chain->paidIndexes, [&](int node) { return node >= chain->index; }));
        lines.push_back({.kind = "chain rewards",
                         .id = chain->id,
                         .start = chain->startTime,
                         .end = chain->endTime,
                         .joined = true,
                         .progress = chain->index,
                         .rewardsDue = due});
    }
    if (GemSaleManager::Instance().Message()) {
        lines.push_back({.kind = "gem sale",
                         .start = GemSaleManager::Instance().StartTimeUTC(),
                         .end = GemSaleManager::Instance().ExpirationTimeUTC(),
                         .joined = GemSaleManager::Instance().IsEligible()});
    }
    const Ptr<FirstWinCoinBonusEventMessage> bonus =
        FirstWinCoinBonusManager::Instance().GetActiveFirstWinCoinBonusEvent();
    Json::Array events;
    for (EventLine& line : lines) {
        line.joined = line.joined || (bonus && line.kind == "first win coin bonus" && line.id == bonus->id);
        events.push_back(ToJson(line));
    }
    Json::Array tab;
    for (const Ptr<IEventsTabEvent>& event : EventSchedulerManager::Instance().GetActiveEvents()) {
        tab.push_back(Json::Object({{"type", static_cast<int>(event->EventTabType())},
                                    {"start", event->SortableStartTime()},
                                    {"active", event->IsActive()}}));
    }
    const Json document = Json::Object({{"now", TimeUtils::ServerTimeNow()},
                                        {"events", events},
                                        {"tab", tab},
                                        {"coinBonusAlwaysOn", FirstWinCoinBonusManager::AlwaysOn()},
                                        {"piggyBanks", static_cast<int>(PiggyBankManager::PiggyBankEvents().size())}});
    driver.Out() << document.ToString() << '\n';
}

} // namespace

DRIVER_COMMAND("events", EventsCommand);
/// Opens the events tab over the home, as its menu button does, and waits for it.
DRIVER_COMMAND("eventstab", [](Driver& driver, const Driver::Words&) {
    EventsService::PresentInTab(nullptr);
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EventsView>()); },
                     "the events tab");
});

} // namespace velmora
