/*
 * Opens the brief for the scheduled tournament room, fills it from the tournament manager's state
 * and ties its buttons to starting, leaving or explaining the room. Configure picks the opening
 * animation, then the texts and the countdown, and keeps the scheduled room's id. The start button
 * compares that id with the manager's schedule and with the room already entered, and starts the
 * room when they agree. Starting and leaving both end in CloseButtonPressed, which puts home in
 * order before the dialog fades.
 */
#include "pvp/tournament/views/GDTRequirementsView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeController.h"
#include "home/rooms/MustHaveView.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/match/MatchWishes.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTInfoDialog.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Invoke compares this with the animator's current state, so it has to match the name of the
// resting state there.
constexpr char kIdleState[] = "IDLE";

} // namespace

void GDTRequirementsView::Present(bool matchActive, Action<> dismissCallback) {
    BasicDialogViewController<GDTRequirementsView>::Present(
        kTemplate, [matchActive](Ref<GDTRequirementsView> view) { view->Configure(matchActive); },
        [dismissCallback](Ref<GDTRequirementsView>) { dismissCallback.InvokeIfSet(); });
}

// The animation is triggered before the player's record is looked up, so it plays even when the
// record is absent and the texts stay unfilled. An active match takes precedence over the
// tutorial: with nothing seen yet and matchActive true, the requirements check plays and the
// tutorial is not marked complete, so the explanation still awaits a later showing.
void GDTRequirementsView::Configure(bool matchActive) {
    // Read once, before the tutorial is completed below. The close button depends on this earlier
    // value; asking again after Complete would no longer tell a first showing from a later one.
    const bool seen = HasCompletedTutorial(Tutorials::GDTReqView);
    if (_animator) {
        if (seen || matchActive) {
            _animator->SetTrigger(matchActive ? kAnimationTriggerReqCheck : kAnimationTriggerNoFTUE);
        } else {
            _animator->SetTrigger(kAnimationTriggerYesFTUE);
            UserTutorials().Complete(Tutorials::GDTReqView);
        }
    }
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    if (!record) {
        return;
    }
    if (_closeButton) {
        // The first showing explains the tournament, and cannot be closed before the explanation is over.
        _closeButton->SetActive(seen);
    }
    // Days count from the start of the round: if it starts at day index 3 and lasts 2 days, index
    // 4 gives 4 - 3 + 1, day 2 of 2. Without a round for the day, both the text and the theme are
    // left as they are.
    const int day = DayIndex(manager.ActiveEvent());
    if (const GDTRoundInfo* round = GDTRoundInfos::GetRoundInfoForDayIndex(day)) {
        SetTextIfNotNull(_dayText, Locate<LocalizationManager>().GetStringForKey(
                                       "GENERIC:DAY_OF_DAY", day - round->StartDayIndex + 1, round->TotalDays));
        ApplyThemeIfNotNull(_themedObject, round->theme);
    }
    const Ptr<ExpansionMessage> room = manager.CurrentExpansion();
    // The name and the wishes come from the current room, but the id kept for the start button is
    // the scheduled one, because StartButtonPressed checks against the schedule. With nothing
    // scheduled it stays 0.
    if (const Ptr<ExpansionMessage> scheduled = manager.ScheduledExpansion()) {
        _roomId = scheduled->id;
    }
    if (room) {
        SetTextIfNotNull(_roomNameText, Name(*room));
        if (_mustHaveView) {
            _mustHaveView->Configure(MatchWishes(room->id, _mustHavesPrefix, "GDT"));
        }
    }
    const Ptr<UserGDTExpansionMessage> current = CurrentExpansion(record);
    if (_countdownLabel) {
        // An expired room shows the full room length as fixed text; otherwise the label counts
        // down from the time remaining.
        if (IsExpired(current)) {
            _countdownLabel->SetStaticText(TimeUtils::FormatTwoDigitDHMSString(GDTManager::kExpansionLength));
        } else {
            _countdownLabel->TimeFormatter = [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); };
            _countdownLabel->SetupCountdown(TimeRemaining(current));
        }
    }
}

void GDTRequirementsView::StartButtonPressed() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<ExpansionMessage> room = manager.ScheduledExpansion();
    // Without its close and its back key, as at the first showing, the brief would otherwise stay for good.
    if (!room || room->id != _roomId) {
        CloseButtonPressed();
        return;
    }
    // The room is entered behind the brief a moment after it opens; until then there is nothing to start. Should the
    // room entered be another day's than the brief's, as one made before the device's clock was set back, the brief
    // has nothing to start either, and goes.
    if (room->id != manager.State()->expansionId) {
        const int64_t entered = manager.State()->expansionId;
        const Ref<HomeController> home = HomeController::Instance();
        // The brief closes here if home really shows a tournament room with the id in the
        // manager's state. While that id is unset or home is still elsewhere, the tap is ignored
        // and the brief stays open.
        if (home && entered > 0 && ExpansionMessage::IsGDT(entered) && home->ActiveExpansionID() == entered) {
            CloseButtonPressed();
        }
        return;
    }
    // Locked before the start, so that a second tap while the brief fades out cannot start the
    // room again.
    if (_startButton) {
        _startButton->SetInteractable(false);
    }
    manager.StartCurrentExpansion();
    CloseButtonPressed();
}

void GDTRequirementsView::CloseButtonPressed() {
    const Ref<HomeController> home = HomeController::Instance();
    // If home still shows a tournament room while the manager says the player is not in one, home
    // goes back to the player's own active room. This comes before the refresh, so that the
    // refresh follows the switch.
    if (home && !GDTManager::Instance().CurrentlyInGDTExpansion() && home->ActiveExpansion() &&
        ExpansionMessage::IsGDT(home->ActiveExpansion()->id)) {
        home->SwitchToExpansion(UserRooms().ActiveExpansionID(), false, nullptr, false, nullptr, true);
    }
    if (home) {
        home->Refresh(true, true);
    }
    DialogUtil::FadeOutAndHide(this);
}

void GDTRequirementsView::AdvanceAnimationButtonPressed() {
    if (_animator) {
        _animator->SetTrigger(kAnimationTriggerAdvanceFTUE);
    }
}

void GDTRequirementsView::InfoButtonPressed() {
    GDTInfoDialog::Present();
}

void GDTRequirementsView::Invoke() {
    // Closing goes through CloseButtonPressed, so the back key also returns home from the room.
    // Without an animator the key does nothing.
    if (HasCompletedTutorial(Tutorials::GDTPlayLevel) && _animator && _animator->CurrentStateName() == kIdleState) {
        CloseButtonPressed();
    }
}

DESCRIBE(GDTRequirementsView) {
    FIELD(_animator);
    OPTIONAL_FIELD(_closeButton);
    FIELD(_startButton);
    FIELD(_dayText);
    FIELD(_themedObject);
    FIELD(_roomNameText);
    FIELD(_mustHaveView);
    FIELD(_countdownLabel);
    OPTIONAL_FIELD(_mustHavesPrefix);
    HANDLER(StartButtonPressed);
    HANDLER(CloseButtonPressed);
    HANDLER(AdvanceAnimationButtonPressed);
    HANDLER(InfoButtonPressed);
    HANDLER(ReadyToLoadRoom);
}

} // namespace velmora
