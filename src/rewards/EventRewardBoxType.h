#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// What a reward comes in: the decoration of the gift dialog, and for a few the summary box of a list.
NAMED_ENUM(EventRewardBoxType, None, Chest1, Chest2, Chest3, LeaderboardRank1, LeaderboardRank2, LeaderboardRank3,
           LeaderboardRank4, LeaderboardProgress1, LeaderboardProgress2, LeaderboardProgress3, LeaderboardQualification,
           TeamChest, FanAppreciation, DailyGemPack, SocialReferral0, SocialReferral1, SocialReferral2, SocialReferral3,
           SocialReferral4, SocialReferral5, GiftBox1, GiftBox2, GiftBox3, TotalWins1, TotalWins2, TotalWins3,
           InfiniteEnergyBoost1, ThreeRoundStreak1, ThreeRoundStreak2, ThreeRoundStreak3);

/// The picture that stands for several items together, or empty for a kind without one.
std::string SummaryBoxSprite(EventRewardBoxType boxType);

} // namespace velmora
