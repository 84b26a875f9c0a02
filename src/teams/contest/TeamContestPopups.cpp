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

// TODO(team-contest): the result, start, leader tutorial and nudge dialogs
// ("features/team/TeamContestResultStatsDialog", "features/team/TeamNudgeNotificationDialog").
void PresentResults(const Ptr<TeamContestStatsJson>& /*stats*/) {}
void PresentContestStart() {}
void PresentLeaderTutorial() {}
void PresentNudge(const Ptr<TeamProfileJson>& /*team*/, int /*contestId*/) {}

} // namespace velmora::TeamContestPopups
