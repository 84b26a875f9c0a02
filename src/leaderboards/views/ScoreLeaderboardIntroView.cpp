/*
 * Runs the intro dialog of a leaderboard event, from its countdown to joining and opening the
 * board. EnterPressed hides the dialog and, for a qualified player, starts a chain: gift, then
 * profile name, then join. The chain works on a JoinStep copied from the view, because it goes on
 * after the dialog has closed. The completion handler is run either by HideDialog or by the end of
 * the chain, as _callHandlerOnDismiss decides.
 */
#include "leaderboards/views/ScoreLeaderboardIntroView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "home/HomeDialogs.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

/// What the join at the end of an intro needs once the intro itself has gone.
struct JoinStep {
    Ptr<LeaderboardEventMessage> event;
    // In this mode the player is joined without the board being opened.
    bool isPortraitV1 = false;
    /// Set when the intro left its completion to the end of the join.
    Action<> completionHandler;
};

/// The join itself: outside portrait V1 it opens the board, joining first when need be.
void ExitStep3(const JoinStep& step) {
    const Ptr<LeaderboardEventMessage>& event = step.event;
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    if (!record) {
        return step.completionHandler.InvokeIfSet();
    }
    // A bucketID above 0 means the player has already joined, so the board opens without another
    // join; no board is passed along.
    if (!step.isPortraitV1 && record->bucketID > 0) {
        ScoreLeaderboardView::PresentActiveEvent(event, nullptr, true, false);
        return step.completionHandler.InvokeIfSet();
    }
    const bool openBoard = !step.isPortraitV1;
    // The callback holds the event and the flag by value, as the step may be gone when the answer
    // comes. A failed join shows a warning, except in portrait V1, where neither result shows
    // anything.
    LeaderboardManager::Instance().JoinLeaderboard(
        event, [event, openBoard](bool success, Ptr<ScoreLeaderboard> board) {
            if (!openBoard) {
                return;
            }
            if (success) {
                ScoreLeaderboardView::PresentActiveEvent(event, board, true, false);
            } else {
                ToastManager::PresentLocalizedWarning("LEADERBOARD:LOAD_ERROR:GENERIC");
            }
        });
    // Runs once the join has been asked for and does not depend on its result.
    step.completionHandler.InvokeIfSet();
}

void ExitStep2(const JoinStep& step) {
    if (Locate<ProfileManager>().IsNameReady()) {
        return ExitStep3(step);
    }
    UpdateProfileView::Present([step] {
        // Checked again because the profile dialog can close with the name still not ready, and
        // the join is made only with a ready name.
        if (Locate<ProfileManager>().IsNameReady()) {
            ExitStep3(step);
        }
    });
}

void CreateRaceRecord(const LeaderboardEventMessage& event) {
    // Each race kind has its own manager to create the record, with progress starting from 0. A
    // group that matches none of the three gets no record.
    const std::string group = GroupKey(event);
    if (group == "leaderboard_infinite_energy_boost") {
        InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
    } else if (group == "leaderboard_round_streak") {
        ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(event, 0, 0);
    } else if (group == "leaderboard_total_wins") {
        TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
    }
}

} // namespace

void ScoreLeaderboardIntroView::Present(const Ptr<LeaderboardEventMessage>& event, const Action<>& completionHandler) {
    if (!event || !IsActive(*event)) {
        return completionHandler.InvokeIfSet();
    }
    // Brings the last seen score down when it is ahead of the real one: seen 50 with a score of 30
    // becomes 30. A lower seen score is left alone.
    if (LastSeenScore(*event) > Score(*event)) {
        SetLastSeenScore(*event, Score(*event));
    }
    BasicDialogViewController<ScoreLeaderboardIntroView>::Present(
        MetaData(*event).LeaderboardIntroViewTemplatePath,
        [event, completionHandler](Ref<ScoreLeaderboardIntroView> view) {
            // The fields are set before Configure, which reads _event without a null check.
            view->_isPortraitV1 =
                DeviceUtils::IsGamePortraitOrientation() && App::Config().GetPortraitMode() == PortraitMode::V1;
            view->_event = event;
            view->_completionHandler = completionHandler;
            view->Configure();
        });
}

void ScoreLeaderboardIntroView::PresentCompleted(const Ptr<LeaderboardEventMessage>& event,
                                                 const Ptr<ScoreLeaderboard>& board) {
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    if (!record) {
        return;
    }
    // Marked before the dialog opens, so the ending counts as shown however the player leaves it.
    record->eventEndedDialogShown = true;
    BasicDialogViewController<ScoreLeaderboardIntroView>::Present(MetaData(*event).LeaderboardIntroViewTemplatePath,
                                                                  [event, board](Ref<ScoreLeaderboardIntroView> view) {
                                                                      view->_event = event;
                                                                      view->_scoreLeaderboard = board;
                                                                      view->ConfigureCompleted();
                                                                  });
}

int64_t ScoreLeaderboardIntroView::GetTimeRemaining() const {
    // Goes negative once the end has passed; without an event it is 0.
    return _event ? EndTime(*_event) - TimeUtils::ServerTimeNow() : 0;
}

void ScoreLeaderboardIntroView::Configure() {
    const int64_t remaining = GetTimeRemaining();
    if (_timerText) {
        // At exactly 0 seconds the countdown text is still used; the finished text starts at -1 or
        // when the event is completed.
        _timerText->SetText(remaining < 0 || IsCompleted(*_event) ? Localize("LEADERBOARD:EVENT_FINISHED")
                                                                  : TimeUtils::FormatTwoDigitDHMSString(remaining));
    }
    if (_playButtonText) {
        // A qualified player of a legacy kind reads "okay"; everyone else reads "start".
        const bool okay = IsUserQualified(*_event) && MetaData(*_event).UsesLegacyAutoJoin;
        _playButtonText->SetText(Localize(okay ? "GENERIC_WORD:OKAY" : "GENERIC_WORD:START"));
    }
}

void ScoreLeaderboardIntroView::ConfigureCompleted() {
    if (_timerText) {
        _timerText->SetText(Localize("GENERIC_WORD:ENDED"));
    }
    if (_playButtonText) {
        _playButtonText->SetText(Localize("GENERIC_WORD:OKAY"));
    }
}

void ScoreLeaderboardIntroView::Start() {
    if (_event && !IsCompleted(*_event)) {
        StartIntroTimer();
    }
}

void ScoreLeaderboardIntroView::StartIntroTimer() {
    // The flag keeps a second call from starting another countdown beside the first.
    if (!std::exchange(_timerRunning, true)) {
        StartCoroutine(IntroCountdown());
    }
}

Routine ScoreLeaderboardIntroView::IntroCountdown() {
    while (true) {
        const int64_t remaining = GetTimeRemaining();
        // When the time runs out the dialog closes itself through HideDialog, so the completion
        // handler is treated as if the player had closed it.
        if (remaining < 0) {
            HideDialog();
            co_return;
        }
        if (_timerText) {
            _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        }
        co_yield WaitForSeconds(1);
    }
}

void ScoreLeaderboardIntroView::HideDialog() {
    // The button, the back key and the countdown can all get here; the first one closes the dialog
    // and the rest do nothing.
    if (std::exchange(_hidden, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    // When the flag is off the handler is left for ExitStep1 to pass on, so a subclass that clears
    // it must do so before the dialog hides.
    if (_callHandlerOnDismiss) {
        _completionHandler.InvokeIfSet();
    }
}

void ScoreLeaderboardIntroView::EnterPressed() {
    if (!_event || IsCompleted(*_event)) {
        HideDialog();
        return;
    }
    // The race record has to exist before the steps below: ExitStep3 joins nothing without one.
    // Legacy kinds get none here.
    if (!UserEvent(*_event) && !MetaData(*_event).UsesLegacyAutoJoin) {
        CreateRaceRecord(*_event);
    }
    // Read before HideDialog, which may run the completion handler, so nothing done there can
    // change the branch taken below.
    const bool qualified = IsUserQualified(*_event);
    HideDialog();
    if (qualified) {
        ExitStep1();
    } else if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
        dialogs->PlayButtonPressed();
    }
}

void ScoreLeaderboardIntroView::ExitStep1() {
    if (std::exchange(_exitStarted, true) || !_event) {
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    // The handler goes into the step only if HideDialog did not run it; otherwise the step gets an
    // empty one, so it cannot run twice.
    JoinStep step{_event, _isPortraitV1, _callHandlerOnDismiss ? Action<>() : _completionHandler};
    // With no record, a gift already received or no qualification there is nothing to award, and
    // the chain goes straight to the name.
    if (!record || record->receivedQualifyGift || !IsUserQualified(*_event)) {
        return ExitStep2(step);
    }
    if (MetaData(*_event).UsesLegacyAutoJoin) {
        AppStateMessage& state = *App::State();
        // Legacy kinds also remember the last awarded event ID per event type. With 41 stored,
        // events 40 and 41 are only marked as received, while event 42 is stored and gets its
        // gift.
        if (state.GetLastLeaderboardQualificationAwardEventID(_event->scheduledEventType) >= _event->id) {
            record->receivedQualifyGift = true;
            return ExitStep2(step);
        }
        // Stored before the gift is shown, so a later pass for the same event takes the branch
        // above.
        state.SetLastLeaderboardQualificationAwardTime(_event->scheduledEventType, _event->id);
    }
    // The chain waits for the gift's callback, which holds its own copy of the step and does not
    // need this view.
    LeaderboardManager::Instance().AwardAndShowQualificationGift(_event, [step] { ExitStep2(step); });
}

DESCRIBE(ScoreLeaderboardIntroView) {
    OPTIONAL_FIELD(_headerText);
    OPTIONAL_FIELD(_instructionText);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_playButtonText);
    HANDLER(EnterPressed);
    HANDLER(HideDialog);
}

} // namespace velmora
