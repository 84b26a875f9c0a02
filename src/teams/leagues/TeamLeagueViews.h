#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The leagues' dialogs that the league manager opens.
namespace TeamLeagueViews {

/// The coins of the gold season that ended, then the season dialog in its reset mode.
void PresentSeasonResetReward();
void PresentTutorial(bool newJoin, Action<> completion);

} // namespace TeamLeagueViews

} // namespace velmora
