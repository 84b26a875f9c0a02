/*
 * Runs the countdown of an event dialog and funnels each way of closing into HideDialog.
 * StartTimer launches the coroutine, which asks for the end time anew every second and so follows
 * a changed end. The _closed flag lets only the first close fade the dialog and report completion.
 */
#include "rewards/EventCountdownDialog.h"

#include "app/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "home/HomeDialogs.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void EventCountdownDialog::ShowWhereOpened() {
    if (_animator) {
        _animator->SetTrigger(_fromLevelStart ? "IsFromLevelStart" : "NotFromLevelStart");
    }
    _playButtonText->SetText(Localize(_fromLevelStart ? "GENERIC_WORD:OKAY" : "LEVEL_START:PLAY"));
}

void EventCountdownDialog::StartTimer() {
    // The visibility test comes first, so a call on a hidden dialog does not mark the timer as
    // running.
    if (GetGameObject()->ActiveInHierarchy() && !std::exchange(_timerRunning, true)) {
        StartCoroutine(Countdown());
    }
}

Routine EventCountdownDialog::Countdown() {
    while (const std::optional<int64_t> end = EventEndTime()) {
        const int64_t remaining = *end - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            HideDialog();
            break;
        }
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
    _timerRunning = false;
}

void EventCountdownDialog::HideDialog() {
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet();
}

void EventCountdownDialog::EnterPressed() {
    // Read before HideDialog, which sets _closed and would make this false.
    const bool play = !_fromLevelStart && !_closed;
    HideDialog();
    if (HomeDialogs* dialogs = HomeDialogs::AtHome(); play && dialogs) {
        dialogs->PlayButtonPressed();
    }
}

DESCRIBE(EventCountdownDialog) {
    FIELD(_timerText);
    FIELD(_playButtonText);
    OPTIONAL_FIELD(_animator);
    HANDLER(HideDialog);
    HANDLER(EnterPressed);
}

} // namespace velmora
