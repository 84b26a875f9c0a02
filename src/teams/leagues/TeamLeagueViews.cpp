#include "teams/leagues/TeamLeagueViews.h"

#include "teams/leagues/TeamLeagueDialogs.h"

namespace velmora::TeamLeagueViews {

void PresentSeasonResetReward() {
    // TODO(team-contest): then the league season's dialog in its reset mode ("features/team/TeamLeagueSeasonDialog").
    TeamLeagueSeasonResetRewardView::Present();
}

// TODO(team-contest): the leagues' tutorial ("features/team/TeamLeagueFTUEView").
void PresentTutorial(bool /*newJoin*/, Action<> /*completion*/) {}

} // namespace velmora::TeamLeagueViews
