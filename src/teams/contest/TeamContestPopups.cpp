/*
 * Passes the manager's popup requests on to the views that show them, so that callers need no view
 * headers. Nothing is kept between calls, and the two intro popups answer with a fixed true.
 */
#include "teams/contest/TeamContestPopups.h"

#include "game/dialogs/LevelStartViewController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "teams/contest/views/TeamContestResultViews.h"
#include "teams/contest/views/TeamNudgeNotificationView.h"
#include "teams/views/TeamIntroView.h"

namespace velmora::TeamContestPopups {

void PresentLevelStart(const Ptr<PuzzleMessage>& puzzle) {
    const auto levelStart = New<LevelStartViewController>();
    // The puzzle is handed over before Present, so the dialog has its level by the time it is
    // shown.
    levelStart->puzzle = puzzle;
    levelStart->Present(false);
}

void PresentResults(const Ptr<TeamContestStatsJson>& stats) {
    TeamContestResultStatsView::Present(stats);
}

void PresentNudge(const Ptr<TeamProfileJson>& team, int contestId) {
    TeamNudgeNotificationView::Present(team, contestId);
}

bool PresentContestStart() {
    TeamIntroView::PresentTeamContestStart();
    return true;
}

bool PresentLeaderTutorial() {
    TeamIntroView::PresentTeamContestLeaderTutorial();
    return true;
}

} // namespace velmora::TeamContestPopups
