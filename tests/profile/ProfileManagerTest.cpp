/*
 * Checks the profile's name, avatar and years played, and the list of avatars on offer, by writing
 * the fixture's state and reading the answers back from the two managers. Profile() hands out the
 * object held in saved->profile and builds one when that is null, so a test clears the field to
 * start on a new profile. Logging in between two calls shows what an existing profile keeps and
 * what the account replaces.
 */
#include "profile/ProfileManager.h"
#include "app/localization/LocalizationManager.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "support/PlayerFixture.h"

#include <chrono>

namespace velmora::test {
namespace {

class ProfileManagerTest : public PlayerFixture {
protected:
    static ProfileManager& Profiles() { return ProfileManager::Instance(); }

    // Sets the ID and the token together; a test goes offline again by clearing the token alone,
    // with the ID left in place.
    void LogIn(const std::string& userID) {
        state->userID = userID;
        state->sessionToken = "token";
    }

    // The room decides who gets the avatar: 0 is open to the player here, 999 is still locked, and
    // -1 is offered only to the winner named in the user config.
    void AddAvatar(const std::string& name, int room) {
        auto avatar = New<AvatarMessage>();
        avatar->name = name;
        avatar->room = room;
        context->socialAvatars.push_back(avatar);
        AvatarManager::Instance().ResetCache();
    }

    // Midnight UTC of the date, in seconds: 2020-03-15 gives 1584230400, which still fits the int
    // fields it is cast to.
    static int64_t UnixTime(int y, unsigned m, unsigned d) {
        using namespace std::chrono;
        return sys_seconds(sys_days(year(y) / month(m) / day(d))).time_since_epoch().count();
    }
};

TEST_F(ProfileManagerTest, ANewAccountIsNamedAfterTheLastFourDigitsOfItsId) {
    // The last four digits are read as a number, so leading zeros go: "u10000" ends in 0000 and
    // gives Player0. "u0" gets Player1010, the name that a profile has before any login.
    const std::pair<std::string, std::string> cases[] = {
        {"u123456789", "Player6789"}, {"u42", "Player42"}, {"u10000", "Player0"}, {"u0", "Player1010"}};
    for (const auto& [id, name] : cases) {
        saved->profile = nullptr;
        LogIn(id);
        EXPECT_EQ(Profiles().Profile()->name, name) << id;
        EXPECT_FALSE(Profiles().Profile()->isNameSet);
    }
}

TEST_F(ProfileManagerTest, ANameAndAvatarChosenBeforeTheFirstLoginAreKept) {
    AddAvatar("avatar_03", 0);
    const Ptr<ProfileMessage> offline = Profiles().Profile();
    EXPECT_EQ(saved->profile, offline);
    EXPECT_EQ(offline->name, "Player1010");
    EXPECT_EQ(offline->displayedMasteryBadges, std::vector<uint64_t>(3, 0));

    // The name is still unset here, so the login replaces Player1010 with the account's name but
    // leaves the chosen avatar alone.
    offline->avatar = "avatar_03";
    LogIn("u123456789");
    EXPECT_EQ(Profiles().Name(), "Player6789");
    EXPECT_EQ(Profiles().Profile()->avatar, "avatar_03");

    saved->profile = nullptr;
    state->sessionToken.clear();
    Profiles().Profile()->name = "Rosie";
    // This flag is what keeps "Rosie" through the login below.
    Profiles().Profile()->isNameSet = true;
    LogIn("u123456789");
    EXPECT_EQ(Profiles().Name(), "Rosie");
}

TEST_F(ProfileManagerTest, NamesAndDescriptionsAreCheckedForLengthAndWords) {
    const std::string length = Localize("PROFILE:NAME_ERROR:INCORRECT_LENGTH");
    const std::string rude = Localize("PROFILE:NAME_ERROR:GENERIC");
    // Three to fifteen characters pass, and a leading space counts: " Al" is three long. The word
    // check sees through spaces, so "Mr Shi T" is refused although its length is fine.
    const std::pair<std::string, std::optional<std::string>> names[] = {
        {"Al", length},
        {"Ali", std::nullopt},
        {"Fifteen letters", std::nullopt},
        {"Sixteen letters!", length},
        {" Al", std::nullopt},
        {"ليلى", std::nullopt},
        {"Mr Shi T", rude},
    };
    for (const auto& [name, error] : names) {
        EXPECT_EQ(Profiles().CheckName(name), error) << name;
    }
    EXPECT_EQ(Profiles().CheckDescription(""), std::nullopt);
    EXPECT_EQ(Profiles().CheckDescription("We play every day"), std::nullopt);
    EXPECT_EQ(Profiles().CheckDescription("no sh it here"), Localize("TEAM_CREATE_TAB:DESCRIPTION_ERROR:GENERIC"));
}

TEST_F(ProfileManagerTest, YearsPlayedCountWholeYearsByTheServerClock) {
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->userCreatedTime = static_cast<int>(UnixTime(2020, 3, 15));
    // One day short of the third anniversary, so two years count; the day itself makes it three.
    state->lastKnownServerTime = static_cast<int>(UnixTime(2023, 3, 14));
    Profiles().CalculateYearsPlayed();
    EXPECT_EQ(Profiles().Profile()->yearsPlayed, 2);
    state->lastKnownServerTime = static_cast<int>(UnixTime(2023, 3, 15));
    Profiles().CalculateYearsPlayed();
    EXPECT_EQ(Profiles().Profile()->yearsPlayed, 3);

    // A creation time of 0 leaves the earlier count of 3 as it was, rather than resetting it.
    state->userConfig->userCreatedTime = 0;
    Profiles().CalculateYearsPlayed();
    EXPECT_EQ(Profiles().Profile()->yearsPlayed, 3);
}

TEST_F(ProfileManagerTest, AWonCustomAvatarIsOfferedSecondAndOthersOnlyResolve) {
    AddAvatar("avatar_01", 0);
    AddAvatar("avatar_02", 0);
    AddAvatar("winner_a", -1);
    AddAvatar("winner_b", -1);
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->sweepstakesWinnerCustomAvatar = "winner_b";

    std::vector<std::string> offered;
    for (const Ptr<AvatarOption>& option : AvatarManager::Instance().Options()) {
        offered.push_back(option->name);
        EXPECT_TRUE(option->unlocked) << option->name;
    }
    // winner_b was added last yet comes second, while winner_a is left out and can only be looked
    // up by name.
    EXPECT_EQ(offered, (std::vector<std::string>{"avatar_01", "winner_b", "avatar_02"}));
    EXPECT_EQ(AvatarManager::Instance().GetAvatar("winner_a", 0)->ToString(), "winner_a");
    EXPECT_EQ(AvatarManager::Instance().GetAvatar("from a newer game", 0)->ToString(), "default");

    // The map keeps the order in which avatars were met, and counts round.
    EXPECT_EQ(AvatarManager::Instance().GetAvatarByIndex(0)->ToString(), "avatar_01");
    // Four added avatars and the default make five entries, so index 5 comes back to 0.
    EXPECT_EQ(AvatarManager::Instance().GetAvatarByIndex(5)->ToString(), "avatar_01");
    EXPECT_EQ(AvatarManager::Instance().GetAvatarByIndex(4)->ToString(), "default");
}

TEST_F(ProfileManagerTest, WithoutUnlockedAvatarsANewProfileHasTheDefaultOne) {
    AddAvatar("room_avatar", 999);
    LogIn("u5");
    EXPECT_EQ(AvatarManager::Instance().GetRandomUnlockedAvatar(), "default");
    EXPECT_EQ(Profiles().Profile()->avatar, "default");
}

TEST_F(ProfileManagerTest, AWinnersFrameShowsWithoutARunningSeason) {
    // The name is the same in both calls, so the second argument alone, -1 or 0, decides about the
    // frame.
    EXPECT_TRUE(AvatarManager::Instance().GetAvatar("avatar_01", -1)->ShowSeasonPassBorder());
    EXPECT_FALSE(AvatarManager::Instance().GetAvatar("avatar_01", 0)->ShowSeasonPassBorder());
}

} // namespace
} // namespace velmora::test
