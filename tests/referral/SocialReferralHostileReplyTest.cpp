/*
 * Feeds raw reply bodies to the referral manager as if the backend had sent them, and checks what
 * ends up in the player's saved fields and in the list of referrals. Bodies go through
 * ReplyFromBody into the handlers for a redeemed code and for the referral list, so parsing and
 * handling are tested together and no request is made. A damaged or senseless answer must change
 * nothing, and a partly good one must yield its good rows.
 */
#include "messages/app/UserConfigMessage.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/referral/ReferralReplies.h"
#include "messages/user/SavedFields.h"
#include "referral/SocialReferralManager.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

/// A level-40 player whose account was made an hour ago, facing whatever the backend answers.
class SocialReferralHostileReplyTest : public PlayerFixture {
protected:
    // The base's SetUp comes first, as the state and the saved fields used here belong to it.
    void SetUp() override {
        PlayerFixture::SetUp();
        state->userConfig = New<UserConfigMessage>();
        state->userConfig->userCreatedTime = static_cast<int>(Clock::UnixSeconds() - 3600);
        SetSavedLevel(40);
    }

    static SocialReferralManager& Referral() { return SocialReferralManager::Instance(); }

    // Keeps the stored order, so the comparisons below check the sorting as well as the contents.
    static std::vector<int> ReferredIds() {
        std::vector<int> ids;
        for (const Ptr<ReferredUserMessage>& user : SocialReferralManager::Referrals()) {
            ids.push_back(user->id);
        }
        return ids;
    }
};

TEST_F(SocialReferralHostileReplyTest, OnlyAReadableReferrerWithAnAccountRedeemsTheCode) {
    // A referrer of 0 means that nothing may be saved. The id may come as a number or as digits in
    // a string, but it must be above zero and fit an int: 4294967296 is 2 to the 32nd and would
    // wrap to 0 in 32 bits. A good profile does not help if success is false or is no boolean.
    const struct {
        const char* body;
        int referrer;
    } kCases[] = {
        {R"({"success":true,"referrerProfile":{"id":42}})", 42},
        {R"({"success":true,"referrerProfile":{"id":"42"}})", 42},
        {R"({"success":true,"referrerProfile":{"id":42)", 0},
        {"<html>", 0},
        {R"({"success":true})", 0},
        {R"({"success":true,"referrerProfile":null})", 0},
        {R"({"success":true,"referrerProfile":"Ann"})", 0},
        {R"({"success":true,"referrerProfile":{"id":-4}})", 0},
        {R"({"success":true,"referrerProfile":{"id":0}})", 0},
        {R"({"success":true,"referrerProfile":{"id":4294967296}})", 0},
        {R"({"success":true,"referrerProfile":{"id":1e300}})", 0},
        {R"({"success":true,"referrerProfile":{"id":"Ann"}})", 0},
        {R"({"success":false,"errorMessage":"SOCIAL_REFERRAL_ERROR:INVALID_CODE","referrerProfile":{"id":42}})", 0},
        {R"({"success":"yes","referrerProfile":{"id":42}})", 0},
    };
    for (const auto& c : kCases) {
        // A saved referrer is not replaced by a later answer, so without this reset the 42 of the
        // first case would stand through all the others.
        kSavedReferredByUserId.Of(saved) = 0;
        kSavedFriends.Of(saved).clear();
        Referral().RedeemAnswered("ABCD2345", ReplyFromBody<SocialReferralRedeemCodeJson>(c.body));
        EXPECT_EQ(kSavedReferredByUserId.Of(saved), c.referrer) << c.body;
        EXPECT_EQ(kSavedFriends.Of(saved), c.referrer ? std::vector<int>{c.referrer} : std::vector<int>{}) << c.body;
    }

    // No reset between these two: 42 is taken first, and the valid answer naming 7 must then
    // change neither the referrer nor the friends.
    for (const char* referrer : {"42", "7"}) {
        Referral().RedeemAnswered("ABCD2345", ReplyFromBody<SocialReferralRedeemCodeJson>(Concat(
                                                  R"({"success":true,"referrerProfile":{"id":)", referrer, "}}")));
    }
    EXPECT_EQ(kSavedReferredByUserId.Of(saved), 42) << "a repeated answer names no second referrer";
    EXPECT_EQ(kSavedFriends.Of(saved), std::vector<int>{42});
}

TEST_F(SocialReferralHostileReplyTest, EachReferredPlayerCountsOnceAndRowsWithoutOneAreLeftOut) {
    const auto answer = [](std::string_view body) {
        Referral().ReferralsAnswered(ReplyFromBody<SocialReferralReferralsJson>(body));
    };
    // The first row of an id wins, so player 7 stays at level 120. Ids of 0 or "x" and entries
    // that are no objects are dropped, while rows with a good id but an absurd level are kept.
    answer(R"({"success":true,"referredProfiles":[)"
           R"({"id":7,"level":120},{"id":7,"level":600},{"id":7,"level":700},)"
           R"({"id":0,"level":500},{"id":"x","level":500},)"
           R"(null,"someone",3,)"
           R"({"id":8,"level":-5},{"id":9,"level":1e300},{"id":10,"level":2147483647}]})");
    EXPECT_EQ(ReferredIds(), (std::vector<int>{10, 7, 8, 9})) << "the most rewards first";
    // Counted by rows, 7 at 600, 7 at 700 and 10 would make the three that earn the bonus.
    EXPECT_FALSE(Referral().IsBonusReferralRewardAvailable()) << "one account at level 500, however often listed";
    // Player 10 has reached all five tiers and player 7 those of 50 and 100; players 8 and 9 add
    // nothing, which also puts them last in the order.
    EXPECT_EQ(Referral().GetNumberOfUnclaimedRewards(), 5 + 2);
    EXPECT_EQ(kSavedFriends.Of(saved), (std::vector<int>{10, 7, 8, 9}));

    for (const char* broken : {R"({"success":true,"referredProfiles":[{"id":11})", "", R"({"success":false})",
                               R"({"referredProfiles":[{"id":11,"level":900}]})"}) {
        // Success must be stated: a body cut short, a refusal and a list without the success field
        // each leave the four stored players alone.
        answer(broken);
        EXPECT_EQ(ReferredIds(), (std::vector<int>{10, 7, 8, 9})) << broken << ": the stored list stays";
    }

    // A good answer replaces the whole list, so the four go. A negative id is valid here, though
    // the same is refused for a referrer above.
    answer(R"({"success":true,"referredProfiles":[{"id":-21,"level":40}]})");
    EXPECT_EQ(ReferredIds(), std::vector<int>{-21}) << "the backend's own players, whose ids lie below zero";
}

} // namespace
} // namespace velmora::test
