/*
 * Tests the referral manager's rules directly, without dialogs or a backend. Friends and codes are
 * put straight into its static lists, replies are built as objects and handed to its answer
 * handler, and the results are read back from the manager and the player's saved fields. Covered
 * are the counting of rewards, the time in which a code may be redeemed, the barring of refused
 * codes, the saving of a referrer, the clearing of expired codes and a fetch without a session.
 */
#include "referral/SocialReferralManager.h"
#include "config/player/AppUser.h"

#include "messages/app/UserConfigMessage.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/referral/ReferralReplies.h"
#include "referral/SocialReferralAPI.h"
#include "services/time/TimeUtils.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

/// A player whose account was made an hour ago and who has played on one day.
class SocialReferralManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        state = App::State();
        state->userConfig = New<UserConfigMessage>();
        state->userConfig->userCreatedTime = static_cast<int>(Clock::UnixSeconds() - 3600);
        SetSavedLevel(40);
    }

    static SocialReferralManager& Referral() { return SocialReferralManager::Instance(); }

    // Adds the friend to the manager's own list and returns the same entry, so a test can ask
    // about one friend as well as about the total.
    static Ptr<ReferredUserMessage> Friend(int id, int level) {
        auto user = New<ReferredUserMessage>();
        user->id = id;
        user->level = level;
        SocialReferralManager::Referrals().push_back(user);
        return user;
    }

    // A reply that failed; its error text alone tells a refusal by the backend from a failure of
    // the network.
    static Ptr<SocialReferralRedeemCodeJson> Refused(std::string error) {
        auto reply = New<SocialReferralRedeemCodeJson>();
        reply->success = false;
        reply->errorMessage = std::move(error);
        return reply;
    }

    // Held so that a test can change the account's age after SetUp.
    Ptr<AppStateMessage> state;
};

TEST_F(SocialReferralManagerTest, EachFriendCountsTheTiersTheyReachedAndThreeAtLevel500AddOneBonus) {
    const Ptr<ReferredUserMessage> at120 = Friend(7, 120);
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewardsForReferredUser(*at120), 2) << "levels 50 and 100";
    // Claims tier index 0, one of the two that level 120 has reached, which leaves one.
    Referral().SetReferralRewardClaimed(7, 0);
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewardsForReferredUser(*at120), 1);
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewardsForReferredUser(*Friend(8, 500)), 5);
    Friend(9, 500);
    EXPECT_FALSE(Referral().IsBonusReferralRewardAvailable()) << "two at level 500";
    Friend(10, 600);
    EXPECT_TRUE(Referral().IsBonusReferralRewardAvailable());
    // In order: friend 7 with one claimed, friends 8, 9 and 10 with five each, and the bonus, 17
    // in all. Level 600 gives no more than level 500 does.
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewards(), 1 + 5 + 5 + 5 + 1);
    Friend(11, 500);
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewards(), 1 + 5 + 5 + 5 + 5 + 1) << "a fourth adds no second bonus";
    Referral().SetBonusReferralRewardClaimed();
    // Claiming the bonus takes off just the final 1, from 22 to 21, and leaves the friends' own
    // rewards unclaimed.
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewards(), 1 + 5 + 5 + 5 + 5);
}

TEST_F(SocialReferralManagerTest, ANewPlayerMayRedeemForAWeekOfTheAccountAndSevenDaysOfPlay) {
    EXPECT_TRUE(Referral().ShouldShowCodeRedemption());
    // An account exactly as old as the window is already too old, so the window's end is not part
    // of it.
    state->userConfig->userCreatedTime = static_cast<int>(Clock::UnixSeconds() - SocialReferralManager::ReferralWindow);
    EXPECT_FALSE(Referral().ShouldShowCodeRedemption()) << "a week after the account was made";
    // The account is made new again, so that the saved referrer alone can be what ends the
    // redemption.
    state->userConfig->userCreatedTime = static_cast<int>(Clock::UnixSeconds() - 3600);
    App::User().Saved(kSavedReferredByUserId) = 3;
    EXPECT_FALSE(Referral().ShouldShowCodeRedemption()) << "once redeemed";
}

TEST_F(SocialReferralManagerTest, OnlyTheBackendsRefusalBarsAnInviteLinksCode) {
    const struct {
        const char* error;
        bool barred;
    } kCases[] = {{"-8003 timeout", false}, {"-1 no network", false}, {"SOCIAL_REFERRAL_ERROR:INVALID_CODE", true}};
    for (const auto& answer : kCases) {
        // Each case uses the same code, and a barred code would not be cached again, so the static
        // black list is emptied first.
        SocialReferralManager::BlackListedCodes().clear();
        Referral().HandleAttributionDeepLinkData({{"referralCode", "  abcd2345 "}});
        ASSERT_EQ(Referral().CachedCode, "ABCD2345") << "upper-cased, without the spaces";
        Referral().RedeemAnswered("ABCD2345", Refused(answer.error));
        EXPECT_EQ(SocialReferralManager::BlackListedCodes().contains("ABCD2345"), answer.barred) << answer.error;
        // The cached code is dropped after a failure of either kind; only the black list tells the
        // two apart.
        EXPECT_EQ(Referral().CachedCode, "") << answer.error;
    }
    // Relies on the last case above being the backend's refusal, which left the code on the black
    // list.
    Referral().HandleAttributionDeepLinkData({{"referralCode", "ABCD2345"}});
    EXPECT_EQ(Referral().CachedCode, "") << "a barred code is not cached again";
}

TEST_F(SocialReferralManagerTest, ARedeemedCodeSetsTheReferrerOnceAndCountsThemAmongTheFriends) {
    auto reply = New<SocialReferralRedeemCodeJson>();
    reply->success = true;
    reply->referrerProfile = New<SocialReferralProfileJson>();
    reply->referrerProfile->id = 42;
    // The one id of 42 has to reach two saved fields, the referrer and the friends, and the saved
    // referrer then ends the redemption.
    Referral().RedeemAnswered("ABCD2345", reply);
    EXPECT_EQ(App::User().Saved(kSavedReferredByUserId), 42);
    EXPECT_EQ(App::User().Saved(kSavedFriends), std::vector<int>{42});
    EXPECT_FALSE(Referral().ShouldShowCodeRedemption());
}

TEST_F(SocialReferralManagerTest, AnExpiredCodeGoesWhenTheDialogCloses) {
    // Ten seconds past, expiring at this very second, and an hour ahead. The codes are named after
    // these offsets, and C0 must go too: a code is no longer valid in the second it expires.
    for (const int64_t left : {-10, 0, 3600}) {
        auto code = New<ReferralCodeMessage>();
        code->code = Concat("C", left);
        code->expiration = TimeUtils::Now() + left;
        SocialReferralManager::Codes().push_back(code);
    }
    int raised = 0;
    // Kept in a variable because the same action is needed again to unsubscribe.
    const Action<> count = [&raised] { ++raised; };
    SocialReferralManager::Refreshed() += count;
    Referral().ClearExpiredCodes();
    // Taken off before the test ends, as the action is static and would otherwise keep a reference
    // to the local counter.
    SocialReferralManager::Refreshed() -= count;
    ASSERT_EQ(SocialReferralManager::Codes().size(), 1u);
    EXPECT_EQ(SocialReferralManager::Codes()[0]->code, "C3600");
    // Two codes were removed, yet the refresh is raised once for both.
    EXPECT_EQ(raised, 1);
}

TEST_F(SocialReferralManagerTest, WithoutASessionTheFetchChangesNothing) {
    // Stored beforehand, so a fetch that emptied the list before finding no session would be
    // noticed.
    Friend(7, 120);
    Referral().RefreshReferrals(false, true);
    EXPECT_EQ(SocialReferralManager::Referrals().size(), 1u);
}

} // namespace
} // namespace velmora::test
