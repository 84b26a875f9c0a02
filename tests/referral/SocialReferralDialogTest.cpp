#include "messages/referral/ReferralMessages.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralView.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

using SocialReferralDialogTest = GameFixture;

// Before anyone joined, the well under the invite stood empty with no word of what it was for.
TEST_F(SocialReferralDialogTest, TheListSaysWhereFriendsWillShowUntilTheFirstJoins) {
    SocialReferralManager::Referrals().clear();
    SocialReferralView::Present(false);
    driver.WaitFor("SocialReferralDialog");
    EXPECT_TRUE(Driver::Shown("NoFriendsYet")) << Driver::Texts("SocialReferralDialog");

    auto joined = New<ReferredUserMessage>();
    joined->id = 7;
    joined->level = 120;
    joined->name = "Marigold";
    SocialReferralManager::Referrals().push_back(joined);
    SocialReferralManager::Refreshed().Invoke();
    driver.Step(2);
    EXPECT_FALSE(Driver::Shown("NoFriendsYet")) << Driver::Texts("SocialReferralDialog");
}

} // namespace
} // namespace velmora::test
