#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

/// What finishing a VIP chapter brings beside its rooms.
namespace VIPRewards {

AppConfig::RewardList ChapterRewards();

} // namespace VIPRewards

} // namespace velmora
