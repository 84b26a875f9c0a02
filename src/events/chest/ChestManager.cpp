/*
 * Keeps the player on one scheduled chest at a time, counts level wins into a saved record and
 * pays a stage when the count meets its goal. The registrations at the end tie it to the level
 * hooks, popups, events tab, and start and win dialogs. They share two pieces of state: the
 * scheduled list, which can be emptied and refilled, and the player's record. Order matters within
 * a level: the start copies the count to lastLevel, the win raises the count, and the win dialog
 * then compares the two to decide what to show.
 */
#include "events/chest/ChestManager.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "events/chest/ChestEvent.h"
#include "events/chest/ChestGates.h"
#include "events/chest/ChestInfoView.h"
#include "events/chest/ChestProgressView.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/SkippedLevels.h"
#include "messages/backend/EntryJson.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// A chest that ends within the hour is not worth starting.
constexpr int64_t kMinSecondsLeft = 3600;

Global<ChestManager> instance;
// Filled and cleared by the registrations at the end. The loops over it test each entry for null
// before use.
Global<std::vector<Ptr<ChestEventMessage>>> scheduled;

// Levels numbered below 1 do not count, and neither does a win while no chest is being followed.
bool Counts(const LevelResult& result) {
    return result.puzzle->level >= 1 && ChestGates::IsChestEvent() && ChestManager::Instance().ActiveEvent();
}

/// The win screen counts up from the wins that the chest had when the level began.
void LevelStarted(const LevelResult& result) {
    if (!Counts(result)) {
        return;
    }
    const Ptr<ChestEventMessage> event = ChestManager::Instance().ActiveEvent();
    if (const Ptr<UserChestEventMessage> record = ChestEvent::UserEvent(*event)) {
        // With 4 wins so far, the start sets lastLevel to 4 and a win makes level 5, so Counted
        // sees 5 > 4. Without a win both stay 4 and the win dialog gets no strip.
        record->lastLevel = record->level;
    }
}

void LevelWon(const LevelResult& result) {
    if (Counts(result)) {
        ChestManager::Instance().AdvanceLevel();
    }
}

/// Starts the chest that is due when the player passes through the events' popups, and introduces it.
bool StartDueChest(const Action<>& completionHandler, bool portrait) {
    if (portrait || !ChestGates::IsChestEvent()) {
        return false;
    }
    // The record is stored here, before the dialog opens, so the chest is followed however the
    // dialog is left.
    const Ptr<ChestEventMessage> event = ChestManager::Instance().StartNextEvent();
    if (!event) {
        return false;
    }
    ChestManager::Instance().PresentInfoDialog(event, false, completionHandler);
    return true;
}

/// The chest in the events tab.
class ChestTabEvent : public IEventsTabEvent {
public:
    explicit ChestTabEvent(Ptr<ChestEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return ChestEvent::StartTime(*_event); }
    bool IsActive() const override { return ChestEvent::IsActive(*_event); }
    std::string TemplatePath() const override { return "events/chest/ChestEventItemView"; }
    std::string UpcomingTemplatePath() const override { return "events/chest/ChestEventUpcomingItemView"; }
    int BadgeCount() const override { return 0; }
    EventTabEventType EventTabType() const override { return EventTabEventType::Chest; }

private:
    Ptr<ChestEventMessage> _event;
};

Ptr<IEventsTabEvent> ActiveTabEvent() {
    Ptr<ChestEventMessage> event = ChestManager::Instance().ActiveEvent();
    return event ? New<ChestTabEvent>(std::move(event)) : nullptr;
}

// Returns one group, which is empty when the gate is off. The filter is the experiment alone, so a
// chest that is already running is listed as well.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<Ptr<IEventsTabEvent>> group;
    if (ChestGates::IsChestEvent()) {
        for (const Ptr<ChestEventMessage>& event : ChestManager::ChestEvents()) {
            if (event && ChestManager::ValidateExperiment(event)) {
                group.push_back(New<ChestTabEvent>(event));
            }
        }
    }
    return {group};
}

// The info dialogs and the gift pictures come in one-stage and three-stage forms only, so
// ActiveEvent turns away other counts.
bool HasOneOrThreeStages(ChestEventMessage& event) {
    const int stages = ChestEvent::StageCount(event);
    return stages == 1 || stages == 3;
}

// PlayWin and AnimateWin share no pointer to the strip; this name is how the second finds what the
// first added.
constexpr const char* kStripName = "ChestProgressView";

/// The strip of a running chest whose stages are not all reached; on the win dialog, as the level found it.
Ref<ChestProgressView> AddStrip(const Ref<GameObject>& strips, const Ptr<ChestEventMessage>& event, bool fromLevelWin) {
    const Ptr<UserChestEventMessage> record = ChestEvent::UserEvent(*event);
    const int count = !record ? 0 : fromLevelWin ? record->lastLevel : record->level;
    // On the win dialog the older count decides. With a last goal of 50, the win from 49 to 50 is
    // judged by 49, so the strip still appears and can show the chest being completed.
    if (ChestEvent::StageForLevel(*event, count) > ChestEvent::StageCount(*event)) {
        return nullptr;
    }
    const Ref<GameObject> strip = PrefabLoader::InstantiateOnObject(strips, ChestProgressView::kTemplate);
    if (!strip) {
        return nullptr;
    }
    strip->SetName(kStripName);
    const Ref<ChestProgressView> view = strip->GetComponent<ChestProgressView>();
    // The win dialog passes an empty action, which makes Configure hide the info button.
    const Action<Ptr<ChestEventMessage>> info =
        fromLevelWin ? Action<Ptr<ChestEventMessage>>() : [](Ptr<ChestEventMessage> shown) {
            ChestManager::Instance().PresentInfoDialog(shown, true, {});
        };
    // Neither dialog has a picture of its own to hide with the strip, hence the null container.
    view->Configure(event, nullptr, fromLevelWin, info);
    return view;
}

void ShowStartStrip(const PuzzleMessage& puzzle, const Ref<GameObject>& strips) {
    if (const Ptr<ChestEventMessage> event = puzzle.level >= 1 ? ChestManager::Instance().ActiveEvent() : nullptr) {
        AddStrip(strips, event, false);
    }
}

/// The win dialog shows the strip only after a win that the chest counted.
bool Counted(const LevelResult& level) {
    const Ptr<ChestEventMessage> event = Counts(level) ? ChestManager::Instance().ActiveEvent() : nullptr;
    const Ptr<UserChestEventMessage> record = event ? ChestEvent::UserEvent(*event) : nullptr;
    return record && record->level > record->lastLevel;
}

void PlayWin(const LevelResult& level, Animator&, const Ref<GameObject>& dialog) {
    // A dialog without an object of this name gets no strip, and AnimateWin then finds nothing to
    // play.
    const Ref<GameObject> strips = Counted(level) ? FindRecursively(dialog, "EventStrips") : nullptr;
    if (strips) {
        AddStrip(strips, ChestManager::Instance().ActiveEvent(), true);
    }
}

void AnimateWin(const LevelResult&, const Ref<GameObject>& strips) {
    if (const Ref<GameObject> strip = FindRecursively(strips, kStripName)) {
        strip->GetComponent<ChestProgressView>()->AnimateProgress();
    }
}

/// A win that reaches a stage opens its gift, whose rewards the win has paid already.
void ShowStageGift(const LevelResult& level, const Action<>& then) {
    const Ptr<ChestEventMessage> event = Counted(level) ? ChestManager::Instance().ActiveEvent() : nullptr;
    const Ptr<UserChestEventMessage> record = event ? ChestEvent::UserEvent(*event) : nullptr;
    // Without a counted win the list stays empty. The search below then never calls its lambda,
    // which reads the record without a null check.
    const std::vector<Ptr<LevelRewardMessage>> stages =
        event ? ChestEvent::Rewards(*event) : std::vector<Ptr<LevelRewardMessage>>();
    const auto reached = std::ranges::find_if(stages, [&](const auto& stage) { return stage->level == record->level; });
    if (reached == stages.end()) {
        // The continuation must run when there is no gift too, or whatever waits on this step
        // would never go on.
        then.InvokeIfSet();
        return;
    }
    const int stage = static_cast<int>(reached - stages.begin());
    // Relies on the three chest box types having consecutive values. Stage index 0 gives Chest1, 1
    // the next value and 2 the one after; the cap keeps a later index within the three.
    const auto box = static_cast<EventRewardBoxType>(static_cast<int>(EventRewardBoxType::Chest1) + std::min(stage, 2));
    auto items = New<RewardList>();
    for (const Ptr<RewardItemMessage>& item : (*reached)->items) {
        // The dialog gets copies, so nothing done to its list can alter the rewards held by the
        // schedule.
        items->push_back(item->DeepClone<RewardItemMessage>());
    }
    EventRewardView::PresentGiftDialog(box, items, then);
}

// Raises the count without touching lastLevel; the next counted level start brings the two level
// again.
void SkippedLevelWon(int) {
    if (ChestGates::IsChestEvent()) {
        ChestManager::Instance().AdvanceLevel();
    }
}

} // namespace

ChestManager& ChestManager::Instance() {
    return *instance;
}

std::vector<Ptr<ChestEventMessage>>& ChestManager::ChestEvents() {
    return *scheduled;
}

// Returns null for an id that the schedule does not hold, which is also the case for a saved chest
// after the list is cleared.
Ptr<ChestEventMessage> ChestManager::GetEvent(int id) const {
    for (const Ptr<ChestEventMessage>& event : ChestEvents()) {
        if (event && event->id == id) {
            return event;
        }
    }
    return nullptr;
}

// A saved record alone is not enough: its chest must still be in the schedule, be running and have
// a supported number of stages. While the schedule is empty this returns null, but the record is
// left untouched, so following resumes once the chest is listed again.
Ptr<ChestEventMessage> ChestManager::ActiveEvent() const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!ChestGates::IsChestEvent() || !user || !kSavedChest.Of(user)) {
        return nullptr;
    }
    const Ptr<ChestEventMessage> event = GetEvent(kSavedChest.Of(user)->id);
    return event && ChestEvent::IsActive(*event) && HasOneOrThreeStages(*event) ? event : nullptr;
}

Ptr<ChestEventMessage> ChestManager::StartNextEvent() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!ChestGates::IsChestEvent() || ActiveEvent() || PlayerLevel() < MinLevel || !user) {
        return nullptr;
    }
    // Stays null when there is no record or its chest has left the schedule; the start date test
    // below then does not apply.
    const Ptr<ChestEventMessage> last = kSavedChest.Of(user) ? GetEvent(kSavedChest.Of(user)->id) : nullptr;
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<ChestEventMessage>& event : ChestEvents()) {
        // A chest with exactly 3600 seconds left is accepted and one with 3599 is skipped. The
        // comparison of start dates uses <=, so it also stops the chest that was just followed
        // from starting a second time.
        if (!event || !ChestEvent::IsActive(*event) || ChestEvent::EndTime(*event) < now + kMinSecondsLeft ||
            (last && event->localStartDate <= last->localStartDate) || !ValidateExperiment(event)) {
            continue;
        }
        // A new record replaces the previous chest's, so wins counted there do not carry over.
        auto record = New<UserChestEventMessage>();
        record->id = event->id;
        record->startTime = static_cast<int>(ChestEvent::StartTime(*event));
        record->endTime = static_cast<int>(ChestEvent::EndTime(*event));
        // Kept so that AddRows can report the player's level at the start beside the wins.
        record->startLevel = PlayerLevel();
        kSavedChest.Of(user) = record;
        App::User().SaveSoon();
        return event;
    }
    return nullptr;
}

void ChestManager::PresentInfoDialog(const Ptr<ChestEventMessage>& event, bool fromLevelStart,
                                     const Action<>& completionHandler) const {
    // With no event the completion handler is not run, so a caller that depends on it must pass an
    // event.
    if (!event) {
        return;
    }
    if (ChestEvent::StageCount(*event) == 1) {
        ChestInfoOneStageView::Present(event, fromLevelStart, completionHandler);
    } else {
        ChestInfoView::Present(event, fromLevelStart, completionHandler);
    }
}

bool ChestManager::ValidateExperiment(const Ptr<ChestEventMessage>& event) {
    return event && EventsService::IsEngineExperimentAdmitted(event->experiment);
}

void ChestManager::AdvanceLevel() {
    const Ptr<ChestEventMessage> event = ActiveEvent();
    const Ptr<UserChestEventMessage> record = event ? ChestEvent::UserEvent(*event) : nullptr;
    if (!ChestGates::IsChestEvent() || !record) {
        return;
    }
    // The count rises by one each time, so it equals a given goal just once, and that is what
    // makes a stage pay once.
    ++record->level;
    const std::vector<Ptr<LevelRewardMessage>>& stages = ChestEvent::Rewards(*event);
    // Searches from the last stage down and stops at the first match, so one win pays at most one
    // stage. With goals 10, 20 and 50, reaching 20 matches i = 1 and pays under the name Chest2.
    // The test decrements before the body runs, which keeps the unsigned index from wrapping and
    // skips an empty list.
    for (size_t i = stages.size(); i-- > 0;) {
        if (stages[i]->level == record->level) {
            AwardUser(stages[i]->items, Concat("Chest", i + 1), true);
            break;
        }
    }
    // Needed on every counted win, since the count has changed even when no stage was paid.
    App::User().SaveSoon();
}

namespace {

// The row of the chest the player follows, among the snapshot's rows for the backend's tables.
void AddRows(std::vector<Ptr<EntryJson>>& rows) {
    const Ptr<ChestEventMessage> event = ChestManager::Instance().ActiveEvent();
    const Ptr<UserStateMessage> user = App::User().User();
    if (!event || !user || !kSavedChest.Of(user)) {
        return;
    }
    // The keys identify the player and the chest; the values are the wins so far, the player's
    // level at the start and the app version.
    auto row = New<EntryJson>();
    row->k1 = "chest";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(event->id);
    row->v1 = Concat(kSavedChest.Of(user)->level);
    row->v2 = Concat(kSavedChest.Of(user)->startLevel);
    row->v3 = AppConfig::VERSION();
    rows.push_back(std::move(row));
}

} // namespace

CONTRIBUTE(ScheduledEventKinds, 100, "chest", {.prefix = "chest", .scheduled = [](const EventSchedulerMessage& entry) {
                                                   KeepScheduled(ChestManager::ChestEvents(),
                                                                 EventSchedulerManager::ProcessChestEvent(entry));
                                               }});
// Clears the schedule only. The player's record survives, and ActiveEvent finds its chest again
// after the refill.
CONTRIBUTE(EventScheduleResets, 200, "chest", {.reset = [] { ChestManager::ChestEvents().clear(); }});
CONTRIBUTE(LevelHooks, 500, "chest", {.started = &LevelStarted, .won = &LevelWon});
CONTRIBUTE(EventPopups, 100, "chest", {.showHighPriority = &StartDueChest});
CONTRIBUTE(EventsTabEvents, 500, "chest", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});
CONTRIBUTE(LevelStartStrips, 100, "chest", {.show = &ShowStartStrip});
CONTRIBUTE(LevelWinShows, 200, "chest", {.play = &PlayWin, .plays = &Counted, .animate = &AnimateWin});
CONTRIBUTE(LevelWinSteps, 200, "chest", {.show = &ShowStageGift, .rewards = true});

CONTRIBUTE(AnalyticsRows, 50, "chest", {.add = &AddRows});

CONTRIBUTE(SkippedLevels, 200, "chest", {.won = &SkippedLevelWon});

} // namespace velmora
