/*
 * Runs the home icon of the total-wins race: which timer a completed race shows, and what happens
 * once newly won points have flown in. FlyInLanded either counts down the last wins in a bubble,
 * which a coroutine hides again, or leads on to the result.
 */
#include "leaderboards/races/totalwins/TotalWinsHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "engine/animation/Animator.h"
#include "hud/HUDIcons.h"
#include "hud/HomePopups.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/RaceHUDIconParts.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/races/totalwins/TotalWinsViews.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The places that take a prize.
constexpr int kPlaces = 3;
/// The last wins to the line, which the bubble counts down.
constexpr int kWinsCountedDown = 3;
// How long the bubble stays up before HideMessageSoon triggers its hiding.
constexpr float kMessageSeconds = 3;

} // namespace

// Instantiated here, where the manager is a complete type; the header only forward-declares it.
template class RaceHUDIcon<TotalWinsHUDIconView, TotalWinsIconParts>;

void TotalWinsIconParts::MakeRecord(const LeaderboardEventMessage& event) {
    TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
}

// Open needs both a prize place and a full score. Rank 4 gives Ended, and so does rank 2 below
// kMaxScore; rank 2 at kMaxScore gives Open, or Countdown until the currency animation is over.
RaceHUDIconView::JoinedTimer
TotalWinsHUDIconView::TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const {
    if (rank > kPlaces || record.score < TotalWinsManager::kMaxScore) {
        return JoinedTimer::Ended;
    }
    return _currencyAnimationInProgress ? JoinedTimer::Countdown : JoinedTimer::Open;
}

void TotalWinsHUDIconView::FlyInLanded(const UserLeaderboardEventMessage& record) {
    // With 4 to go nothing happens, with 2 the bubble says so, and at 0 the result follows if the
    // race is completed.
    const int toGo = TotalWinsManager::kMaxScore - record.score;
    if (toGo >= 1 && toGo <= kWinsCountedDown) {
        if (_messageAnimator) {
            _messageAnimator->SetTrigger(ShowHash);
        }
        if (_messageText) {
            _messageText->SetText(Localize("TOTAL_WINS_RACE_HUD_ICON:MESSAGE", toGo));
        }
        StartCoroutine(HideMessageSoon());
        return;
    }
    if (toGo <= 0 && LeaderboardEvent::IsCompleted(*_activeEvent)) {
        ShowResultSoon();
    }
}

Routine TotalWinsHUDIconView::HideMessageSoon() {
    co_yield WaitForSeconds(kMessageSeconds);
    // Tested after the wait, since the animator may have gone meanwhile.
    if (_messageAnimator) {
        _messageAnimator->SetTrigger(HideHash);
    }
}

DESCRIBE(TotalWinsHUDIconView) {
    OPTIONAL_FIELD(_messageAnimator);
    OPTIONAL_FIELD(_messageText);
}

DESCRIBE(TotalWinsFTUEView) {}

CONTRIBUTE(HUDIcons, 1600, "total wins", {.templatePath = TotalWinsHUDIconView::kTemplatePath});
CONTRIBUTE(HomePopups, 1500, "total wins",
           {.stage = HomePopups::Stage::Tutorial, .show = &TotalWinsHUDIconView::ShowTutorial});
CONTRIBUTE(HUDTutorials, 1500, "total wins", {.active = &TotalWinsHUDIconView::TutorialActive});

} // namespace velmora
