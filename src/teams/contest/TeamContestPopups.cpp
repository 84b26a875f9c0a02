#include "teams/contest/TeamContestPopups.h"

#include "game/dialogs/LevelStartViewController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "teams/contest/views/TeamContestResultViews.h"
#include "teams/contest/views/TeamNudgeNotificationView.h"

namespace velmora::TeamContestPopups {

void PresentLevelStart(const Ptr<PuzzleMessage>& puzzle) {
    const auto levelStart = New<LevelStartViewController>();
    levelStart->puzzle = puzzle;
    levelStart->Present(false);
}

void PresentResults(const Ptr<TeamContestStatsJson>& stats) {
    TeamContestResultStatsView::Present(stats);
}

void PresentNudge(const Ptr<TeamProfileJson>& team, int contestId) {
    TeamNudgeNotificationView::Present(team, contestId);
}

// TODO(team-contest): the contest's start and the leader's tutorial in the team's intro dialog
// (TeamIntroView's PresentTeamContestStart and PresentTeamContestLeaderTutorial).
bool PresentContestStart() {
    return false;
}

bool PresentLeaderTutorial() {
    return false;
}

} // namespace velmora::TeamContestPopups
