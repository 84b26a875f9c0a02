/*
 * Runs the player's boost streak: joins a due event, moves the stage up on a win and down on a
 * loss, and shows it in dialogs, the events tab and the level's start and end. ActiveEvent is the
 * centre: it starts from the saved record, so a scheduled event affects no level until
 * StartNextEvent has written that record. In the new economy one permanent event replaces the
 * scheduled ones. The CONTRIBUTE entries at the end connect these functions to the level hooks,
 * popups, tab and level dialogs, so most of them have no direct caller here.
 */
#include "events/booststreak/BoostStreakManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "events/EventManager.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "events/booststreak/BoostStreakGates.h"
#include "events/booststreak/BoostStreakIntroView.h"
#include "events/booststreak/BoostStreakProgressView.h"
#include "events/booststreak/BoostStreakRewards.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "events/tab/EventsTabGates.h"
#include "events/tab/EventsView.h"
#include "game/dialogs/LevelStartBoosts.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/LevelReport.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// An event that ends within the hour is not worth joining.
constexpr int64_t kMinSecondsLeft = 3600;

Global<BoostStreakManager> instance;
// Emptied when the schedule is reset and filled again entry by entry. Its order matters, as
// StartNextEvent takes the first event that fits.
Global<std::vector<Ptr<BoostStreakEventMessage>>> scheduled;

// Callers dereference ActiveEvent after this returns true, so the check for an active event must
// stay in it.
bool Counts(const LevelResult& result) {
    return result.puzzle->level >= 1 && BoostStreakGates::IsBoostStreak() &&
           BoostStreakManager::Instance().ActiveEvent();
}

/// The views animate from the stage that the level began at.
void LevelStarted(const LevelResult& result) {
    if (!Counts(result)) {
        return;
    }
    const Ptr<BoostStreakEventMessage> event = BoostStreakManager::Instance().ActiveEvent();
    if (const Ptr<UserBoostStreakEventMessage> record = BoostStreakEvent::UserEvent(*event)) {
        // From here until the level ends the two are equal. A loss then leaves lastLevel above
        // level, which is how ShowStartStrip recognises it.
        record->lastLevel = record->level;
    }
}

void LevelWon(const LevelResult& result) {
    if (Counts(result)) {
        BoostStreakManager::Instance().AdvanceLevel();
    }
}

void LevelLost(const LevelResult& result) {
    if (Counts(result)) {
        BoostStreakManager::Instance().RetreatLevel();
    }
}

/// The boost streak in the events tab; the permanent one has no cell.
class BoostStreakTabEvent : public IEventsTabEvent {
public:
    // The event must not be null, because the methods dereference it unchecked; each place that
    // makes one has tested it first.
    explicit BoostStreakTabEvent(Ptr<BoostStreakEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return BoostStreakEvent::SortableStartTime(*_event); }
    bool IsActive() const override { return BoostStreakEvent::IsActive(*_event); }
    std::string TemplatePath() const override { return "events/booststreak/BoostStreakEventItemView"; }
    std::string UpcomingTemplatePath() const override { return "events/booststreak/BoostStreakEventUpcomingItemView"; }
    int BadgeCount() const override { return 0; }
    EventTabEventType EventTabType() const override { return EventTabEventType::BoostStreak; }

private:
    Ptr<BoostStreakEventMessage> _event;
};

/// Joins the streak that is due on the way home, and introduces it; while the streak is new to a player with the events
/// tab, the bottom menu points at the tab instead, which opens on the streak.
bool StartDueStreak(const Action<>& completionHandler, bool portrait) {
    // After a won level the popups are asked for with portrait set, so a streak is joined only on
    // the home's pass.
    if (portrait || !BoostStreakGates::IsBoostStreak()) {
        return false;
    }
    BoostStreakManager& streaks = BoostStreakManager::Instance();
    // This already writes the player's record, so the streak is joined before anything is shown.
    const Ptr<BoostStreakEventMessage> event = streaks.StartNextEvent();
    if (!event) {
        return false;
    }
    // The dialog serves players without the events tab, those who have seen the tutorial, and the
    // permanent streak, which has no cell in the tab to point at.
    if (!EventsTabGates::IsEventTab() || HasCompletedTutorial(Tutorials::BoostStreak) ||
        BoostStreakManager::AlwaysOn()) {
        streaks.PresentInfoDialog(event, false, completionHandler);
        UserTutorials().Complete(Tutorials::BoostStreak);
        return true;
    }
    const Ref<HUDView> hud = EventsView::HomeHUD();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (!menu) {
        return false;
    }
    menu->ShowBoostStreakFTUE(New<BoostStreakTabEvent>(event));
    // Returning true makes this function answerable for the handler. No dialog is passed it here,
    // so it runs at once; otherwise whatever waits for the popup would never go on.
    completionHandler.InvokeIfSet();
    return true;
}

Ptr<IEventsTabEvent> ActiveTabEvent() {
    if (BoostStreakManager::AlwaysOn()) {
        return nullptr;
    }
    Ptr<BoostStreakEventMessage> event = BoostStreakManager::Instance().ActiveEvent();
    return event ? New<BoostStreakTabEvent>(std::move(event)) : nullptr;
}

// Gives a single group with every scheduled streak, whatever its dates. The group is empty, but
// still there, when the streak is closed to the player or permanent.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<Ptr<IEventsTabEvent>> group;
    if (BoostStreakGates::IsBoostStreak() && !BoostStreakManager::AlwaysOn()) {
        for (const Ptr<BoostStreakEventMessage>& event : BoostStreakManager::BoostStreakEvents()) {
            if (event) {
                group.push_back(New<BoostStreakTabEvent>(event));
            }
        }
    }
    return {group};
}

// InstantiateProgressView gives the strip this name and AnimateWin looks it up by it, so both must
// use the same one.
constexpr const char* kStripName = "BoostStreakProgressView";

/// The streak's strip on the level's start. In the new puzzle engine it stands in the middle and shows a loss since
/// the last level by emptying from the stage that was held.
void ShowStartStrip(const PuzzleMessage& puzzle, const Ref<GameObject>& strips) {
    const Ptr<BoostStreakEventMessage> event =
        puzzle.level >= 1 ? BoostStreakManager::Instance().ActiveEvent() : nullptr;
    if (!event) {
        return;
    }
    const bool centred = UserAccount().IsNewPuzzleEngineAndEconomy();
    // Event and flag are captured by value because the view's info action can run long after this
    // function has returned.
    BoostStreakManager::Instance().InstantiateProgressView(strips, [event, centred](Ref<BoostStreakProgressView> view) {
        view->Configure(event, nullptr, false, [centred](Ptr<BoostStreakEventMessage> shown) {
            BoostStreakManager::Instance().PresentInfoDialog(shown, !centred, {});
        });
        const Ptr<UserBoostStreakEventMessage> record = BoostStreakEvent::UserEvent(*event);
        // Held stage 3 at the last start and 2 now: the strip empties from 3. After a win
        // lastLevel is the lower one, and nothing is animated.
        if (centred && record && record->lastLevel > record->level) {
            view->AnimateDemotion(record->lastLevel);
        }
    });
}

// Counts comes first, as it ensures that ActiveEvent is not null when it is dereferenced.
bool ShowsOnWin(const LevelResult& level) {
    return Counts(level) && BoostStreakEvent::UserEvent(*BoostStreakManager::Instance().ActiveEvent());
}

void PlayWin(const LevelResult& level, Animator&, const Ref<GameObject>& dialog) {
    // A dialog without an "EventStrips" object simply gets no strip.
    const Ref<GameObject> strips = ShowsOnWin(level) ? FindRecursively(dialog, "EventStrips") : nullptr;
    if (!strips) {
        return;
    }
    const Ptr<BoostStreakEventMessage> event = BoostStreakManager::Instance().ActiveEvent();
    BoostStreakManager::Instance().InstantiateProgressView(
        strips, [event](Ref<BoostStreakProgressView> view) { view->Configure(event, nullptr, true, {}); });
}

void AnimateWin(const LevelResult&, const Ref<GameObject>& strips) {
    // PlayWin may have added no strip, in which case there is nothing to animate.
    if (const Ref<GameObject> strip = FindRecursively(strips, kStripName)) {
        strip->GetComponent<BoostStreakProgressView>()->AnimateProgress();
    }
}

// Both ranges include their ends. A stage's other rewards fall outside them and are not handed out
// as starting boosts.
bool IsStreakBoostItem(int id) {
    return (id >= 1070 && id <= 1079) || (id >= 1651 && id <= 1654);
}

/// The boosts of the player's stage, which a level of the career starts with while the streak runs.
std::vector<int> StageBoosts(const PuzzleMessage& puzzle) {
    const BoostStreakManager& streak = BoostStreakManager::Instance();
    const int stage = streak.StreakLevel();
    const auto& stages = BoostStreakRewards::Stages();
    std::vector<int> ids;
    // The stage tests must come before the table is read below: stage 0 would index before its
    // start, and a stage above its size past its end.
    if (puzzle.level <= 0 || LevelKinds::ApartFromCareer(puzzle) || !streak.ActiveEvent() || stage <= 0 ||
        std::ssize(stages) < stage) {
        return ids;
    }
    for (const Ptr<RewardItemMessage>& reward : stages[stage - 1]->items) {
        if (IsStreakBoostItem(reward->id)) {
            // Each boost is repeated by its quantity, so 2 of item 1070 give 1070, 1070. A
            // negative quantity is raised to 0, since as an unsigned count it would become huge.
            ids.insert(ids.end(), std::max(reward->quantity, 0), reward->id);
        }
    }
    return ids;
}

/// The streak's event and the player's stage in a level's summary.
void SetSummary(const LevelReport& report, ClientEventData& event) {
    const Ptr<BoostStreakEventMessage> streak =
        report.Puzzle().level > 0 ? BoostStreakManager::Instance().ActiveEvent() : nullptr;
    if (streak) {
        // The permanent streak is reported under its id of -1.
        LevelReport::SetFrom(event, 36, streak->id, BoostStreakManager::Instance().StreakLevel());
    }
}

} // namespace

BoostStreakManager& BoostStreakManager::Instance() {
    return *instance;
}

// The same economy flag picks the minimum here and the way BoostStreakGates measures it, by level
// or by wins, so the two belong together.
int BoostStreakManager::MinLevel() {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? kNewPuzzleEngineMinLevel : kLegacyMinLevel;
}

bool BoostStreakManager::AlwaysOn() {
    return UserAccount().IsNewPuzzleEngineAndEconomy();
}

// Built on the first call and shared from then on, so the returned reference stays valid. Its id
// must equal kAlwaysOnId in BoostStreakEvent.cpp; otherwise IsAlwaysOn would fail and its dates
// would be read from a start date that is not set here.
const Ptr<BoostStreakEventMessage>& BoostStreakManager::AlwaysOnEvent() {
    static const Ptr<BoostStreakEventMessage> event = [] {
        auto permanent = New<BoostStreakEventMessage>();
        permanent->id = -1;
        return permanent;
    }();
    return event;
}

// Hands out the list itself, not a copy: the schedule's entries at the end of the code add to it
// and clear it through this reference.
std::vector<Ptr<BoostStreakEventMessage>>& BoostStreakManager::BoostStreakEvents() {
    return *scheduled;
}

Ptr<BoostStreakEventMessage> BoostStreakManager::GetEvent(int id) const {
    // The permanent event is not in the scheduled list, so its id is answered first and works even
    // while that list is empty.
    if (id == AlwaysOnEvent()->id) {
        return AlwaysOnEvent();
    }
    for (const Ptr<BoostStreakEventMessage>& event : BoostStreakEvents()) {
        if (event && event->id == id) {
            return event;
        }
    }
    return nullptr;
}

// Goes from the saved record to its event and then checks the dates. It gives null when the player
// has joined nothing, when the schedule no longer lists the joined event, or when its time is
// over.
Ptr<BoostStreakEventMessage> BoostStreakManager::ActiveEvent() const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!BoostStreakGates::IsBoostStreak() || !user || !kSavedBoostStreak.Of(user)) {
        return nullptr;
    }
    const Ptr<BoostStreakEventMessage> event = GetEvent(kSavedBoostStreak.Of(user)->id);
    return event && BoostStreakEvent::IsActive(*event) ? event : nullptr;
}

int BoostStreakManager::StreakLevel() const {
    const Ptr<BoostStreakEventMessage> event = ActiveEvent();
    return event ? BoostStreakEvent::Level(*event) : 0;
}

// Joins the next streak and returns it, or null when nothing was joined. A streak still active
// blocks a new one, so repeated calls do not reset the player's stage.
Ptr<BoostStreakEventMessage> BoostStreakManager::StartNextEvent() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!BoostStreakGates::IsBoostStreak() || ActiveEvent() || !user || PlayerLevel() < MinLevel()) {
        return nullptr;
    }
    // The streak joined last, even if it is over; null when there was none or the schedule has
    // dropped it.
    const Ptr<BoostStreakEventMessage> last =
        kSavedBoostStreak.Of(user) ? GetEvent(kSavedBoostStreak.Of(user)->id) : nullptr;
    Ptr<BoostStreakEventMessage> chosen;
    if (AlwaysOn()) {
        chosen = AlwaysOnEvent();
    } else {
        const int64_t now = TimeUtils::ServerTimeNow();
        for (const Ptr<BoostStreakEventMessage>& event : BoostStreakEvents()) {
            // With 3600 s left an event can still be joined, with 3599 s it is passed over. Start
            // dates are compared as text, which works because year, month and day stand in that
            // order: "LD:2024-03-08" is later than "LD:2024-03-01". The streak joined last is not
            // later than itself, so it is not joined twice.
            if (event && BoostStreakEvent::IsActive(*event) &&
                BoostStreakEvent::EndTime(*event) >= now + kMinSecondsLeft &&
                (!last || event->localStartDate > last->localStartDate)) {
                chosen = event;
                break;
            }
        }
    }
    if (!chosen) {
        return nullptr;
    }
    // A new record replaces the old one, so the former streak's stage is not carried over.
    auto record = New<UserBoostStreakEventMessage>();
    record->id = chosen->id;
    // Both dates must be read before the record is stored on the user. Once stored, it matches the
    // event, and a scheduled streak's StartTime and EndTime would return the record's own fields
    // instead of the schedule's dates.
    record->startTime = static_cast<int>(BoostStreakEvent::StartTime(*chosen));
    record->endTime = static_cast<int>(BoostStreakEvent::EndTime(*chosen));
    kSavedBoostStreak.Of(user) = record;
    App::User().SaveSoon();
    return chosen;
}

// At the last stage a further win changes nothing, and nothing is saved.
void BoostStreakManager::AdvanceLevel() {
    const Ptr<BoostStreakEventMessage> event = BoostStreakGates::IsBoostStreak() ? ActiveEvent() : nullptr;
    const Ptr<UserBoostStreakEventMessage> record = event ? BoostStreakEvent::UserEvent(*event) : nullptr;
    if (record && record->level < BoostStreakEvent::MaxLevel()) {
        ++record->level;
        App::User().SaveSoon();
    }
}

void BoostStreakManager::RetreatLevel() {
    const Ptr<BoostStreakEventMessage> event = BoostStreakGates::IsBoostStreak() ? ActiveEvent() : nullptr;
    const Ptr<UserBoostStreakEventMessage> record = event ? BoostStreakEvent::UserEvent(*event) : nullptr;
    if (!record || record->level == 0) {
        return;
    }
    // The penalty is that of the stage still held, and the result stops at 0: stage 3 with a
    // penalty of 2 falls to 1, stage 1 with the same penalty to 0.
    record->level = std::max(0, record->level - BoostStreakEvent::Penalty(*event));
    App::User().SaveSoon();
}

void BoostStreakManager::PresentInfoDialog(const Ptr<BoostStreakEventMessage>& streakEvent, bool fromLevelStart,
                                           const Action<>& completionHandler) const {
    BoostStreakIntroView::Present(streakEvent, fromLevelStart, completionHandler);
}

// The handler receives the new view to configure it. When the template yields no object the
// handler is not run, so callers must not rely on it for anything but the view.
void BoostStreakManager::InstantiateProgressView(const Ref<GameObject>& container,
                                                 const Action<Ref<BoostStreakProgressView>>& completionHandler) const {
    const Ref<GameObject> view = PrefabLoader::InstantiateOnObject(container, kProgressViewTemplate);
    if (!view) {
        return;
    }
    view->SetName(kStripName);
    completionHandler.InvokeIfSet(view->GetComponent<BoostStreakProgressView>());
}

namespace {

/// The debug events tab joins its made-up streak once the streak's tutorial is behind the player.
void ScheduleRead(bool debugEvents) {
    // Joins without any dialog. StartNextEvent still applies its own conditions, so this does
    // nothing while another streak is active.
    if (debugEvents && HasCompletedTutorial(Tutorials::BoostStreak)) {
        BoostStreakManager::Instance().StartNextEvent();
    }
}

} // namespace

// Takes the schedule entries whose type begins with "boost". An entry that yields no event is not
// kept.
CONTRIBUTE(ScheduledEventKinds, 200, "boost streak",
           {.prefix = "boost", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(BoostStreakManager::BoostStreakEvents(),
                              EventSchedulerManager::ProcessBoostStreakEvent(entry));
            }});
// Only the list is cleared, not the player's record, so a joined streak goes on once its event has
// been read again.
CONTRIBUTE(EventScheduleResets, 400, "boost streak",
           {.reset = [] { BoostStreakManager::BoostStreakEvents().clear(); }, .read = &ScheduleRead});
// There is no hook for an early exit, so leaving before the first move keeps the stage.
CONTRIBUTE(LevelHooks, 600, "boost streak", {.started = &LevelStarted, .won = &LevelWon, .lost = &LevelLost});
CONTRIBUTE(EventPopups, 200, "boost streak", {.showHighPriority = &StartDueStreak});
CONTRIBUTE(EventsTabEvents, 200, "boost streak", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});
CONTRIBUTE(LevelStartStrips, 200, "boost streak", {.show = &ShowStartStrip});
CONTRIBUTE(LevelStartBoosts, 100, "boost streak", {.given = &StageBoosts});
CONTRIBUTE(LevelSummaryFields, 100, "boost streak", {.set = &SetSummary});
// ShowsOnWin also guards PlayWin, so the announced show and the strip depend on the same
// condition.
CONTRIBUTE(LevelWinShows, 300, "boost streak", {.play = &PlayWin, .plays = &ShowsOnWin, .animate = &AnimateWin});

} // namespace velmora
