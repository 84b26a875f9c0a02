/*
 * Fills the rows of the events tab: one each for the running boost streak, chest and streak chest
 * events, and one for upcoming events. The shared Configure stores the tab and event, applies the
 * engine theme and then calls the row's own Configure, which asks that feature's manager for its
 * active event. A row whose event is gone reports an error and destroys itself. Presses close the
 * tab before they open a dialog or start play, so the tab doesn't stay open behind them.
 */
#include "events/tab/EventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerTutorials.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestEvent.h"
#include "events/chest/ChestManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/tab/EventsView.h"
#include "home/HomeDialogs.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string TwoDigitTime(int seconds) {
    return TimeUtils::FormatTwoDigitDHMSString(seconds);
}

/// Under "Coming soon" a bare time would read as the time left, as it does on the running events above it.
std::string TimeToStart(int seconds) {
    return Localize("EVENTS_TAB:STARTS_IN", TwoDigitTime(seconds));
}

// The account's puzzle engine setting chooses between the two themes. Rows without a themed object
// keep their template's look.
void ApplyEngineTheme(const Ref<ThemedObject>& themed, const Ptr<Theme>& newTheme, const Ptr<Theme>& oldTheme) {
    if (themed) {
        ApplyThemeIfNotNull(themed, UserAccount().IsNewPuzzleEngineAndEconomy() ? newTheme : oldTheme);
    }
}

} // namespace

void EventItemView::Configure(const Ref<EventsView>& eventsView, const Ptr<IEventsTabEvent>& eventsTabEvent) {
    _eventsView = eventsView;
    _eventsTabEvent = eventsTabEvent;
    // The theme goes on before the row's own Configure, so a theme the row picks itself, such as a
    // chest stage's, is applied later.
    ApplyEngineTheme(_themedObject, _newPuzzleEngineTheme, _oldPuzzleEngineTheme);
    Configure();
}

void EventItemView::SetupCountdown(int64_t endTime) {
    // The label takes a duration, so the end time is turned into time left by the server's clock,
    // not the device's.
    _timerText->SetupCountdown(endTime - TimeUtils::ServerTimeNow(), Delegate<std::string(int)>(&TwoDigitTime), nullptr,
                               nullptr);
}

void EventItemView::CloseTab() {
    if (_eventsView) {
        _eventsView->Close();
    }
}

// Callers must return right after this, because the row is being destroyed and has no event to
// read.
void EventItemView::RemoveMissing(const char* message) {
    Breadcrumbs::ReportError(message);
    Log::Error(message);
    Destroy(GetGameObject());
}

const char* BoostStreakEventItemView::GetAnimatorTriggerForProgress(int progress) {
    switch (progress) {
    case 1: return kAnimatorTriggerOneStep;
    case 2: return kAnimatorTriggerTwoStep;
    case 3: return kAnimatorTriggerThreeStep;
    // Levels outside 1 to 3, including 0, show no progress.
    default: return kAnimatorTriggerNoProgress;
    }
}

void BoostStreakEventItemView::Configure() {
    _event = BoostStreakManager::Instance().ActiveEvent();
    if (!_event) {
        RemoveMissing("BoostStreakManager.Instance.ActiveEvent is null");
        return;
    }
    SetupCountdown(BoostStreakEvent::EndTime(*_event));
    _animator->SetTrigger(GetAnimatorTriggerForProgress(BoostStreakEvent::Level(*_event)));
}

void BoostStreakEventItemView::OnEnterPressed() {
    CloseTab();
    // The event may have ended since the row was filled, so it is tested again. The tab has closed
    // by then either way.
    if (!_event || !BoostStreakEvent::IsActive(*_event)) {
        return;
    }
    // The first press explains the event and later ones go straight to play. Away from the home
    // screen, AtHome gives null and nothing more happens.
    if (HasCompletedTutorial(Tutorials::BoostStreak)) {
        if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
            dialogs->PlayButtonPressed();
        }
        return;
    }
    // Marked complete before the dialog opens, so the info comes up from this row only once,
    // however it is closed.
    UserTutorials().Complete(Tutorials::BoostStreak);
    BoostStreakManager::Instance().PresentInfoDialog(_event, false, {});
}

void ChestEventItemView::Configure() {
    _event = ChestManager::Instance().ActiveEvent();
    if (!_event) {
        RemoveMissing("ChestManager.Instance.ActiveEvent is null");
        return;
    }
    const std::vector<Ptr<LevelRewardMessage>>& stages = ChestEvent::Rewards(*_event);
    const int stage = ChestEvent::Stage(*_event);
    // Stages count from 1, so a stage equal to the number of rewards is the last valid one. Beyond
    // it there is no goal to show, and the row goes without an error report.
    if (stages.empty() || std::ssize(stages) < stage) {
        Destroy(GetGameObject());
        return;
    }
    // A stage with no theme of its own leaves the look as it was.
    if (stage - 1 < std::ssize(_stageThemes) && _stageThemedObject) {
        ApplyThemeIfNotNull(_stageThemedObject, _stageThemes[stage - 1]);
    }
    // Goals are running totals, so progress is counted from the previous stage's goal. With goals
    // 5 and 12, stage 2 and level 8, the text is "3 / 7" and the bar stands at 3/7. The first
    // stage counts from 0.
    const int previous = stage >= 2 ? stages[stage - 2]->level : 0;
    const int target = stages[stage - 1]->level;
    const int count = ChestEvent::Level(*_event) - previous;
    // Two stages of one goal leave nothing to count towards; the bar then stands full.
    const int span = target - previous;
    _progressText->SetText(Format("{0} / {1}", count, span));
    _progressSlider->SetValue(span > 0 ? static_cast<float>(count) / static_cast<float>(span) : 1.0f);
    SetupCountdown(ChestEvent::EndTime(*_event));
}

void ChestEventItemView::OnEnterPressed() {
    CloseTab();
    // An event that ran out while the tab was open closes the tab but opens no dialog.
    if (_event && ChestEvent::IsActive(*_event)) {
        ChestManager::Instance().PresentInfoDialog(_event, false, {});
    }
}

void StreakChestEventItemView::Configure() {
    const Ptr<StreakChestEventMessage> event = StreakChestManager::Instance().GetActiveStreakChestEvent();
    if (!event) {
        RemoveMissing("StreakChestManager.Instance.GetActiveStreakChestEvent() is null");
        return;
    }
    const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*event);
    // With no user record the row stays, with its template's texts and no countdown set here.
    if (!record) {
        return;
    }
    _badge->SetActive(StreakChest::ReadyToRedeem(*record, *event));
    _progressText->SetText(Format("{0}/{1}", record->streakWins, StreakChest::MaxRewardLevel(*event)));
    // This is the event's own end. The purchase countdown further down uses the end time in the
    // user's record, which can differ.
    SetupCountdown(event->globalEndTime);
    const StreakChestTransitionState state = StreakChest::TransitionState(*record, *event);
    switch (state) {
    case StreakChestTransitionState::None:
    // A first win still to be added shows the same empty chest as no wins at all.
    case StreakChestTransitionState::FirstAdd: _animator->SetTrigger(kAnimatorTriggerActiveEmpty); break;
    case StreakChestTransitionState::InProgress: _animator->SetTrigger(kAnimatorTriggerActiveProgress); break;
    case StreakChestTransitionState::CanPurchase:
        // Purchase is the one state that sets two triggers.
        _animator->SetTrigger(kAnimatorTriggerPurchase);
        _animator->SetTrigger(kAnimatorTriggerAnimPurchase);
        break;
    }
    // Set up in every state, even those where the label's holder is hidden just below.
    _purchaseTimerText->SetupCountdown(record->purchaseEndTime - TimeUtils::ServerTimeNow(),
                                       Delegate<std::string(int)>(&TwoDigitTime), nullptr, nullptr);
    // The time left to open the chest with gems means something once it can be opened: before, it counts down past
    // the event's own end, beside the event's countdown.
    if (const Transform* buy = _purchaseTimerText->GetTransform()->Parent().Get()) {
        buy->GetGameObject()->SetActive(state == StreakChestTransitionState::CanPurchase);
    }
}

void StreakChestEventItemView::OnEnterPressed() {
    // Tested before CloseTab, so with the feature off a press leaves the tab open.
    if (!StreakChestGates::IsStreakChest()) {
        return;
    }
    CloseTab();
    // Asked for again rather than kept from Configure, so a press after the event has ended opens
    // nothing.
    const Ptr<StreakChestEventMessage> event = StreakChestManager::Instance().GetActiveStreakChestEvent();
    if (!event) {
        return;
    }
    if (HasCompletedTutorial(Tutorials::StreakChestInfo)) {
        StreakChestDialogView::Present(event, {});
        return;
    }
    // The first time, the info view comes before the chest dialog. The tutorial is completed only
    // in the callback, so if that never runs the info is shown again at the next press.
    StreakChestInfoView::Present(event, [event] {
        UserTutorials().Complete(Tutorials::StreakChestInfo);
        StreakChestDialogView::Present(event, {});
    });
}

void EventUpcomingItemView::Configure(int64_t startTime, const Ptr<IEventsTabEvent>& eventsTabEvent) {
    _eventsTabEvent = eventsTabEvent;
    const int64_t remaining = startTime - TimeUtils::ServerTimeNow();
    // A start time already reached would give a countdown of zero or less, so a fixed text stands
    // in for it.
    if (remaining < 1) {
        _timerText->SetStaticText(Localize("EVENT_ITEM_UPCOMING:STARTING_SOON"));
    } else {
        _timerText->SetupCountdown(remaining, Delegate<std::string(int)>(&TimeToStart), nullptr, nullptr);
    }
    // A row without an event falls back to the engine look. The Template look applies no theme at
    // all.
    switch (eventsTabEvent ? eventsTabEvent->GetUpcomingLook() : UpcomingLook::Engine) {
    case UpcomingLook::Template: break;
    case UpcomingLook::Engine: ApplyEngineTheme(themedObject, newPuzzleEngineTheme, oldPuzzleEngineTheme); break;
    case UpcomingLook::Drops: ApplyThemeIfNotNull(themedObject, diyEventTheme); break;
    case UpcomingLook::Color: ApplyThemeIfNotNull(themedObject, colorEventTheme); break;
    }
    // The look and the timer are set by now. Without an event, title, body and picture stay as the
    // template has them.
    if (!eventsTabEvent) {
        return;
    }
    // An empty title, body or picture means the event has none of its own, and the template's is
    // kept.
    if (const std::string title = eventsTabEvent->UpcomingTitle(); !title.empty()) {
        SetTextIfNotNull(_titleText, title);
    }
    if (const std::string body = eventsTabEvent->UpcomingBody(); !body.empty()) {
        SetTextIfNotNull(_bodyText, body);
    }
    if (const std::string picture = eventsTabEvent->UpcomingPicture(); !picture.empty() && _picture) {
        LoadSprite(_picture, picture);
    }
}

// The press handler is described here once, and the three running rows below list only their own
// fields.
DESCRIBE(EventItemView) {
    FIELD(_timerText);
    OPTIONAL_FIELD(_bodyText);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_newPuzzleEngineTheme);
    OPTIONAL_FIELD(_oldPuzzleEngineTheme);
    HANDLER(OnEnterPressed);
}

DESCRIBE(BoostStreakEventItemView) {
    FIELD(_animator);
}

// The stage's themed object and themes are optional because Configure tests both before use. The
// progress text and slider are used untested.
DESCRIBE(ChestEventItemView) {
    OPTIONAL_FIELD(_stageThemedObject);
    OPTIONAL_FIELD(_stageThemes);
    FIELD(_progressText);
    FIELD(_progressSlider);
}

DESCRIBE(StreakChestEventItemView) {
    FIELD(_animator);
    FIELD(_badge);
    FIELD(_purchaseTimerText);
    FIELD(_progressText);
}

// Only the timer is required, since Configure sets it in every case. The title, body, picture and
// themes go through calls or tests that allow for their absence.
DESCRIBE(EventUpcomingItemView) {
    FIELD(_timerText);
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_bodyText);
    OPTIONAL_FIELD(_picture);
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(colorEventTheme);
    OPTIONAL_FIELD(diyEventTheme);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
}

} // namespace velmora
