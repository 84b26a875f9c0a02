/*
 * Checks how TryPatch merges one message into another: what the patch sets is taken over and the
 * rest stays. Nested messages, lists, maps and dictionary messages each have a merging rule of
 * their own. A patch that does not suit leaves the target as it was and is reported in the log, so
 * the tests read the log as well as the fields.
 */
#include "messages/app/AppStateMessage.h"
#include "messages/base/ProtobufDictionary.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Patch, TakesOnlyWhatThePatchSets) {
    auto user = New<UserStateMessage>();
    user->level = 3;
    user->coins = 10;
    user->languageCode = "de";
    user->expansionScheduleVersion = 2;
    user->puzzleItems = {{1, 1}, {2, 2}};
    user->session = New<SessionMessage>();
    user->session->id = 8;
    auto patch = New<UserStateMessage>();
    patch->level = 5;
    patch->puzzleItems = {{2, 7}};
    kSavedFriends.Of(patch) = {4, 5};
    patch->session = New<SessionMessage>();
    patch->session->day = 2;
    kSavedBoostStreak.Of(patch) = New<UserBoostStreakEventMessage>();

    user->TryPatch(patch);

    EXPECT_EQ(user->level, 5);
    EXPECT_EQ(user->coins, 10);
    EXPECT_EQ(user->languageCode, "de");
    EXPECT_EQ(user->expansionScheduleVersion, 2);
    // A map field is replaced as a whole, so the entry for key 1 is gone.
    EXPECT_THAT(user->puzzleItems, ElementsAre(Pair(2, 7)));
    EXPECT_THAT(kSavedFriends.Of(user), ElementsAre(4, 5));
    // Both sides have a session, so it is merged field by field: the id stays and only the day
    // comes from the patch.
    EXPECT_EQ(user->session->id, 8);
    EXPECT_EQ(user->session->day, 2);
    // The user had no boost streak to merge into, so the patch's own is taken.
    EXPECT_EQ(kSavedBoostStreak.Of(user), kSavedBoostStreak.Of(patch));
}

TEST(Patch, ChangesAListByIndexOnlyWhenTheLengthsAgree) {
    const auto old = New<RewardItemMessage>(1, 1);
    const auto fresh = New<RewardItemMessage>(2, 1);
    LevelRewardMessage reward(1, {old, old, old});

    // Two items against three: the whole list is refused, not just the part that has no
    // counterpart.
    reward.TryPatch(New<LevelRewardMessage>(0, std::vector{fresh, fresh}));
    EXPECT_THAT(reward.items, ElementsAre(old, old, old));
    EXPECT_TRUE(test::Logged("Invalid patched collection for field items"));

    // With equal lengths each item replaces the one at its index, and a null keeps the old one.
    reward.TryPatch(New<LevelRewardMessage>(0, std::vector<Ptr<RewardItemMessage>>{fresh, nullptr, fresh}));
    EXPECT_THAT(reward.items, ElementsAre(fresh, old, fresh));
}

TEST(Patch, RefusesAnotherClass) {
    LevelRewardMessage reward(1, {});
    auto derived = New<BoostStreakLevelRewardMessage>();
    derived->level = 2;

    reward.TryPatch(nullptr);
    // The level 2 it offers is not taken, because the class is not the target's own.
    reward.TryPatch(derived);

    EXPECT_EQ(reward.level, 1);
    EXPECT_TRUE(test::Logged("Invalid Patch Type: velmora.BoostStreakLevelRewardMessage."));
}

TEST(Patch, ADictionaryIsPatchedByKey) {
    IntToIntDictionaryMessage dictionary(OrderedMap<int, int>{{1, 10}, {2, 20}});
    dictionary.TryPatch(New<IntToIntDictionaryMessage>(OrderedMap<int, int>{{2, 0}, {3, 30}}));
    // Unlike the map field above, key 1 survives here. Key 2 takes even a zero, and key 3 is
    // added.
    EXPECT_THAT(dictionary.data, ElementsAre(Pair(1, 10), Pair(2, 0), Pair(3, 30)));
}

} // namespace
} // namespace velmora
