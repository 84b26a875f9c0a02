/*
 * Builds the referral rewards in code: a list for the welcome, a list for the bonus, and a table
 * with a row for each friend level. The friend-level table has two versions, and the engine check
 * picks one at each call.
 */
#include "referral/ReferralRewards.h"

#include "config/game/TableBuilding.h"
#include "messages/referral/ReferralMessages.h"

namespace velmora {

using namespace TableBuilding;

namespace {

Ptr<SocialReferralRewardMessage> Referral(int friendLevel, std::initializer_list<Item> items) {
    const auto reward = New<SocialReferralRewardMessage>();
    reward->level = friendLevel;
    reward->rewards = Items(items);
    return reward;
}

// A row's position is the tier index under which claims are saved, so rows must keep their order,
// and both versions must agree on which position stands for which level.
std::vector<Ptr<SocialReferralRewardMessage>> SocialReferralRewards_Candy() {
    return {
        Referral(50, {{1301, 1000}}),
        Referral(100, {{1301, 1000}, {1040, 1}}),
        Referral(200, {{1301, 1000}, {1130, 3}}),
        Referral(300, {{1301, 2000}, {1110, 4}}),
        Referral(500, {{1301, 5000}, {1080, 5}}),
    };
}

std::vector<Ptr<SocialReferralRewardMessage>> SocialReferralRewards_Arctic() {
    return {
        Referral(50, {{1301, 1000}}),
        Referral(100, {{1301, 1000}, {1750, 1}}),
        Referral(200, {{1301, 1000}, {1720, 3}}),
        Referral(300, {{1301, 2000}, {1730, 4}}),
        Referral(500, {{1301, 5000}, {1080, 5}}),
    };
}

} // namespace

namespace ReferralRewards {

const AppConfig::RewardList& WelcomeReward() {
    return Kept([] { return Items({{1301, 1000}}); });
}

const AppConfig::RewardList& BonusReward() {
    return Kept([] { return Items({{1301, 5000}, {1080, 5}}); });
}

const std::vector<Ptr<SocialReferralRewardMessage>>& ByFriendLevel() {
    return IsNewEngine() ? Kept<SocialReferralRewards_Arctic>() : Kept<SocialReferralRewards_Candy>();
}

} // namespace ReferralRewards

} // namespace velmora
