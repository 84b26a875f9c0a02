#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

/// The rewards of the chest event's three chests, by the keys that open them.
namespace ChestRewards {

const AppConfig::LevelRewards& Steps();
AppConfig::GemDripAddition GemDripAddition();

} // namespace ChestRewards

} // namespace velmora
