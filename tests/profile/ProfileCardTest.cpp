#include "profile/UpdateProfileView.h"

#include "app/dialogs/SettingsViewController.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "mastery/MasteryManager.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileTab.h"
#include "support/GameFixture.h"
#include "support/ListTabs.h"
#include "support/Masteries.h"
#include "support/Rects.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

Rect Bounds(const GameObject& object) {
    return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
}

/// A player who has just reached the masteries, in a layout whose list of rooms keeps the profile: its home lies across
/// the screen, on a tablet or on a phone held on its side.
class ProfileCardTest : public GameFixture {
protected:
    void TearDown() override { MasteryManager::Instance().Forget(); }

    void LaunchIn(DeviceShape shape, std::string_view layout) {
        options = DefaultOptions();
        options.device = shape;
        options.dataFolder /= Concat(EnumName(shape), layout);
        if (!layout.empty()) {
            options.settings["DEBUG_PORTRAIT_MODE"] = std::string(layout);
        }
        Launch(options);
        ReachTheMasteries(driver);
        // Past the profile's introduction, which would ask for the name in a dialog of its own.
        UserTutorials().Complete(Tutorials::ProfileMastery);
    }

    static Ref<EpisodeView> List() { return ViewManager::Main()->GetViewComponent<EpisodeView>(); }

    /// The menu's profile tab, tapped over the list of rooms.
    Ref<UpdateProfileView> OpenTheCard() {
        driver.Run("roomlist");
        driver.Tap("Tabs/Profile");
        driver.WaitFor("UpdateProfileCell");
        driver.Advance(1);
        const Ref<EpisodeView> list = List();
        return list && list->SelectedCell() ? list->SelectedCell().As<UpdateProfileView>() : nullptr;
    }

    static void TypeName(const std::string& name) {
        Driver::Find("UpdateProfileCell/Name")->GetComponent<InputField>()->SetText(name);
    }

    LaunchOptions options;
};

TEST_F(ProfileCardTest, OverTheListOfRoomsTheProfileTabIsTheCardWholeInSightOnEveryShapeThatHasIt) {
    for (const auto& [shape, layout] :
         {std::pair{DeviceShape::Tablet, ""}, {DeviceShape::Phone, "1"}, {DeviceShape::Phone, "2"}}) {
        SCOPED_TRACE(Concat(EnumName(shape), " ", layout));
        LaunchIn(shape, layout);
        const Ref<UpdateProfileView> card = OpenTheCard();
        ASSERT_TRUE(card) << "the card is the list's chosen cell";
        EXPECT_EQ(List()->State(), kProfileTab);
        EXPECT_FALSE(card->IsPopup());
        EXPECT_FALSE(Driver::Find("UpdateProfileDialog")) << "no dialog over the list";
        EXPECT_FALSE(Driver::Find("ProfileView")) << "the list's tab, not the player's own profile";

        const Ref<GameObject> viewport = Driver::Find("Across/Viewport");
        ASSERT_TRUE(viewport);
        for (const char* part : {"Title", "Name", "Avatars", "SaveArea"}) {
            const Ref<GameObject> piece = FindRecursively(card->GetGameObject(), part);
            ASSERT_TRUE(piece) << part;
            EXPECT_TRUE(Inside(Bounds(*piece), Bounds(*viewport))) << part << " is cut by the list's edge";
        }
        EXPECT_EQ(Driver::Find("UpdateProfileCell/Name")->GetComponent<InputField>()->GetText(), "")
            << "the made-up name is never offered for editing";
        EXPECT_TRUE(Driver::Shown("UpdateProfileCell/SaveOff"));
        EXPECT_FALSE(Driver::Shown("UpdateProfileCell/Save"));
    }
}

// The row of tabs over the list had no tab of the profile: only the menu below the list reached the card. Where the
// list keeps the profile, the row has its tab, marked chosen while the list shows the card, and choosing it does what
// the menu's tab does.
TEST_F(ProfileCardTest, TheListsRowHasTheProfilesTabWhereTheListKeepsTheCard) {
    const auto looks = [] { return ListTabLooks({"Career", "Profile"}); };
    for (const auto& [shape, layout] : {std::pair{DeviceShape::Tablet, ""}, {DeviceShape::Phone, "1"}}) {
        SCOPED_TRACE(Concat(EnumName(shape), " ", layout));
        options = DefaultOptions();
        options.device = shape;
        options.dataFolder /= Concat("row", EnumName(shape), layout);
        if (*layout != 0) {
            options.settings["DEBUG_PORTRAIT_MODE"] = std::string(layout);
        }
        Launch(options);
        SetSavedLevel(30);
        driver.Run("roomlist");
        EXPECT_EQ(looks(), "Career:chosen Profile:-") << "before the masteries no tab of the profile opens";
        driver.Back();
        driver.WaitGone("EpisodeView");

        ReachTheMasteries(driver);
        UserTutorials().Complete(Tutorials::ProfileMastery);
        driver.Run("roomlist");
        EXPECT_EQ(looks(), "Career:chosen Profile:open");
        driver.Tap("EpisodeView/Tabs/Profile");
        driver.Advance(1);
        const Ref<EpisodeView> list = List();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->State(), kProfileTab);
        EXPECT_TRUE(list->SelectedCell() && list->SelectedCell().As<UpdateProfileView>()) << "the card is chosen";
        EXPECT_EQ(looks(), "Career:open Profile:chosen");
        EXPECT_EQ(HUDView::AtHome()->BottomMenuHUD()->SelectedTab(), "Profile");
        driver.Tap("EpisodeView/Tabs/Career");
        driver.Advance(1);
        EXPECT_TRUE(list->IsCareer());
        EXPECT_EQ(looks(), "Career:chosen Profile:open");
    }
}

// The card stays in the list once it has saved, where the dialog would close; what it saved is in the saved player at
// once, so a kill right after loses nothing.
TEST_F(ProfileCardTest, TheCardRefusesAShortNameAndSavesAGoodOneWithTheAvatarStayingInTheList) {
    LaunchIn(DeviceShape::Tablet, "");
    ASSERT_TRUE(OpenTheCard());
    const std::string madeUp = ProfileManager::Instance().Profile()->name;

    TypeName("  Al ");
    driver.Tap("UpdateProfileCell/Save");
    driver.Advance(1);
    EXPECT_FALSE(ProfileManager::Instance().IsNameSet());
    EXPECT_EQ(ProfileManager::Instance().Profile()->name, madeUp);
    EXPECT_TRUE(Driver::Shown("UpdateProfileCell/Save")) << "the refused name is still there to mend";

    const auto& options = AvatarManager::Instance().Options();
    const int index = options.at(1)->name == ProfileManager::Instance().Profile()->avatar ? 2 : 1;
    const std::string picked = options.at(index)->name;
    const Ref<GameObject> tile =
        Driver::Find("UpdateProfileCell/Grid")->GetTransform()->GetChild(index)->GetGameObject();
    driver.TapAt(Driver::ScreenCentre(*tile));
    // Past the pause after a press, in which the game takes no second one.
    driver.Advance(0.5);
    TypeName("  Rosa Lind ");
    driver.Tap("UpdateProfileCell/Save");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("UpdateProfileCell")) << "the card stays";
    EXPECT_TRUE(Driver::Shown("UpdateProfileCell/SaveOff"));
    EXPECT_EQ(List()->State(), kProfileTab);

    Kill();
    Launch(this->options);
    EXPECT_TRUE(ProfileManager::Instance().IsNameSet());
    EXPECT_EQ(ProfileManager::Instance().Name(), "Rosa Lind");
    EXPECT_EQ(ProfileManager::Instance().Profile()->avatar, picked);
}

// Where the list keeps the profile, it is the way there and the settings have no button of their own; where the
// profile is a screen of its own, the settings open it for a player with a name, and the name entry for one without.
TEST_F(ProfileCardTest, TheSettingsLeadToTheProfileOnlyWhereTheListDoesNot) {
    LaunchIn(DeviceShape::Tablet, "");
    ASSERT_TRUE(ProfileManager::Instance().CanShowProfile());
    EXPECT_TRUE(ProfileManager::Instance().ListShowsProfile());
    EXPECT_FALSE(SettingsViewController::CanShowProfileButton());

    LaunchIn(DeviceShape::Phone, "11");
    ASSERT_TRUE(ProfileManager::Instance().CanShowProfile());
    EXPECT_FALSE(ProfileManager::Instance().ListShowsProfile());
    EXPECT_TRUE(SettingsViewController::CanShowProfileButton());
    SettingsViewController::OpenProfile();
    EXPECT_TRUE(driver.WaitFor("UpdateProfileDialog"));
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("UpdateProfileDialog");

    ProfileManager::Instance().Profile()->isNameSet = true;
    SettingsViewController::OpenProfile();
    EXPECT_TRUE(driver.WaitFor("ProfileView"));
}

// Over a tablet's menu the profile shrank as a whole into a narrow card of small letters; its list of tabs is shorter
// instead, and the dialog stands at the size of the others of its width.
TEST_F(ProfileCardTest, OnATabletTheProfileOverTheMenuStandsAsWideAsTheDialogsOfItsSize) {
    LaunchIn(DeviceShape::Tablet, "");
    ProfileManager::Instance().Profile()->isNameSet = true;
    driver.Tap("Tabs/Profile");
    const Ref<GameObject> profile = driver.WaitFor("ProfileView");
    driver.Advance(2);
    const Ref<Transform> panel = profile->GetTransform()->Find("Panel");
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->Parent()->LocalScale().x, 0.85f) << "a narrow card";
    const Rect dock = Bounds(*Driver::Find("BottomMenuHUDView/Bar/Tabs"));
    EXPECT_GE(Bounds(*panel->GetGameObject()).y, dock.YMax() - 0.5f) << "the menu covers the dialog's foot";
    const Ref<GameObject> about = Driver::Find("ProfileView/Panel/Tabs/Viewport/Rows/ProfileGeneralInfoView(Clone)");
    ASSERT_TRUE(about);
    const Rect list = Bounds(*panel->Find("Tabs")->GetGameObject());
    EXPECT_EQ(Bounds(*about).Intersection(list), Bounds(*about)) << "the first tab stands whole in the list";
}

} // namespace
} // namespace velmora::test
