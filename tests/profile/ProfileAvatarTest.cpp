#include "profile/ProfileAvatarView.h"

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

} // namespace
} // namespace velmora::test
