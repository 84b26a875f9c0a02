#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

/// The rewards of the streak chest's steps, for the player's puzzle engine.
namespace StreakChestRewards {

const AppConfig::LevelRewards& Steps();

} // namespace StreakChestRewards

} // namespace velmora
