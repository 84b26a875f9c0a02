#include "profile/ProfileAvatarView.h"

#include "backend/features/LeaderboardRivals.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Sprite.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "store/LoggedInFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::test {
namespace {

using ProfileAvatarTest = LoggedInFixture;

TEST_F(ProfileAvatarTest, NobodyButThePlayerWearsThePlayersFaceAndEveryoneKeepsTheSameFace) {
    ProfileManager::Instance().Profile()->avatar = "avatar_03";
    const int me = LocalProfileViewData().UserId();
    const std::string mine = ProfileAvatarView::PicturePath("avatar_03", me);
    EXPECT_EQ(mine, "avatars/avatar_03");
    EXPECT_EQ(ProfileAvatarView::PicturePath("avatar_05", 77), "avatars/avatar_05") << "another face stays";
    EXPECT_EQ(ProfileAvatarView::PicturePath("68_01", 77), "avatars/68_01") << "a guest's own face";

    std::set<std::string> worn;
    for (int other = 1; other <= 40; ++other) {
        if (other == me) {
            continue;
        }
        for (const std::string_view avatar : {"avatar_03", "", "unknown_key"}) {
            const std::string picture = ProfileAvatarView::PicturePath(avatar, other);
            EXPECT_NE(picture, mine) << other << " with '" << avatar << "'";
            EXPECT_EQ(ProfileAvatarView::PicturePath(avatar, other), picture) << "the same face each time";
            worn.insert(picture);
        }
    }
    EXPECT_GT(worn.size(), 8U) << "the others are spread over the starter faces";
}

// The largest board holds fifty, the player and 49 rivals: with twelve faces for them all, two neighbours could share
// one.
TEST_F(ProfileAvatarTest, EveryRivalOnTheLargestBoardWearsAFaceOfItsOwnThatTheGameDraws) {
    constexpr int kLargestBoard = 50;
    const std::vector<backend::Rival> rivals =
        backend::Rival::Field(7, backend::BoardRules{.racers = kLargestBoard}, 0, kLargestBoard - 1);
    std::set<std::string> pictures;
    for (const backend::Rival& rival : rivals) {
        const std::string picture = ProfileAvatarView::PicturePath(rival.avatar, 1000 + rival.index);
        EXPECT_EQ(picture, Concat("avatars/", rival.avatar)) << "drawn as itself, not as a starter face";
        EXPECT_TRUE(Assets::Exists<Sprite>(picture)) << picture;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), rivals.size());
}

} // namespace
} // namespace velmora::test
