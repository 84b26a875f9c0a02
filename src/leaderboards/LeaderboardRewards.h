#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

class LevelRewardMessage;

/// The leaderboards' and races' rewards: the hour of unlimited lives at each board's qualifying score, and the prizes
/// by rank, for the player's puzzle engine.
namespace LeaderboardRewards {

Ptr<LevelRewardMessage> TicketQualification();
Ptr<LevelRewardMessage> DropQualification();
Ptr<LevelRewardMessage> ColoredTilesQualification();
const AppConfig::LevelRewards& Rank();
const AppConfig::LevelRewards& TotalWins();
const AppConfig::LevelRewards& RoundStreak();
const AppConfig::LevelRewards& InfiniteEnergyBoost();

} // namespace LeaderboardRewards

} // namespace velmora
