#include "app/backend/WebSocketManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/HomePopups.h"
#include "teams/TeamGates.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamCentralView.h"

namespace velmora {
namespace {

/// The contest's and the leagues' dialogs at home, after the team's own: the first that shows ends the step; the end
/// of a gold season queues its dialog and lets the chain go on, to the leagues' tutorial, which leads to the contest.
bool ShowContestPopups() {
    if (!TeamGates::IsTeam() || !Locate<WebSocketManager>().IsConnected() || !PlayerTeam::Team()) {
        return false;
    }
    TeamContestManager& contest = TeamContestManager::Instance();
    if (contest.ShowResultDialogIfNeeded() || contest.ShowIntroDialogIfNeeded() ||
        contest.ShowLeaderTutorialIfNeeded() || contest.ShowNudgeDialogIfNeeded()) {
        return true;
    }
    TeamLeagueManager& leagues = TeamLeagueManager::Instance();
    return leagues.ShowEndOfGoldSeasonIfNeeded() ||
           leagues.ShowTeamLeaguesFTUEIfNeeded(false, [] { TeamCentralView::Present(TeamCentralTab::Contest); });
}

} // namespace

CONTRIBUTE(HomePopups, 2050, "team contest", {.stage = HomePopups::Stage::High, .show = &ShowContestPopups});

} // namespace velmora
