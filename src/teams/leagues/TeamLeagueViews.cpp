#include "teams/leagues/TeamLeagueViews.h"

namespace velmora::TeamLeagueViews {

// TODO(team-contest): the season's reset reward and the leagues' tutorial
// ("features/team/TeamLeagueSeasonResetRewardView").
void PresentSeasonResetReward() {}
void PresentTutorial(bool /*newJoin*/, Action<> /*completion*/) {}

} // namespace velmora::TeamLeagueViews
