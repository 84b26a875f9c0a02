/*
 * Shows the streak chest on the home's rail as either a win count or a purchase countdown. Refresh
 * reads the active event and the player's record again, hides the button when either is missing,
 * and otherwise animates a visible icon or sends a hidden one through Setup. The wins last
 * animated and the pause flag live outside the component, so a replacement icon carries on from
 * them. The entry at the end registers the icon with HUDIcons and lets the HUD pause and resume
 * its animations.
 */
#include "events/streakchest/StreakChestButton.h"

#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/tab/EventsView.h"
#include "home/HomeHUDControl.h"
#include "hud/HUDIcons.h"
#include "messages/events/StreakChestMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// Set by Awake and cleared by OnDestroy; the tutorial code reaches the icon through it.
Global<Ref<StreakChestButton>> current;

/// Shared by every instance of the icon: the wins that it last animated, so that a new icon does not play them again,
/// and whether its animations wait for the HUD to show again.
struct SharedAnimation {
    // A record at 3 wins against the starting 0 counts as a change once; after that both are 3 and
    // the change does not play again.
    int wins = 0;
    bool paused = false;
};
Global<SharedAnimation> shared;

// The resting look that Setup applies. None and FirstAdd both take the empty look; the step out of
// it is played by ChangeTrigger's animation.
const char* StateTrigger(StreakChestTransitionState state) {
    switch (state) {
    case StreakChestTransitionState::InProgress: return "State_Active_InProgress";
    case StreakChestTransitionState::CanPurchase: return "State_Purchase";
    default: return "State_Active_Empty";
    }
}

// The one-off animation for a changed win count. None has no animation and gives null, which the
// caller must test.
const char* ChangeTrigger(StreakChestTransitionState state) {
    switch (state) {
    case StreakChestTransitionState::FirstAdd: return "Anim_FirstAdd";
    case StreakChestTransitionState::InProgress: return "Anim_InProgress";
    case StreakChestTransitionState::CanPurchase: return "Anim_ReachPurchase";
    default: return nullptr;
    }
}

// A record implies an event, so callers that have tested the record may dereference the event
// without a second test.
Ptr<UserStreakChestMessage> RecordOf(const Ptr<StreakChestEventMessage>& event) {
    return event ? StreakChest::UserStreakChest(*event) : nullptr;
}

} // namespace

Ref<StreakChestButton> StreakChestButton::Current() {
    return *current;
}

void StreakChestButton::PauseAnimation() {
    shared->paused = true;
}

void StreakChestButton::ResumeAnimation() {
    shared->paused = false;
}

void StreakChestButton::Awake() {
    *current = this;
}

void StreakChestButton::OnDestroy() {
    // A new icon may wake before the old one is destroyed; the comparison keeps the old one from
    // clearing the new one's registration.
    if (*current == Ref<StreakChestButton>(this)) {
        *current = nullptr;
    }
}

void StreakChestButton::Start() {
    SetActiveIfNotNull(_buttonObject, false);
    Setup();
}

// Until Setup has run once, the first setup is left to Start or Refresh. Later enables run it
// again, which also restarts a countdown that OnDisable marked as stopped.
void StreakChestButton::OnEnable() {
    if (_initialized) {
        Setup();
    }
}

void StreakChestButton::OnDisable() {
    // The timer stops with the object; it starts again when the icon next shows.
    _saleTimerRunning = false;
}

// Reads the cached event, so the answer is as fresh as the last Refresh or Setup.
// HasSomethingToCollect is const and looks the event up itself instead.
bool StreakChestButton::CanShow() const {
    return _streakChestEvent && !EventsView::CanShow();
}

bool StreakChestButton::Refresh(bool shouldShow) {
    _streakChestEvent =
        StreakChestGates::IsStreakChest() ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr;
    const Ptr<UserStreakChestMessage> record = RecordOf(_streakChestEvent);
    if (!shouldShow || !record || !CanShow()) {
        SetActiveIfNotNull(_buttonObject, false);
        return false;
    }
    // The Setup path leaves the shared wins alone. With 2 shared and 3 recorded, an unpaused icon
    // first appears showing 3, and the next Refresh finds the difference and plays the animation.
    if (_buttonObject && _buttonObject->ActiveSelf() && _initialized) {
        AnimateIfNecessary();
    } else {
        Setup();
        UpdateWinsAmount();
    }
    const bool ready = StreakChest::ReadyToRedeem(*record, *_streakChestEvent);
    // Setup starts the countdown only when there is an animator; this call covers an icon without
    // one. StartSaleTimer ignores a second call while the countdown is marked as running.
    if (ready) {
        StartSaleTimer();
    }
    SetActiveIfNotNull(_saleTimerContainer, ready);
    SetActiveIfNotNull(_progressContainer, !ready);
    ShowParticles();
    if (_FTUESpotlight && _FTUESpotlight->ActiveSelf()) {
        // The HUD takes its buttons away whenever it hides; this one stays for the tutorial that points at it.
        EnableButtons();
    }
    return true;
}

bool StreakChestButton::HasSomethingToCollect() const {
    const Ptr<StreakChestEventMessage> event =
        StreakChestGates::IsStreakChest() ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr;
    const Ptr<UserStreakChestMessage> record = RecordOf(event);
    return record && !EventsView::CanShow() && StreakChest::ReadyToRedeem(*record, *event);
}

void StreakChestButton::EnableButtons() {
    SetButtonsEnabled(GetGameObject(), true);
}

void StreakChestButton::Setup() {
    _streakChestEvent =
        StreakChestGates::IsStreakChest() ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr;
    const Ptr<UserStreakChestMessage> record = RecordOf(_streakChestEvent);
    // Set before the early return, so that an icon hidden for lack of an event or record is still
    // set up again by the next OnEnable.
    _initialized = true;
    if (!record || !CanShow()) {
        SetActiveIfNotNull(_buttonObject, false);
        return;
    }
    SetActiveIfNotNull(_buttonObject, true);
    if (_animator) {
        const bool ready = StreakChest::ReadyToRedeem(*record, *_streakChestEvent);
        if (ready) {
            StartSaleTimer();
        } else {
            // A paused icon with 2 shared wins and 3 recorded ones keeps showing 2, leaving the
            // step to 3 for the animation. A record at 0 is shown as it is, so an earlier streak's
            // count is not held over.
            ShowProgress(shared->paused && record->streakWins > 0 ? shared->wins : record->streakWins);
        }
        _animator->SetTrigger(StateTrigger(StreakChest::TransitionState(*record, *_streakChestEvent)));
    }
    ShowParticles();
}

void StreakChestButton::ShowProgress(int wins) {
    if (_streakChestEvent) {
        SetTextIfNotNull(_progress, Format("{0}/{1}", wins, StreakChest::MaxRewardLevel(*_streakChestEvent)));
    }
}

void StreakChestButton::ShowParticles() {
    SetActiveIfNotNull(_particleEffects, !ViewPresentationManager::Instance().IsPresenting());
}

void StreakChestButton::UpdateWinsAmount() {
    // While the HUD is away the icon holds the wins that it last animated, which it counts on from when it is back.
    if (const Ptr<UserStreakChestMessage> record = RecordOf(_streakChestEvent)) {
        ShowProgress(shared->paused && record->streakWins > 0 ? shared->wins : record->streakWins);
    }
}

void StreakChestButton::AnimateIfNecessary() {
    const Ptr<UserStreakChestMessage> record = RecordOf(_streakChestEvent);
    // Leaving before the shared wins are touched keeps a win made during a pause pending, so it is
    // animated by the first Refresh after the resume.
    if (shared->paused || !record || !_animator || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    const StreakChestTransitionState state = StreakChest::TransitionState(*record, *_streakChestEvent);
    // With no new win, a chest that can be bought repeats its purchase animation on each such
    // refresh; the other states stay still.
    if (record->streakWins == shared->wins) {
        if (state == StreakChestTransitionState::CanPurchase) {
            _animator->SetTrigger("Anim_Purchase");
        }
        return;
    }
    // Stored before the trigger so that the next Refresh sees no difference. A fall in the count
    // is a change too: from 3 to 0 the text is rewritten, and a state without a trigger plays
    // nothing.
    shared->wins = record->streakWins;
    UpdateWinsAmount();
    if (const char* trigger = ChangeTrigger(state)) {
        _animator->SetTrigger(trigger);
    }
}

// Setup and Refresh can both ask for the countdown in one pass; the flag keeps it to one routine.
// On an inactive object the flag stays unset, so a later call can still start it.
void StreakChestButton::StartSaleTimer() {
    if (_saleTimerRunning || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    _saleTimerRunning = true;
    StartCoroutine(SaleTimer());
}

Routine StreakChestButton::SaleTimer() {
    while (true) {
        const Ptr<UserStreakChestMessage> record = RecordOf(_streakChestEvent);
        // A missing record is treated like a closed window. With an end time of 1000, the time 990
        // shows 10 left, 1000 still shows 0, and 1001 gives -1, which hides the button and ends
        // the routine.
        const int64_t left = record ? record->purchaseEndTime - TimeUtils::ServerTimeNow() : -1;
        if (left < 0) {
            SetActiveIfNotNull(_buttonObject, false);
            co_return;
        }
        SetTextIfNotNull(_saleTimer, TimeUtils::FormatTwoDigitDHMSString(left));
        co_yield WaitForSeconds(1);
    }
}

void StreakChestButton::OnButtonPressed() {
    if (!StreakChestGates::IsStreakChest()) {
        return;
    }
    // The tutorial is finished before the dialog opens. Away from home there is no HUD control, so
    // that step is skipped and the dialog is still presented.
    if (!HasCompletedTutorial(Tutorials::StreakChestButton)) {
        if (HomeHUDControl* hudControl = HomeHUDControl::AtHome()) {
            hudControl->CompleteStreakChestTutorial(_streakChestEvent);
        }
    }
    StreakChestDialogView::Present(StreakChestManager::Instance().GetActiveStreakChestEvent(), {});
}

// Each optional field is used behind a null check above, so a template may leave it out.
DESCRIBE(StreakChestButton) {
    FIELD(_buttonObject);
    OPTIONAL_FIELD(_particleEffects);
    OPTIONAL_FIELD(_animator);
    FIELD(_progress);
    OPTIONAL_FIELD(_progressContainer);
    FIELD(_saleTimer);
    OPTIONAL_FIELD(_saleTimerContainer);
    FIELD(_FTUESpotlight);
    HANDLER(OnButtonPressed);
}

CONTRIBUTE(HUDIcons, 1200, "streak chest",
           {.templatePath = StreakChestButton::kTemplatePath,
            .rightRail = true,
            .pause =
                [] {
                    if (StreakChestGates::IsStreakChest() && StreakChestButton::Current()) {
                        StreakChestButton::PauseAnimation();
                    }
                },
            .resume =
                [] {
                    if (StreakChestGates::IsStreakChest() && StreakChestButton::Current()) {
                        StreakChestButton::ResumeAnimation();
                    }
                }});

} // namespace velmora
