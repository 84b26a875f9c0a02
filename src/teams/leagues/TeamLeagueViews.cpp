/*
 * Opens the league dialogs by handing each call to its view, with the season dialog passed as the
 * reward view's callback.
 */
#include "teams/leagues/TeamLeagueViews.h"

#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueFTUEView.h"

namespace velmora::TeamLeagueViews {

void PresentSeasonResetReward() {
    TeamLeagueSeasonResetRewardView::Present([] { TeamLeagueSeasonView::Present(true); });
}

void PresentTutorial(bool newJoin, Action<> completion) {
    TeamLeagueFTUEView::Present(newJoin, std::move(completion));
}

} // namespace velmora::TeamLeagueViews
