/*
 * Supplies what the round streak race adds to the shared race icon: how its record is made, what
 * the timer shows after completion and when the result opens. It also registers the icon, its
 * tutorial popup and the check for a running tutorial.
 */
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakHUDIconView.h"

#include "core/collections/Contributions.h"
#include "hud/HUDIcons.h"
#include "hud/HomePopups.h"
#include "leaderboards/races/RaceHUDIconParts.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakViews.h"

namespace velmora {

// Explicit instantiation: the shared icon's member code for this race is generated in this source
// file.
template class RaceHUDIcon<ThreeRoundStreakHUDIconView, ThreeRoundStreakIconParts>;

void ThreeRoundStreakIconParts::MakeRecord(const LeaderboardEventMessage& event) {
    ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(event, 0, 0);
}

RaceHUDIconView::JoinedTimer
ThreeRoundStreakHUDIconView::TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage&) const {
    // Rank 0 and below are treated like first place. A player in second sees the countdown while
    // the currency animation runs, and Open after it.
    if (rank <= 1) {
        return JoinedTimer::Ended;
    }
    return _currencyAnimationInProgress ? JoinedTimer::Countdown : JoinedTimer::Open;
}

void ThreeRoundStreakHUDIconView::FlyInLanded(const UserLeaderboardEventMessage& record) {
    // A score of zero does not open the result, even when the race is completed.
    if (record.score > 0 && LeaderboardEvent::IsCompleted(*_activeEvent)) {
        ShowResultSoon();
    }
}

DESCRIBE(ThreeRoundStreakHUDIconView) {}

DESCRIBE(ThreeRoundStreakFTUEView) {}

CONTRIBUTE(HUDIcons, 1800, "three round streak", {.templatePath = ThreeRoundStreakHUDIconView::kTemplatePath});
CONTRIBUTE(HomePopups, 1700, "three round streak",
           {.stage = HomePopups::Stage::Tutorial, .show = &ThreeRoundStreakHUDIconView::ShowTutorial});
CONTRIBUTE(HUDTutorials, 1700, "three round streak", {.active = &ThreeRoundStreakHUDIconView::TutorialActive});

} // namespace velmora
