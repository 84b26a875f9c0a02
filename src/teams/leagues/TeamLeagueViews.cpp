#include "teams/leagues/TeamLeagueViews.h"

#include "teams/leagues/TeamLeagueDialogs.h"

namespace velmora::TeamLeagueViews {

void PresentSeasonResetReward() {
    TeamLeagueSeasonResetRewardView::Present([] { TeamLeagueSeasonView::Present(true); });
}

// TODO(team-contest): the leagues' tutorial ("features/team/TeamLeagueFTUEView").
void PresentTutorial(bool /*newJoin*/, Action<> /*completion*/) {}

} // namespace velmora::TeamLeagueViews
