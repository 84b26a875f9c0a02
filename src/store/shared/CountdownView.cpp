/*
 * Opens a dialog from a given template and counts down in it to a target time. The completion
 * handler is attached to the dialog's closing and not to the timer, so closing early runs it as
 * well.
 */
#include "store/shared/CountdownView.h"

#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"

namespace velmora {

void CountdownView::Present(const std::string& templatePath, int64_t targetTime,
                            const Delegate<std::string(int)>& formatter, const Action<>& completionHandler) {
    BasicDialogViewController<CountdownView>::Present(
        templatePath, [targetTime, formatter](Ref<CountdownView> view) { view->Configure(targetTime, formatter); },
        [completionHandler](Ref<CountdownView>) { completionHandler.InvokeIfSet(); });
}

void CountdownView::Configure(int64_t targetTime, const Delegate<std::string(int)>& formatter) {
    if (_timerText) {
        // The label takes a duration, so the target is turned into seconds left: a target of 1000
        // at server time 940 counts down from 60.
        _timerText->SetupCountdown(targetTime - TimeUtils::ServerTimeNow(), formatter, nullptr,
                                   Bind(this, &CountdownView::Close));
    }
}

void CountdownView::Close() {
    if (_dialog) {
        _dialog->Hide();
    }
}

DESCRIBE(CountdownView) {
    FIELD(_timerText);
    FIELD(_dialog);
    HANDLER(Close);
}

} // namespace velmora
