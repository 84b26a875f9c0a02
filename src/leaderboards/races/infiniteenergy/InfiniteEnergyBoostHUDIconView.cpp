/*
 * Gives the endless-lives race its home icon, by filling in what the shared race icon leaves open:
 * how a record is made, what the timer shows for a completed race, and what happens when a score
 * has flown in. It also registers the icon and its tutorial with the HUD and the home popups.
 */
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "hud/HUDIcons.h"
#include "hud/HomePopups.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/RaceHUDIconParts.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostInfoView.h"

namespace velmora {

// Explicitly instantiates the shared icon for this race, so its member code is generated here.
template class RaceHUDIcon<InfiniteEnergyBoostHUDIconView, InfiniteEnergyBoostIconParts>;

void InfiniteEnergyBoostIconParts::MakeRecord(const LeaderboardEventMessage& event) {
    InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
}

RaceHUDIconView::JoinedTimer
InfiniteEnergyBoostHUDIconView::TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage&) const {
    // Only a place that was reached, once its score has landed, opens anything.
    return rank < 1 || _currencyAnimationInProgress ? JoinedTimer::Ended : JoinedTimer::Open;
}

void InfiniteEnergyBoostHUDIconView::FlyInLanded(const UserLeaderboardEventMessage&) {
    // A race still running has no result to show, so the landing changes nothing more here.
    if (!LeaderboardEvent::IsCompleted(*_activeEvent)) {
        return;
    }
    // Only first place leads on to the result; any other rank sees the ended text in place of the
    // timer.
    if (LeaderboardAPI::Instance().GetRankForScore(*_activeEvent) == 1) {
        ShowResultSoon();
    } else {
        ShowTimer(Localize("GENERIC_WORD:ENDED"));
    }
}

DESCRIBE(InfiniteEnergyBoostHUDIconView) {}

DESCRIBE(InfiniteEnergyBoostFTUEView) {}

CONTRIBUTE(HUDIcons, 300, "infinite energy boost", {.templatePath = InfiniteEnergyBoostHUDIconView::kTemplate});
CONTRIBUTE(HomePopups, 1700, "infinite energy boost tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &InfiniteEnergyBoostHUDIconView::ShowTutorial});
CONTRIBUTE(HUDTutorials, 1700, "infinite energy boost", {.active = &InfiniteEnergyBoostHUDIconView::TutorialActive});

} // namespace velmora
