#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class BoostStreakLevelRewardMessage;

/// The boosts that each stage of the streak gives at a level's start, for the player's puzzle engine.
namespace BoostStreakRewards {

const std::vector<Ptr<BoostStreakLevelRewardMessage>>& Stages();

} // namespace BoostStreakRewards

} // namespace velmora
