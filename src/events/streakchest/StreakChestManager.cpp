/*
 * Joins the player to a scheduled chest, keeps the saved record of it, and links it to levels, the
 * events tab, dialogs and analytics through the contributions at the end. The scheduler fills one
 * shared list of events, and the hooks mostly go through GetActiveStreakChestEvent, which may
 * itself write a new record. The counting of wins and losses is left to StreakChest; here it is
 * only decided which levels reach it. On a win the strip has to be added by PlayWin before
 * AnimateWin can find it by name.
 */
#include "events/streakchest/StreakChestManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "events/EventsService.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestProgressView.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/SkippedLevels.h"
#include "hud/HomePopups.h"
#include "messages/backend/EntryJson.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// Both intervals are in seconds, like the server time they are compared with: 12 hours and 4
// hours.
constexpr int64_t kReminderInterval = 43'200;
constexpr int64_t kLastDayReminderInterval = 14'400;

Global<StreakChestManager> instance;
Global<std::vector<Ptr<StreakChestEventMessage>>> scheduled;

// Levels apart from the career leave the streak alone. For the others, asking for the active chest
// can also join it, so a level start may be what creates the record.
void LevelStarted(const LevelResult& result) {
    if (LevelKinds::ApartFromCareer(*result.puzzle)) {
        return;
    }
    if (const Ptr<StreakChestEventMessage> chest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        StreakChest::LevelStarted(*chest);
    }
}

// Counts only career levels from MinLevel up: a win on level 29 is ignored, one on level 30
// counts. ShowsOnWin repeats this test, so the two must change together or the dialog would show a
// strip for a win that was not counted.
void LevelWon(const LevelResult& result) {
    if (result.puzzle->level < StreakChestManager::MinLevel || LevelKinds::ApartFromCareer(*result.puzzle)) {
        return;
    }
    if (const Ptr<StreakChestEventMessage> chest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        StreakChest::LevelWon(*chest, true);
    }
}

void LevelExitedEarly(const LevelResult& result) {
    if (LevelKinds::ApartFromCareer(*result.puzzle)) {
        return;
    }
    if (const Ptr<StreakChestEventMessage> chest = StreakChestManager::Instance().GetActiveStreakChestEvent()) {
        StreakChest::LevelEarlyExit(*chest);
    }
}

void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    for (Ptr<EntryJson>& row : StreakChestManager::Instance().EncodeEntries()) {
        rows.push_back(std::move(row));
    }
}

// AddStrip gives the strip this name and AnimateWin searches for it, so both must use the same
// constant.
constexpr const char* kStripName = "StreakChestProgressView";

Ref<StreakChestProgressView> AddStrip(const Ref<GameObject>& strips) {
    const Ref<GameObject> strip = PrefabLoader::InstantiateOnObject(strips, StreakChestProgressView::kTemplate);
    if (!strip) {
        return nullptr;
    }
    strip->SetName(kStripName);
    return strip->GetComponent<StreakChestProgressView>();
}

// The strip on the level start shows the streak in progress, so it is left out without a record
// and once the chest can be bought. Level 0 is passed because Configure tests the level only for a
// win.
void ShowStartStrip(const PuzzleMessage& puzzle, const Ref<GameObject>& strips) {
    const Ptr<StreakChestEventMessage> event =
        puzzle.level >= 1 ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr;
    const Ptr<UserStreakChestMessage> record = event ? StreakChest::UserStreakChest(*event) : nullptr;
    if (!record || StreakChest::ReadyToRedeem(*record, *event)) {
        return;
    }
    if (const Ref<StreakChestProgressView> strip = AddStrip(strips)) {
        strip->Configure(event, false, 0);
    }
}

// Serves both as the hook's test and as PlayWin's own guard, so the dialog's plan and the strip
// that is added follow the same rule.
bool ShowsOnWin(const LevelResult& level) {
    if (level.puzzle->level < StreakChestManager::MinLevel || LevelKinds::ApartFromCareer(*level.puzzle)) {
        return false;
    }
    const Ptr<StreakChestEventMessage> event = StreakChestManager::Instance().GetActiveStreakChestEvent();
    const Ptr<UserStreakChestMessage> record = event ? StreakChest::UserStreakChest(*event) : nullptr;
    return record && StreakChest::ShowOnLevelWin(*record, *event, level.puzzle->level);
}

// Adds nothing when the dialog has no "EventStrips" object. Configure draws the level just won as
// still locked and remembers its cell, which AnimateWin opens later.
void PlayWin(const LevelResult& level, Animator&, const Ref<GameObject>& dialog) {
    const Ref<GameObject> strips = ShowsOnWin(level) ? FindRecursively(dialog, "EventStrips") : nullptr;
    if (const Ref<StreakChestProgressView> strip = strips ? AddStrip(strips) : nullptr) {
        strip->Configure(StreakChestManager::Instance().GetActiveStreakChestEvent(), true, level.puzzle->level);
    }
}

// Finds no strip, and does nothing, when PlayWin added none.
void AnimateWin(const LevelResult&, const Ref<GameObject>& strips) {
    if (const Ref<GameObject> strip = FindRecursively(strips, kStripName)) {
        strip->GetComponent<StreakChestProgressView>()->AnimateOnWin();
    }
}

bool RemindOfChest() {
    return StreakChestManager::Instance().ShowStreakChestDialogIfNeeded();
}

/// The streak chest in the events tab, with a badge while it can be bought.
class StreakChestTabEvent : public IEventsTabEvent {
public:
    // The event must not be null, since the methods below dereference it unchecked. AsTabEvent and
    // UpcomingTabEvents both test it before they create one.
    explicit StreakChestTabEvent(Ptr<StreakChestEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return _event->globalStartTime; }
    bool IsActive() const override { return StreakChest::IsActive(*_event); }
    std::string TemplatePath() const override { return "events/streakchest/StreakChestEventItemView"; }
    std::string UpcomingTemplatePath() const override { return "events/streakchest/StreakChestEventUpcomingItemView"; }
    int BadgeCount() const override {
        const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*_event);
        return record && StreakChest::ReadyToRedeem(*record, *_event) ? 1 : 0;
    }
    EventTabEventType EventTabType() const override { return EventTabEventType::StreakChest; }

private:
    Ptr<StreakChestEventMessage> _event;
};

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return StreakChestManager::AsTabEvent(StreakChestManager::Instance().GetActiveStreakChestEvent());
}

// Returns a single group, empty while the gate is shut. The experiment test also drops null
// entries, which keeps the constructor's rule.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<Ptr<IEventsTabEvent>> group;
    if (StreakChestGates::IsStreakChest()) {
        for (const Ptr<StreakChestEventMessage>& event : StreakChestManager::StreakChestEvents()) {
            if (StreakChestManager::ValidateExperiment(event)) {
                group.push_back(New<StreakChestTabEvent>(event));
            }
        }
    }
    return {group};
}

// Takes the same path as a played win but passes false where LevelWon passes true, so StreakChest
// can tell the two apart.
void SkippedLevelWon(int) {
    if (const Ptr<StreakChestEventMessage> chest =
            StreakChestGates::IsStreakChest() ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr) {
        StreakChest::LevelWon(*chest, false);
    }
}

} // namespace

StreakChestManager& StreakChestManager::Instance() {
    return *instance;
}

// Handed out by reference because the contributions below change it in place: a schedule reset
// clears it and each scheduled entry is added to it.
std::vector<Ptr<StreakChestEventMessage>>& StreakChestManager::StreakChestEvents() {
    return *scheduled;
}

Ptr<StreakChestEventMessage> StreakChestManager::GetStreakChestEvent(int eventId) const {
    for (const Ptr<StreakChestEventMessage>& event : StreakChestEvents()) {
        if (event && event->id == eventId) {
            return event;
        }
    }
    return nullptr;
}

// Walks the schedule in order and returns the first chest that is either already active for the
// player or can be joined now. Null means that the gate is shut or that no chest fits.
Ptr<StreakChestEventMessage> StreakChestManager::GetActiveStreakChestEvent() {
    if (!StreakChestGates::IsStreakChest()) {
        return nullptr;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<StreakChestEventMessage>& event : StreakChestEvents()) {
        if (!ValidateExperiment(event)) {
            continue;
        }
        const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*event);
        if (record && StreakChest::IsActive(*record, *event)) {
            return event;
        }
        // Both ends of the window count as inside. An event that already has a record is passed
        // over even while its window is open, because starting it again would put its wins and
        // losses back to the beginning.
        if (now < event->globalStartTime || now > event->globalEndTime || record) {
            continue;
        }
        StartStreakChestEvent(*event);
        return event;
    }
    return nullptr;
}

// Also rejects null, so callers may dereference an event that passed.
bool StreakChestManager::ValidateExperiment(const Ptr<StreakChestEventMessage>& event) {
    return event && EventsService::IsEngineExperimentAdmitted(event->experiment);
}

// Replaces the whole saved record, since the player holds one at a time. Anything that must
// outlive a chest has to be copied from the previous record, as the two lifetime purchase counts
// are.
void StreakChestManager::StartStreakChestEvent(const StreakChestEventMessage& event) {
    const Ptr<UserStateMessage> user = App::User().User();
    const Ptr<UserStreakChestMessage> previous = kSavedStreakChest.Of(user);
    auto record = New<UserStreakChestMessage>();
    record->streakChestEventId = event.id;
    record->startTime = event.globalStartTime;
    record->endTime = event.globalEndTime;
    // A new record starts at one win, so the first reward level is already reached on joining and
    // the strip centres on the second.
    record->streakWins = 1;
    record->startLevel = PlayerLevel();
    // The chest stays on sale for 86'400 seconds, one day, after the streak's window closes.
    record->purchaseEndTime = event.globalEndTime + timeToBuyChest;
    record->lifetimePurchases = previous ? previous->lifetimePurchases : 0;
    record->lifetimePurchasesServer = previous ? previous->lifetimePurchasesServer : 0;
    kSavedStreakChest.Of(user) = record;
    App::User().SaveSoon();
}

// Returns true only when it presented the dialog, which tells the home's popup chain that this
// step showed something.
bool StreakChestManager::ShowStreakChestDialogIfNeeded() {
    const Ptr<StreakChestEventMessage> event = GetActiveStreakChestEvent();
    const Ptr<UserStreakChestMessage> record = event ? StreakChest::UserStreakChest(*event) : nullptr;
    if (!record || !StreakChest::ReadyToRedeem(*record, *event)) {
        return false;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    // The purchase ends one day after the window, so the short interval applies from the moment
    // the window closes. A chest that is ready earlier uses the long one: with 90'000 seconds left
    // it waits 43'200, with 80'000 left it waits 14'400.
    const int64_t interval =
        record->purchaseEndTime - now <= timeToBuyChest ? kLastDayReminderInterval : kReminderInterval;
    // The interval must be exceeded: after exactly 14'400 seconds the short reminder still waits,
    // and one second later it shows.
    if (now - record->purchaseNotifyTime <= interval) {
        return false;
    }
    // The time is stored before the dialog is presented, so the next ask within the interval
    // returns false.
    record->purchaseNotifyTime = static_cast<int>(now);
    App::User().SaveSoon();
    StreakChestDialogView::Present(event, {});
    return true;
}

// The saved record belongs to one event, so asking for any other id gives null rather than that
// record.
Ptr<UserStreakChestMessage> StreakChestManager::UserStreakChest(int streakChestId) const {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && kSavedStreakChest.Of(user) && kSavedStreakChest.Of(user)->streakChestEventId == streakChestId
               ? kSavedStreakChest.Of(user)
               : nullptr;
}

// Reads the saved record directly instead of asking for the active chest. This way a finished
// chest is still reported, and encoding never joins a new one.
std::vector<Ptr<EntryJson>> StreakChestManager::EncodeEntries() const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!StreakChestGates::IsStreakChest() || !user || !kSavedStreakChest.Of(user)) {
        return {};
    }
    const UserStreakChestMessage& record = *kSavedStreakChest.Of(user);
    auto row = New<EntryJson>();
    row->k1 = "streakChest";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(record.streakChestEventId);
    row->v1 = Concat(record.startLevel);
    row->v2 = Concat(record.streakWins);
    row->v3 = Concat(record.streakLosses);
    row->v4 = record.completed ? "1" : "0";
    row->v5 = record.purchased ? "1" : "0";
    row->v6 = Concat(record.startTime);
    // This is the end of the purchase time, a day later than the end of the streak stored in
    // endTime.
    row->v7 = Concat(record.purchaseEndTime);
    row->v8 = AppConfig::VERSION();
    return {row};
}

// Passes null through, so ActiveTabEvent can hand over the active chest without testing it.
Ptr<IEventsTabEvent> StreakChestManager::AsTabEvent(const Ptr<StreakChestEventMessage>& event) {
    return event ? New<StreakChestTabEvent>(event) : nullptr;
}

// Schedule entries with this prefix are turned into chest events and kept in the shared list.
CONTRIBUTE(ScheduledEventKinds, 500, "streak chest",
           {.prefix = "streak_chest", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(StreakChestManager::StreakChestEvents(),
                              EventSchedulerManager::ProcessStreakChestEvent(entry));
            }});
// The debug events tab's made-up streak chest is looked up once it is read, as a running one is.
CONTRIBUTE(EventScheduleResets, 300, "streak chest",
           {.reset = [] { StreakChestManager::StreakChestEvents().clear(); },
            .read =
                [](bool debugEvents) {
                    if (debugEvents) {
                        StreakChestManager::Instance().GetActiveStreakChestEvent();
                    }
                }});
CONTRIBUTE(LevelHooks, 200, "streak chest",
           {.started = &LevelStarted, .won = &LevelWon, .exitedEarly = &LevelExitedEarly});
CONTRIBUTE(AnalyticsRows, 300, "streak chest", {.add = &AddRows});
CONTRIBUTE(EventsTabEvents, 100, "streak chest", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});
CONTRIBUTE(LevelStartStrips, 300, "streak chest", {.show = &ShowStartStrip});
// The order matters: play adds and configures the strip, and animate then looks it up inside the
// dialog's strips.
CONTRIBUTE(LevelWinShows, 400, "streak chest", {.play = &PlayWin, .plays = &ShowsOnWin, .animate = &AnimateWin});

CONTRIBUTE(HomePopups, 560, "streak chest", {.stage = HomePopups::Stage::Low, .show = &RemindOfChest});

CONTRIBUTE(SkippedLevels, 400, "streak chest", {.won = &SkippedLevelWon});

} // namespace velmora
