#pragma once

#include "core/routines/Schedule.h"

#include <string>
#include <vector>

namespace velmora {

/// The pass's products, and the moves that come with it at a level's end.
namespace SeasonPassProducts {

std::string SeasonPassEventPremiumProductId();
std::string SeasonPassEventDeluxeProductId();
std::string SeasonPassEventDeluxeUpgradeProductId();
/// The moves of the plain offer and of each larger one.
const std::vector<int>& ExtraMovesItemIds();
/// By the attempts at the level, as the end game's larger offers go.
const Schedule<int, int>& MoreExtraMovesItemIdMap();

} // namespace SeasonPassProducts

} // namespace velmora
