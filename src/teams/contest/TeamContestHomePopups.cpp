#include "app/backend/WebSocketManager.h"
#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamGates.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/leagues/TeamLeagueManager.h"

namespace velmora {
namespace {

/// The contest's and the leagues' dialogs at home, after the team's own: the first that shows ends the step; the end
/// of a gold season queues its dialog and lets the chain go on.
bool ShowContestPopups() {
    if (!TeamGates::IsTeam() || !WebSocketManager::Instance().IsConnected() || !PlayerTeam::Team()) {
        return false;
    }
    TeamContestManager& contest = TeamContestManager::Instance();
    if (contest.ShowResultDialogIfNeeded() || contest.ShowIntroDialogIfNeeded() ||
        contest.ShowLeaderTutorialIfNeeded() || contest.ShowNudgeDialogIfNeeded()) {
        return true;
    }
    // TODO(team-contest): then the leagues' tutorial, with the contest tab after it (ShowTeamLeaguesFTUEIfNeeded).
    return TeamLeagueManager::Instance().ShowEndOfGoldSeasonIfNeeded();
}

} // namespace

CONTRIBUTE(HomePopups, 2050, "team contest", {.stage = HomePopups::Stage::High, .show = &ShowContestPopups});

} // namespace velmora
