#include "leaderboards/views/ScoreLeaderboardIntroView.h"

#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(leaderboards): the intros, once the event record and the backend's boards exist.
void ScoreLeaderboardIntroView::Present(const Ptr<LeaderboardEventMessage>&, const Action<>& completionHandler) {
    completionHandler.InvokeIfSet();
}

void ScoreLeaderboardIntroView::PresentCompleted(const Ptr<LeaderboardEventMessage>&, const Ptr<ScoreLeaderboard>&) {}

void ScoreLeaderboardIntroView::Start() {}

int64_t ScoreLeaderboardIntroView::GetTimeRemaining() const {
    return 0;
}

void ScoreLeaderboardIntroView::Configure() {}

void ScoreLeaderboardIntroView::ConfigureCompleted() {}

void ScoreLeaderboardIntroView::HideDialog() {
    if (std::exchange(_hidden, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    if (_callHandlerOnDismiss) {
        _completionHandler.InvokeIfSet();
    }
}

void ScoreLeaderboardIntroView::EnterPressed() {
    HideDialog();
}

void ScoreLeaderboardIntroView::ExitStep1() {}

void ScoreLeaderboardIntroView::ExitStep2() {}

void ScoreLeaderboardIntroView::ExitStep3(const Ptr<LeaderboardEventMessage>&) {}

void ScoreLeaderboardIntroView::StartIntroTimer() {}

Routine ScoreLeaderboardIntroView::IntroCountdown() {
    co_return;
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
