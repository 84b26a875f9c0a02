/*
 * Shows two small dialogs, one that collects a line of text and one that takes a yes or no, and
 * gives each answer to the handler passed to Present. The handler is stored on the view as it is
 * set up, and every way out of a dialog goes through Submit or Answer.
 */
#include "app/dialogs/FeedbackView.h"

#include "engine/text/InputField.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

void FeedbackView::Present(Action<std::string> completionHandler) {
    BasicDialogViewController<FeedbackView>::Present(
        "app/Dialogs/FeedbackDialog",
        [completionHandler](Ref<FeedbackView> view) { view->CompletionHandler = completionHandler; });
}

void FeedbackView::Next() {
    // Without an input field the answer is an empty string, the same as the back key gives.
    Submit(feedbackField ? feedbackField->GetText() : "");
}

void FeedbackView::Submit(const std::string& feedback) {
    DialogUtil::FadeOutAndHide(this);
    // The handler is taken out before it runs, so a second press during the fade finds an empty
    // action and the caller hears one answer.
    std::exchange(CompletionHandler, {}).InvokeIfSet(feedback);
}

DESCRIBE(FeedbackView) {
    FIELD(feedbackField);
    HANDLER(Next);
}

void RateThisAppView::Present(Action<bool> completionHandler) {
    BasicDialogViewController<RateThisAppView>::Present(
        "app/Dialogs/RateThisAppDialog",
        [completionHandler](Ref<RateThisAppView> view) { view->CompletionHandler = completionHandler; });
}

void RateThisAppView::Answer(bool now) {
    DialogUtil::FadeOutAndHide(this);
    std::exchange(CompletionHandler, {}).InvokeIfSet(now);
}

DESCRIBE(RateThisAppView) {
    HANDLER(Now);
    HANDLER(Later);
}

} // namespace velmora
