#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

class SocialReferralRewardMessage;

/// What a referral brings: the welcome of the friend who was invited, the bonus, and the rewards of the friend's
/// levels.
namespace ReferralRewards {

const AppConfig::RewardList& WelcomeReward();
const AppConfig::RewardList& BonusReward();
const std::vector<Ptr<SocialReferralRewardMessage>>& ByFriendLevel();

} // namespace ReferralRewards

} // namespace velmora
