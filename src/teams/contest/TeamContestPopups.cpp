#include "teams/contest/TeamContestPopups.h"

#include "game/dialogs/LevelStartViewController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "teams/contest/views/TeamContestResultViews.h"

namespace velmora::TeamContestPopups {

void PresentLevelStart(const Ptr<PuzzleMessage>& puzzle) {
    const auto levelStart = New<LevelStartViewController>();
    levelStart->puzzle = puzzle;
    levelStart->Present(false);
}

void PresentResults(const Ptr<TeamContestStatsJson>& stats) {
    TeamContestResultStatsView::Present(stats);
}

// TODO(team-contest): the start, leader tutorial and nudge dialogs ("features/team/TeamNudgeNotificationDialog").
void PresentContestStart() {}
void PresentLeaderTutorial() {}
void PresentNudge(const Ptr<TeamProfileJson>& /*team*/, int /*contestId*/) {}

} // namespace velmora::TeamContestPopups
