#include "leaderboards/views/ScoreLeaderboardView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora {

// TODO(leaderboards): opening the boards, once the event record and the backend's boards exist.
void ScoreLeaderboardView::PresentActiveEvent(const Ptr<LeaderboardEventMessage>&, const Ptr<ScoreLeaderboard>&, bool,
                                              bool, const Action<>&) {}

void ScoreLeaderboardView::PresentCompletedEvent(const Ptr<LeaderboardEventMessage>&, const Ptr<ScoreLeaderboard>&,
                                                 const Action<Ptr<ScoreLeaderboard>>&) {}

int ScoreLeaderboardView::GetPlayerNumericUserID() {
    return 0;
}

void ScoreLeaderboardView::Start() {
    _started = true;
    if (_configured) {
        ConfiguredAndStarted();
    }
}

void ScoreLeaderboardView::Configure() {
    _configured = true;
    if (_started) {
        ConfiguredAndStarted();
    }
}

void ScoreLeaderboardView::ConfiguredAndStarted() {
    Refresh();
    StartCoroutine(Countdown());
}

int64_t ScoreLeaderboardView::EndTime() const {
    return 0;
}

Routine ScoreLeaderboardView::Countdown() {
    while (true) {
        const int64_t left = EndTime() - TimeUtils::ServerTimeNow();
        if (left < 0) {
            TimerExpired();
            co_return;
        }
        TimerTick(static_cast<int>(left));
        co_yield WaitForSeconds(1);
    }
}

void ScoreLeaderboardView::TimerExpired() {
    SetActiveIfNotNull(_timerContainer, false);
}

void ScoreLeaderboardView::TimerTick(int secondsLeft) {
    SetActiveIfNotNull(_timerContainer, secondsLeft > 0);
    if (_timerText) {
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(secondsLeft));
    }
}

void ScoreLeaderboardView::Setup(const Ptr<LeaderboardEventMessage>&, const Ptr<ScoreLeaderboard>&, bool) {}

DESCRIBE(ScoreLeaderboardView) {
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_timerContainer);
    OPTIONAL_FIELD(_viewShowHideHelper);
}

} // namespace velmora
