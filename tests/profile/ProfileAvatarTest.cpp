#include "profile/ProfileAvatarView.h"

#include "backend/features/LeaderboardRivals.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "services/cache/RemoteFiles.h"
#include "store/LoggedInFixture.h"
#include "ui/images/ImageExtensions.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::test {
namespace {

using ProfileAvatarTest = LoggedInFixture;

// Every new player starts with the same avatar, so a teammate who wears the player's own is the rule, not a clash.
TEST_F(ProfileAvatarTest, AnotherPlayerWearsTheFaceTheyChoseAlsoWhenItIsThePlayersOwn) {
    ProfileManager::Instance().Profile()->avatar = "avatar_03";
    const int me = LocalProfileViewData().UserId();
    EXPECT_EQ(ProfileAvatarView::PicturePath("avatar_03", me), "avatars/avatar_03");
    const struct {
        std::string_view avatar;
        int userID;
        std::string_view picture;
    } cases[] = {{"avatar_03", me + 1, "avatars/avatar_03"},
                 {"avatar_03", me + 2, "avatars/avatar_03"},
                 {"avatar_05", 77, "avatars/avatar_05"},
                 {"68_01", 77, "avatars/68_01"}};
    for (const auto& [avatar, userID, picture] : cases) {
        EXPECT_EQ(ProfileAvatarView::PicturePath(avatar, userID), picture) << avatar << " worn by " << userID;
    }

    std::set<std::string> worn;
    for (int other = 1; other <= 40; ++other) {
        for (const std::string_view avatar : {"", "unknown_key"}) {
            const std::string picture = ProfileAvatarView::PicturePath(avatar, other);
            EXPECT_EQ(ProfileAvatarView::PicturePath(avatar, other), picture) << "the same face each time";
            worn.insert(picture);
        }
    }
    EXPECT_GT(worn.size(), 8U) << "players without a face are spread over the starter faces";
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

// The backend publishes the avatars' pictures; the game shows its packaged one at once and the fetched one, kept on
// disk, as it arrives. A key that the content network has not got keeps the packaged picture, and an image given
// another avatar before the first one's picture came shows the later one.
TEST_F(ProfileAvatarTest, AnAvatarsPictureFromTheContentNetworkReplacesThePackagedOneAsItArrives) {
    const auto makeImage = [] { return GameObject::Create<RectTransform>("Avatar")->AddComponent<Image>(); };
    const auto option = [](std::string name) {
        AvatarOption avatar;
        avatar.name = std::move(name);
        return avatar;
    };
    const std::string root = AvatarOption::RemoteImagePath();
    ASSERT_TRUE(root.starts_with("http://127.0.0.1:")) << root;

    const Ref<Image> image = makeImage();
    const Ptr<Sprite> packaged = Assets::Load<Sprite>("avatars/avatar_03");
    option("avatar_03").LoadAvatarIntoImage(image);
    EXPECT_EQ(image->GetSprite(), packaged) << "at once";
    driver.WaitUntil([&] { return image->GetSprite() != packaged; }, "the fetched picture");
    EXPECT_TRUE(image->Enabled());
    EXPECT_TRUE(Files::Exists(RemoteFiles::GetCachedPath(root + "avatar_03.png"))) << "kept on disk";

    const Ref<Image> unknown = makeImage();
    const Ptr<Sprite> standBy = Assets::Load<Sprite>("avatars/avatar_default");
    option("face_of_tomorrow").LoadAvatarIntoImage(unknown);
    driver.Advance(3);
    EXPECT_EQ(unknown->GetSprite(), standBy) << "nothing to fetch";

    const Ref<Image> reused = makeImage();
    option("avatar_04").LoadAvatarIntoImage(reused);
    option("avatar_05").LoadAvatarIntoImage(reused);
    const Ref<Image> expected = makeImage();
    driver.WaitUntil([&] { return GetCachedSprite(expected, root + "avatar_05.png"); }, "the second picture");
    driver.WaitUntil([&] { return ImageExtensions::IsCachedSpriteDownloaded(root + "avatar_04.png"); }, "the first");
    driver.Advance(0.5);
    EXPECT_EQ(reused->GetSprite(), expected->GetSprite());
}

} // namespace
} // namespace velmora::test
