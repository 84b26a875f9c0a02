#include "hud/menu/BottomMenuHudView.h"

#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/HomeDriver.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "home/HomeRoom.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "mastery/MasteryGates.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

#include "teams/TeamManager.h"
#include "ui/views/ViewPresentationManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace velmora::test {
namespace {

class BottomMenuTabsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DebugLevels::SetLevel(21);
        RefreshHome(true, false);
        driver.Advance(1);
        driver.Run("popups");
        ASSERT_TRUE(HUD()->IsShowingHUD());
    }

    static Ref<HUDView> HUD() { return HUDView::AtHome(); }
    static Ref<BottomMenuHudView> Menu() { return HUD()->BottomMenuHUD(); }

    static bool Shows(std::string_view tab) {
        return std::ranges::any_of(Menu()->VisibleTabs(), [tab](const std::string& shown) {
            return std::string_view(shown).substr(0, shown.find(':')) == tab;
        });
    }

    /// Taps the player's own tab, which shows for one who may see their profile.
    void TapProfile() {
        const Ref<GameObject> tab = FindRecursively(Menu()->GetGameObject(), "Profile");
        tab->SetActive(true);
        ASSERT_TRUE(Menu()->IsTappable());
        tab->GetComponent<Button>()->Click();
        driver.Advance(1);
    }

    static bool ProfileOpen() { return Driver::Find("ProfileView") != nullptr; }
};

TEST_F(BottomMenuTabsTest, PastThePreviewLevelTheWorkshopsAndTheMatchesTabsShowWithNothingRunning) {
    EXPECT_TRUE(Shows("DIY"));
    EXPECT_TRUE(Shows("PVP"));
}

// A tab's spotlight dims and holds every other tab, those after it in the row as well as those before; the lit tab
// takes the tap, and with the spotlight gone the row takes taps again.
TEST_F(BottomMenuTabsTest, ATabsSpotlightHoldsEveryOtherTab) {
    const Ref<GameObject> lit = Driver::Find("Tabs/Challenges");
    const auto others = {"Tabs/Career", "Tabs/DIY", "Tabs/PVP"};
    lit->GetComponent<BottomMenuHudButtonView>()->SetSpotlightShown(true);
    driver.Advance(1);
    EXPECT_TRUE(Driver::CanBeTapped(*lit));
    for (const char* other : others) {
        EXPECT_FALSE(Driver::CanBeTapped(*Driver::Find(other))) << other;
    }

    lit->GetComponent<BottomMenuHudButtonView>()->SetSpotlightShown(false);
    driver.Advance(1);
    for (const char* other : others) {
        EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find(other))) << other;
    }
}

// A long name, such as the workshop's in Italian, reads at the size of the names beside it rather than fitted smaller
// on its own.
TEST_F(BottomMenuTabsTest, TheTabsNamesReadAtOneSize) {
    OnEveryShape([&](DeviceShape, bool) {
        DebugLevels::SetLevel(210);
        RefreshHome(true, false);
        driver.Advance(1);
        driver.Run("popups");
        const Ref<GameObject> tabs = FindRecursively(Menu()->GetGameObject(), "Tabs");
        ASSERT_TRUE(tabs);
        FindRecursively(Driver::Find("Tabs/DIY"), "Caption")->GetComponent<velmora::Text>()->SetText("Laboratorio");
        driver.Advance(1);
        std::vector<std::pair<std::string, float>> read;
        for (const Ref<velmora::Text>& caption : tabs->GetComponentsInChildren<velmora::Text>()) {
            if (caption->GetGameObject()->Name() == "Caption" && !caption->GetText().empty()) {
                EXPECT_TRUE(caption->FitsBox()) << caption->GetText();
                read.emplace_back(caption->GetText(), caption->GetLayout().FontSize());
            }
        }
        ASSERT_GE(read.size(), 4u);
        for (const auto& [name, size] : read) {
            EXPECT_NEAR(size, read.front().second, 0.5f) << name << " beside " << read.front().first;
        }
    });
}

// In Japanese one long name, the profile's, brought every name of the tablet's dock down to a size well below the
// English and the other scripts' names.
TEST_F(BottomMenuTabsTest, TheJapaneseTabsNamesReadAsLargeAsTheEnglishOnEitherShape) {
    const char* kTabNames[] = {"HUD:TAB_ROOMS", "HUD:TAB_CHALLENGES", "HUD:TAB_DIY", "HUD:TAB_PROFILE",
                               "HUD:TAB_PVP",   "HUD:TAB_TEAMS",      "HUD:TAB_VIP", "HUD:TAB_EVENTS"};
    std::map<DeviceShape, float> english;
    for (const char* locale : {"en_US", "ja_JP"}) {
        SCOPED_TRACE(locale);
        LaunchOptions options = DefaultOptions();
        options.locale = locale;
        options.dataFolder /= locale;
        OnEachShape(
            [&](DeviceShape shape) {
                DebugLevels::SetLevel(60);
                RefreshHome(true, false);
                driver.Advance(1);
                driver.Run("popups");
                const Ref<GameObject> tabs = FindRecursively(Menu()->GetGameObject(), "Tabs");
                ASSERT_TRUE(tabs);
                // Each tab's name in turn in one tab, as the dock that offers that tab shows it beside the others.
                const Ref<velmora::Text> caption =
                    FindRecursively(Driver::Find("Tabs/DIY"), "Caption")->GetComponent<velmora::Text>();
                float smallest = std::numeric_limits<float>::max();
                for (const char* name : kTabNames) {
                    caption->SetText(Localize(name));
                    driver.Advance(0.2);
                    smallest = std::min(smallest, caption->GetLayout().FontSize());
                }
                if (english.contains(shape)) {
                    EXPECT_GE(smallest, english[shape] * 0.9f);
                } else {
                    english[shape] = smallest;
                }
            },
            options);
    }
}

// Before its level the projects' tab only says when it opens; the room keeps its icons.
TEST_F(BottomMenuTabsTest, TheProjectsTabBeforeItsLevelLeavesTheRoomItsIcons) {
    skipHomeIntroductions = false;
    skipOpeningStory = false;
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "new";
    Launch(options);
    DebugLevels::SetLevel(3);
    RefreshHome(true, false);
    driver.Advance(1);
    driver.Run("popups");
    const int icons = ShownCellIcons();
    ASSERT_GT(icons, 0);
    driver.Tap("Tabs/Challenges");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("EpisodeView")) << "nothing opens before the tab's level";
    const Ref<GameObject> tooltip = Driver::Find("Tabs/Challenges/Tip/ChallengesTooltip");
    ASSERT_TRUE(tooltip && tooltip->ActiveSelf()) << "the tab says when it opens";
    EXPECT_EQ(tooltip->GetComponentInChildren<Text>()->GetText(), "Opens at level 21");
    EXPECT_EQ(Menu()->SelectedTab(), "Career") << "the tab is not chosen";
    EXPECT_EQ(ShownCellIcons(), icons) << "while the tooltip shows";
    driver.Advance(8);
    EXPECT_FALSE(tooltip->ActiveSelf());
    EXPECT_EQ(ShownCellIcons(), icons) << "once the tooltip has gone";
}

// On a day between the event rooms, with only the workshop running, the projects' tab said no more than that rooms
// were coming.
TEST_F(BottomMenuTabsTest, BetweenEventRoomsTheProjectsTabSaysWhenTheNextOneOpens) {
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "between-rooms";
    options.now = 1799755200;
    Launch(options);
    driver.Run("player 30");
    driver.Run("finish 462");
    driver.Run("popups");
    driver.Tap("Tabs/Challenges");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("EpisodeView")) << "no room to list";
    const Ref<GameObject> tooltip = Driver::Find("Tabs/Challenges/Tip/ChallengesTooltip");
    ASSERT_TRUE(tooltip && tooltip->ActiveSelf());
    EXPECT_EQ(tooltip->GetComponentInChildren<Text>()->GetText(),
              "The next special room opens in 5\u00A0days\u00A011h!");
}

TEST_F(BottomMenuTabsTest, TheOwnProfileOpensOverTheHomeWithTheMenuOnItAndGivesTheHomeBackAsItCloses) {
    ProfileManager::Instance().Profile()->isNameSet = true;
    const int icons = ShownCellIcons();
    ASSERT_GT(icons, 0);
    TapProfile();
    ASSERT_TRUE(ProfileOpen());
    EXPECT_FALSE(HUD()->IsShowingHUD());
    EXPECT_TRUE(Menu()->IsTappable());
    EXPECT_TRUE(FindRecursively(Menu()->GetGameObject(), "Profile")->GetComponent<BottomMenuHudButtonView>()->IsOn());
    TapProfile();
    EXPECT_TRUE(ProfileOpen()) << "a second tap opens no second profile";

    driver.Tap("ProfileView/Close");
    driver.Advance(2);
    EXPECT_FALSE(ProfileOpen());
    EXPECT_TRUE(HUD()->IsShowingHUD());
    EXPECT_EQ(Menu()->SelectedTab(), "Career");
    EXPECT_EQ(ShownCellIcons(), icons) << "the room's icons, put away by the tap, come back with the home";
}

// Another tab closes the profile and keeps the menu's choice; whatever it opens in the profile's place, a screen, a
// dialog over the home or nothing at all, the home has its HUD once that has gone.
TEST_F(BottomMenuTabsTest, AnotherTabClosesTheOwnProfile) {
    const auto closeByTab = [this](std::string_view tab) {
        ProfileManager::Instance().Profile()->isNameSet = true;
        TapProfile();
        ASSERT_TRUE(ProfileOpen());
        driver.Tap(Concat("Tabs/", tab));
        driver.Advance(2);
        EXPECT_FALSE(ProfileOpen());
    };
    closeByTab("PVP");
    EXPECT_EQ(Menu()->SelectedTab(), "PVP") << "the profile's closing keeps the tab that closed it";
    ASSERT_TRUE(Driver::Find("EpisodeView"));
    driver.Back();
    driver.Advance(2);
    EXPECT_TRUE(HUD()->IsShowingHUD()) << "back from the list of matches";

    const auto atTeamLevel = [this](const std::string& backend) {
        LaunchOptions options = DefaultOptions();
        options.backend = backend;
        Launch(options);
        DebugLevels::SetLevel(TeamManager::MinLevel);
        RefreshHome(true, false);
        driver.Advance(1);
        driver.Run("popups");
        ASSERT_TRUE(Shows("Teams"));
    };
    atTeamLevel("off");
    const int icons = ShownCellIcons();
    ASSERT_GT(icons, 0);
    closeByTab("Teams");
    EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting())
        << "with no connection the team's tab opens nothing";
    driver.Advance(1);
    EXPECT_TRUE(HUD()->IsShowingHUD()) << "after a tab that opened nothing";
    EXPECT_EQ(ShownCellIcons(), icons) << "after a tab that opened nothing";

    atTeamLevel("local");
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    const int iconsOnline = ShownCellIcons();
    closeByTab("Teams");
    driver.WaitFor("TeamCentralDialog");
    EXPECT_FALSE(HUD()->IsShowingHUD()) << "the team screen lies over the home";
    driver.Back();
    driver.WaitGone("TeamCentralDialog");
    driver.Advance(1);
    EXPECT_TRUE(HUD()->IsShowingHUD()) << "back from the team screen";
    EXPECT_EQ(ShownCellIcons(), iconsOnline) << "back from the team screen";
}

TEST_F(BottomMenuTabsTest, APlayerWithoutANameChoosesOneBeforeTheProfileOpens) {
    ProfileManager::Instance().Profile()->isNameSet = false;
    TapProfile();
    EXPECT_FALSE(ProfileOpen());
    EXPECT_TRUE(Driver::Find("UpdateProfileDialog")) << "the name entry";
}

// Where masteries are open, closing the name entry with a name typed asks first; elsewhere, and by the back key, the
// name is dropped without a word. Either way the menu's tab lets go of the closed dialog.
TEST_F(BottomMenuTabsTest, ATypedNameIsAskedAboutOnCloseOnlyWhereMasteriesAreOpen) {
    const auto typeName = [this] {
        ProfileManager::Instance().Profile()->isNameSet = false;
        TapProfile();
        driver.WaitFor("UpdateProfileDialog/Name");
        driver.Advance(1);
        Driver::Find("UpdateProfileDialog/Name")->GetComponent<InputField>()->SetText("Alice");
    };
    const auto closed = [this] {
        driver.WaitGone("UpdateProfileDialog");
        driver.Advance(1);
        EXPECT_FALSE(ProfileManager::Instance().IsNameSet());
        EXPECT_FALSE(
            FindRecursively(Menu()->GetGameObject(), "Profile")->GetComponent<BottomMenuHudButtonView>()->IsOn())
            << "the tab still waits for the closed dialog";
        EXPECT_FALSE(ProfileOpen());
    };
    ASSERT_FALSE(MasteryGates::IsMastery());
    typeName();
    driver.Tap("UpdateProfileDialog/CloseArea/Close");
    EXPECT_FALSE(Driver::Find("ProfileConfirmationDialog"));
    closed();

    typeName();
    driver.Back();
    EXPECT_FALSE(Driver::Find("ProfileConfirmationDialog"));
    closed();

    LaunchOptions options = DefaultOptions();
    options.settings["DEBUG_PORTRAIT_MODE"] = "1";
    Launch(options);
    DebugLevels::SetLevel(60);
    RefreshHome(true, false);
    driver.Advance(1);
    driver.Run("popups");
    ASSERT_TRUE(MasteryGates::IsMastery());
    typeName();
    driver.Tap("UpdateProfileDialog/CloseArea/Close");
    driver.Tap("ProfileConfirmationDialog/Discard");
    closed();

    // The back key answers the question with the safe choice, going on with the typed name; the entry's own back
    // then drops it without asking.
    typeName();
    driver.Tap("UpdateProfileDialog/CloseArea/Close");
    driver.WaitFor("ProfileConfirmationDialog/Discard");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("ProfileConfirmationDialog");
    EXPECT_EQ(Driver::Find("UpdateProfileDialog/Name")->GetComponent<InputField>()->GetText(), "Alice");
    driver.Advance(1);
    driver.Back();
    closed();
}

} // namespace
} // namespace velmora::test
