#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

class TeamChestLevelMessage;

/// The team chest's levels, their targets and rewards, for the player's puzzle engine.
namespace TeamChestRewards {

/// The keys that one player can add to the chest, and the whole team.
constexpr int kIndividualMaximum = 48;
constexpr int kTeamMaximum = 1200;

const std::vector<Ptr<TeamChestLevelMessage>>& Levels();
AppConfig::GemDripAddition GemDripAddition();

} // namespace TeamChestRewards

} // namespace velmora
