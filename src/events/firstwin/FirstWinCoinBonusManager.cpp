/*
 * Decides when the first win's coin bonus applies and registers it with the shared lists for
 * schedule, coins, lose warnings and events tab. The scheduler fills one global list of events,
 * which is cleared before each new schedule is read. The gate and the player's total revenue then
 * choose between a permanent bonus and the first running event of that list. While the bonus is
 * permanent, the scheduled events count as not running, so the tab and the end time show nothing
 * of them.
 */
#include "events/firstwin/FirstWinCoinBonusManager.h"

#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "events/firstwin/FirstWinGates.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "game/levels/LevelCoinBonuses.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

constexpr int kMaxRevenueOfSpareSpenders = 9;
constexpr int kMinRevenueOfBigSpenders = 1000;
constexpr const char* kUpcomingCell = "events/coinbonus/CoinBonusEventUpcomingItemView";

Global<FirstWinCoinBonusManager> instance;
Global<std::vector<Ptr<FirstWinCoinBonusEventMessage>>> scheduled;

// The level of the puzzle itself is tested, so a replayed level 65 has no bonus even when the gate
// is open. Both branches after it include the gate.
bool Runs(const PuzzleMessage& puzzle) {
    return puzzle.level >= FirstWinCoinBonusManager::MinLevel &&
           (FirstWinCoinBonusManager::AlwaysOn() ||
            FirstWinCoinBonusManager::Instance().GetActiveFirstWinCoinBonusEvent());
}

// Gives 0 while the bonus is permanent, because no scheduled event counts as active then.
int64_t EndOfScheduledBonus() {
    const Ptr<FirstWinCoinBonusEventMessage> event =
        FirstWinCoinBonusManager::Instance().GetActiveFirstWinCoinBonusEvent();
    return event ? event->globalEndTime : 0;
}

// Asks LevelCoinBonuses for the puzzle's bonus instead of calling Runs, so the warning follows
// what that list answers.
bool BonusAtStake(const LevelResult& level) {
    return LevelCoinBonuses::Of(level.puzzle, false) != nullptr;
}

void WarnOfBonus(const LevelResult&, const Ref<GameObject>& slot) {
    MultiWarningUpsellWarningViewUtil::AddWarning(slot, "DoubleCoins");
}

/// The bonus in the events tab: it has no cell while it runs, only while it is to come.
class CoinBonusTabEvent : public IEventsTabEvent {
public:
    // The event must not be null, since the methods dereference it unchecked; both makers below
    // test it first.
    explicit CoinBonusTabEvent(Ptr<FirstWinCoinBonusEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return _event->globalStartTime; }
    // The namespace is needed: the member of the same name would otherwise hide the free function.
    bool IsActive() const override { return velmora::IsActive(*_event); }
    std::string TemplatePath() const override { return {}; }
    std::string UpcomingTemplatePath() const override { return kUpcomingCell; }
    int BadgeCount() const override { return 0; }
    EventTabEventType EventTabType() const override { return EventTabEventType::CoinBonus; }

private:
    Ptr<FirstWinCoinBonusEventMessage> _event;
};

Ptr<IEventsTabEvent> ActiveTabEvent() {
    Ptr<FirstWinCoinBonusEventMessage> event = FirstWinCoinBonusManager::Instance().GetActiveFirstWinCoinBonusEvent();
    return event ? New<CoinBonusTabEvent>(std::move(event)) : nullptr;
}

// Hands over the whole schedule as one group, running events included; the group is empty when the
// gate is shut or the bonus is permanent.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<Ptr<IEventsTabEvent>> group;
    if (FirstWinGates::IsFirstWinCoinBonus() && !FirstWinCoinBonusManager::AlwaysOn()) {
        for (const Ptr<FirstWinCoinBonusEventMessage>& event : FirstWinCoinBonusManager::FirstWinCoinBonusEvents()) {
            if (event) {
                group.push_back(New<CoinBonusTabEvent>(event));
            }
        }
    }
    return {group};
}

} // namespace

FirstWinCoinBonusManager& FirstWinCoinBonusManager::Instance() {
    return *instance;
}

// Revenue of 9 or less, or of 1000 or more, makes the bonus permanent; 10 to 999 leaves it to the
// schedule. A shut gate gives false whatever the revenue.
bool FirstWinCoinBonusManager::AlwaysOn() {
    const int revenue = UserPurchases().TotalRevenue();
    return FirstWinGates::IsFirstWinCoinBonus() &&
           (revenue <= kMaxRevenueOfSpareSpenders || revenue >= kMinRevenueOfBigSpenders);
}

std::vector<Ptr<FirstWinCoinBonusEventMessage>>& FirstWinCoinBonusManager::FirstWinCoinBonusEvents() {
    return *scheduled;
}

Ptr<FirstWinCoinBonusEventMessage> FirstWinCoinBonusManager::GetActiveFirstWinCoinBonusEvent() const {
    if (!FirstWinGates::IsFirstWinCoinBonus()) {
        return nullptr;
    }
    // When events overlap, the one that comes first in the schedule wins. Null entries are
    // skipped.
    for (const Ptr<FirstWinCoinBonusEventMessage>& event : FirstWinCoinBonusEvents()) {
        if (event && IsActive(*event)) {
            return event;
        }
    }
    return nullptr;
}

// Does not test the gate: with it shut, AlwaysOn is false too and only the times decide.
// GetActiveFirstWinCoinBonusEvent therefore checks the gate before it asks.
bool IsActive(const FirstWinCoinBonusEventMessage& event) {
    return !FirstWinCoinBonusManager::AlwaysOn() && EventsService::IsActive(event.globalStartTime, event.globalEndTime);
}

std::string Name(const FirstWinCoinBonusEventMessage& event) {
    return Concat("First Win Coin Bonus ", event.id);
}

CONTRIBUTE(ScheduledEventKinds, 600, "first win coin bonus",
           {.prefix = "firstwin_coinbonus", .scheduled = [](const EventSchedulerMessage& entry) {
                // The prefix lets through every version of the type, and the processing answers
                // null for those other than v1 and v2.
                KeepScheduled(FirstWinCoinBonusManager::FirstWinCoinBonusEvents(),
                              EventSchedulerManager::ProcessFirstWinCoinBonusEvent(entry));
            }});
// Without this reset, each new schedule would be added to the events of the last one.
CONTRIBUTE(EventScheduleResets, 700, "first win coin bonus",
           {.reset = [] { FirstWinCoinBonusManager::FirstWinCoinBonusEvents().clear(); }});
CONTRIBUTE(LevelCoinBonuses, 100, "first win coin bonus",
           {.applies = &Runs, .multiplier = 2, .endsAt = &EndOfScheduledBonus, .noVideoReason = "FirstWinCoinBonus"});
CONTRIBUTE(FeatureLoseWarnings, 400, "first win coin bonus", {.applies = &BonusAtStake, .setUp = &WarnOfBonus});
CONTRIBUTE(EventsTabEvents, 700, "first win coin bonus", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
