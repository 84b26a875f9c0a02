#include "app/control/AppController.h"
#include "messages/user/UserStateMessage.h"
#include "referral/SocialReferralManager.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

using SocialReferralWelcomeTest = GameFixture;

TEST_F(SocialReferralWelcomeTest, AWelcomeThatAKillLeftUnpaidIsPaidOnceAtTheNextStart) {
    // The code was redeemed and saved; the game was killed before the welcome dialog closed.
    App::User().User()->referredByUserId = 42;
    const int coins = App::User().Coins();
    AppController::Instance().SaveSync();
    Launch();
    EXPECT_TRUE(SocialReferralManager::Instance().IsWelcomeRewardClaimed());
    const int welcomed = App::User().Coins();
    EXPECT_GE(welcomed, coins + 1000);
    AppController::Instance().SaveSync();
    Launch();
    EXPECT_EQ(App::User().Coins(), welcomed) << "once";
}

} // namespace
} // namespace velmora::test
