#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

/// What a won match brings beside its points.
namespace PVPRewards {

/// New objects on every call.
AppConfig::RewardList Additional();
AppConfig::RewardList AdditionalGemDripAddition();

} // namespace PVPRewards

} // namespace velmora
