/*
 * Runs the game through a restart and through failed redemptions to check what the player is paid
 * and told. The first test saves a referrer without the welcome reward, launches again and
 * compares the wallet. The second hands failed replies to the manager and reads the text of the
 * error dialog it opens.
 */
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerWallet.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/referral/ReferralReplies.h"
#include "referral/SocialReferralManager.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

using SocialReferralWelcomeTest = GameFixture;
using SocialReferralErrorTest = GameFixture;

TEST_F(SocialReferralWelcomeTest, AWelcomeThatAKillLeftUnpaidIsPaidOnceAtTheNextStart) {
    // The code was redeemed and saved; the game was killed before the welcome dialog closed.
    App::User().Saved(kSavedReferredByUserId) = 42;
    const int coins = UserWallet().Coins();
    // Saved at once, so that the launch after it starts from the referrer and the coins noted
    // above.
    AppController::Instance().SaveSync();
    Launch();
    EXPECT_TRUE(SocialReferralManager::Instance().IsWelcomeRewardClaimed());
    const int welcomed = UserWallet().Coins();
    EXPECT_GE(welcomed, coins + 1000);
    // The paid state is saved and started from again: the claim must have been stored with the
    // coins, or they would be paid twice.
    AppController::Instance().SaveSync();
    Launch();
    EXPECT_EQ(UserWallet().Coins(), welcomed) << "once";
}

// A time-out's text is the network's own, which has no translation: the dialog said nothing at all.
TEST_F(SocialReferralErrorTest, AFailedRedeemSaysTheBackendsReasonOrThatTheNetworkFailed) {
    // The backend's own error is itself a key for the translation, while the network's text is
    // replaced by a general one.
    const struct {
        const char* error;
        const char* said;
    } kCases[] = {{"-8003 timeout", "NETWORK_ERROR:BODY"},
                  {"SOCIAL_REFERRAL_ERROR:INVALID_CODE", "SOCIAL_REFERRAL_ERROR:INVALID_CODE"}};
    for (const auto& answer : kCases) {
        auto reply = New<SocialReferralRedeemCodeJson>();
        reply->errorMessage = answer.error;
        SocialReferralManager::Instance().RedeemAnswered("ABCD2345", reply);
        driver.WaitFor("SocialReferralErrorDialog");
        EXPECT_NE(Driver::Texts("SocialReferralErrorDialog").find(Localize(answer.said)), std::string::npos)
            << answer.error << ": " << Driver::Texts("SocialReferralErrorDialog");
        // Closed between the cases, so that the next wait cannot find the dialog of the last one.
        driver.Back();
        driver.WaitGone("SocialReferralErrorDialog");
    }
}

} // namespace
} // namespace velmora::test
