/*
 * Drives two dialogs: the popup for a live or finished event and the warning that time is running
 * out. The popup chooses its container by whether the event is active and, while it is, updates a
 * timer that closes the dialog at zero. Its buttons lead to the info view or the tutorial overlay
 * depending on completed tutorials, and pass the spotlight state on to the HUD's button. The
 * warning chooses one of three layouts by multiplier and final day, and closes itself when its
 * countdown ends.
 */
#include "sweepstakes/views/SweepstakesEventDialogs.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "home/HomeDialogs.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesButton.h"
#include "sweepstakes/views/SweepstakesView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool Done(Tutorials tutorial) {
    return HasCompletedTutorial(tutorial);
}

bool IsShown(const Ref<GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

// Sets the flag before Refresh, because Refresh is what applies it to the button's spotlight
// object. Without a button on the HUD nothing happens.
void SetSpotlightOnly(bool shown) {
    if (const Ref<SweepstakesButton> button = SweepstakesButton::Current()) {
        button->SpotlightOnlyFTUEShown = shown;
        button->Refresh(true);
    }
}

} // namespace

// The last callback records eventLiveShown, without which SweepstakesButton::Refresh keeps the
// button hidden.
void SweepstakesPopupView::Present() {
    BasicDialogViewController<SweepstakesPopupView>::Present(
        kDialogPath, [](Ref<SweepstakesPopupView> view) { view->Configure(); },
        [](Ref<SweepstakesPopupView>) { SweepstakesManager::SetShown(&UserSweepstakesMessage::eventLiveShown, true); });
}

void SweepstakesPopupView::Configure() {
    const bool active = SweepstakesManager::Instance().IsActive();
    SetActiveIfNotNull(_eventLiveContainer, active);
    SetActiveIfNotNull(_eventOverContainer, !active);
    // During a live event the info button waits for the introduction, since Enter leads a new
    // player to that same view.
    SetActiveIfNotNull(_infoButtonContainer, !active || Done(Tutorials::SweepstakesV2FTUE));
    // Enter leads into the tutorial; a player who does not want to join can still say no, and the HUD's button leads
    // in later.
    SetActiveIfNotNull(_closeButtonContainer, active);
    // A finished event has no timer to run; starting UpdateTimer here would hide the popup as soon
    // as it found no time left.
    if (!active) {
        if (_ticketListHelper) {
            _ticketListHelper->Fill();
        }
        return;
    }
    StartCoroutine(UpdateTimer());
}

Routine SweepstakesPopupView::UpdateTimer() {
    // Any way of closing sets _hiding, which ends the loop at its next pass.
    while (!_hiding) {
        const int left = SweepstakesManager::Instance().TimeRemaining();
        SetTextIfNotNull(_timerText, TimeUtils::FormatTwoDigitDHMSString(std::max(0, left)));
        if (left < 1) {
            Hide();
            co_return;
        }
        co_yield WaitForSeconds(kTimerInterval);
    }
}

void SweepstakesPopupView::Hide() {
    // The timer and the buttons can both ask to hide; the exchange lets the first call alone start
    // the fade.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesPopupView::ShowOverlayForPlay() {
    DialogUnderlay::HideImmediately();
    if (const Ref<SweepstakesFTUEView> overlay = SweepstakesFTUEView::Show()) {
        // Set after Show, whose OnEnable clears the flag when no reminder is due.
        overlay->ShowLevelStartController = true;
        overlay->GetGameObject()->SetActive(true);
    }
    SetSpotlightOnly(true);
}

void SweepstakesPopupView::EnterTapped() {
    // Read before Hide, because the answer depends on the container still being active in the
    // hierarchy.
    const bool live = IsShown(_eventLiveContainer);
    Hide();
    // A new player sees the info view first, and the overlay opens from its callback. The
    // spotlight flag is false here, unlike on the paths for players who know the event.
    if (!Done(Tutorials::SweepstakesV2FTUE)) {
        DialogUnderlay::HideImmediately();
        SweepstakesView::PresentInfo([] {
            SweepstakesFTUEView::Show();
            SetSpotlightOnly(false);
        });
        return;
    }
    if (live && Done(Tutorials::SweepstakesV2Timer)) {
        ShowOverlayForPlay();
    }
}

void SweepstakesPopupView::OnCloseTapped() {
    const bool live = IsShown(_eventLiveContainer);
    Hide();
    // Differs from Enter in leaving ShowLevelStartController alone: this path does not ask the
    // reminder's button to open the level start.
    if (live && Done(Tutorials::SweepstakesV2Timer)) {
        DialogUnderlay::HideImmediately();
        SweepstakesFTUEView::Show();
        SetSpotlightOnly(true);
    }
}

void SweepstakesPopupView::OnInfoTapped() {
    SweepstakesView::PresentInfo();
}

void SweepstakesPopupView::Invoke() {
    // Acts as a close tap only where the close button shows, so a finished event is not dismissed
    // this way.
    if (IsShown(_closeButtonContainer)) {
        OnCloseTapped();
    }
}

void SweepstakesTimeWarningView::Present() {
    BasicDialogViewController<SweepstakesTimeWarningView>::Present(
        kDialogPath, [](Ref<SweepstakesTimeWarningView> view) { view->Configure(); });
}

void SweepstakesTimeWarningView::Configure() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const Ptr<SweepstakesMultiplierMessage> multiplier = sweepstakes.ActiveMultiplier();
    const bool finalDay = sweepstakes.IsFinalDay();
    SetActiveIfNotNull(_timeWarning, !multiplier);
    SetActiveIfNotNull(_timeWarning2x, multiplier && !finalDay);
    SetActiveIfNotNull(_timeWarning2xFinalDay, multiplier && finalDay);
    // The label must belong to the layout switched on above: no multiplier, a multiplier on the
    // final day, or a multiplier before it.
    const Ref<CountdownLabel> label = !multiplier ? _timerText : finalDay ? _timerText2xFinalDay : _timerText2x;
    if (!label) {
        return;
    }
    // Before the final day a multiplier has its own end to count to. On the final day, or without
    // a multiplier, the countdown follows the whole event.
    const int64_t left = multiplier && !finalDay
                             ? SweepstakesManager::TimeOf(multiplier->endTime) - TimeUtils::ServerTimeNow()
                             : sweepstakes.TimeRemaining();
    label->TimeFormatter = [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); };
    // The end of the countdown closes the dialog through the same method as a tap, and _hiding
    // keeps a second close from starting another fade.
    label->SetupCountdown(std::max<int64_t>(0, left), nullptr, Bind(this, [this] { OnCloseTapped(); }));
}

void SweepstakesTimeWarningView::OnPlayTapped() {
    OnCloseTapped();
    if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
        dialogs->PlayButtonPressed();
    }
}

void SweepstakesTimeWarningView::OnCloseTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

DESCRIBE(SweepstakesPopupView) {
    FIELD(_eventLiveContainer);
    FIELD(_eventOverContainer);
    OPTIONAL_FIELD(_infoButtonContainer);
    OPTIONAL_FIELD(_closeButtonContainer);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_ticketListHelper);
    HANDLER(EnterTapped);
    HANDLER(OnCloseTapped);
    HANDLER(OnInfoTapped);
}

DESCRIBE(SweepstakesTimeWarningView) {
    OPTIONAL_FIELD(_timeWarning);
    OPTIONAL_FIELD(_timeWarning2x);
    OPTIONAL_FIELD(_timeWarning2xFinalDay);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_timerText2x);
    OPTIONAL_FIELD(_timerText2xFinalDay);
    HANDLER(OnPlayTapped);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
