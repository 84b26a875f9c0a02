/*
 * Plays the introduction to the profile in the running game, with taps and back keys, and checks
 * what is on screen after each. ShowPopupsIfNeeded starts it: a player without a name gets the
 * name prompt first, then the introduction lights the menu's profile tab, and the tab opens
 * ProfileView on a walk of three steps, Profile, Masteries and Badges. The end of the walk
 * completes Tutorials::ProfileMastery, which keeps it from showing again. Tests that are not about
 * the name set isNameSet, so that the prompt does not come first.
 */
#include "profile/dialog/ProfileView.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "mastery/MasteryManager.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileTab.h"
#include "profile/UpdateProfileView.h"
#include "profile/dialog/ProfileGeneralInfoView.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "support/GameFixture.h"
#include "support/Masteries.h"
#include "teams/TeamRecords.h"
#include "ui/text/fonts/FontController.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// A player at home who has just reached the masteries, with wins behind them, on a shape that shows them.
class ProfileWalkthroughTest : public GameFixture {
protected:
    // The launch has to come first, since the driver reaches the masteries by way of the running
    // game.
    void SetUp() override {
        Launch(Options());
        ReachTheMasteries(driver);
    }

    // Static and separate from SetUp, so that the test that runs on each shape can launch with the
    // same settings.
    static LaunchOptions Options() {
        LaunchOptions options = DefaultOptions();
        options.settings["DEBUG_PORTRAIT_MODE"] = "1";
        return options;
    }

    // The manager is a singleton, so what it learned from this player has to be dropped before
    // another test uses it.
    void TearDown() override { MasteryManager::Instance().Forget(); }

    static Ref<BottomMenuHudView> Menu() { return HUDView::AtHome()->BottomMenuHUD(); }
    // Reads the player's record of completed tutorials, not the screen, so it tells whether the
    // end of the walk was really noted.
    static bool WalkDone() { return HasCompletedTutorial(Tutorials::ProfileMastery); }

    /// Closes the introduction, which lights the menu's tab, and taps the tab.
    void OpenFromTheIntroduction() {
        // A failed ASSERT returns from this helper only, and the calling test goes on to its next
        // line.
        ASSERT_TRUE(ProfileManager::Instance().ShowPopupsIfNeeded());
        driver.WaitFor("ProfileMasteryFTUEView");
        driver.Advance(1);
        driver.Tap("ProfileMasteryFTUEView/Go");
        driver.WaitGone("ProfileMasteryFTUEView");
        ASSERT_TRUE(Menu()->FeatureTabTutorialActive(kProfileTab));
        driver.Tap("Tabs/Profile");
        // Ends with the first step's button on screen, so callers can press it or the back key
        // straight away.
        driver.WaitFor("ProfileView/Tutorial/Profile/Card/Go");
        driver.Advance(1);
    }
};

TEST_F(ProfileWalkthroughTest, TheHomeIntroducesTheProfileOnlyToAPlayerWhoMaySeeItAndHasNotWalkedThrough) {
    ProfileManager& profiles = ProfileManager::Instance();
    // With a name set, the prompt has no reason to show, so the refusal below can only come from
    // the completed tutorial.
    profiles.Profile()->isNameSet = true;
    UserTutorials().Complete(Tutorials::ProfileMastery);
    EXPECT_FALSE(profiles.ShowPopupsIfNeeded()) << "walked through already";

    // Takes the completed walk away again, so that the second refusal is down to the level. Forget
    // follows the change of level, so that the manager does not answer from what it knew of the
    // higher one.
    App::User().User()->tutorials.clear();
    SetSavedLevel(20);
    MasteryManager::Instance().Forget();
    EXPECT_FALSE(profiles.ShowPopupsIfNeeded()) << "before the masteries open";
    EXPECT_FALSE(Driver::Find("ProfileMasteryFTUEView"));
}

// The name prompt's back key closes it as its close button does, so the introduction follows; before, the back key
// hid it without going on, and the home asked for the name again at every turn of its popups.
TEST_F(ProfileWalkthroughTest, APlayerWithoutANameIsAskedForOneAndTheIntroductionFollowsHoweverItCloses) {
    ProfileManager::Instance().Profile()->isNameSet = false;
    ASSERT_TRUE(ProfileManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("UpdateProfileDialog");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("UpdateProfileDialog");
    // Nothing calls ShowPopupsIfNeeded a second time: closing the prompt is itself what brings the
    // introduction.
    EXPECT_TRUE(driver.WaitFor("ProfileMasteryFTUEView"));
}

TEST_F(ProfileWalkthroughTest, TheSpotlitTabWalksThroughTheMasteriesOnceAndGivesTheCloseButtonBackAtTheEnd) {
    ProfileManager::Instance().Profile()->isNameSet = true;
    OpenFromTheIntroduction();
    EXPECT_FALSE(Driver::Shown("ProfileView/Close")) << "the walk has to be finished first";

    driver.Tap("ProfileView/Tutorial/Profile/Card/Go");
    driver.Advance(1);
    driver.Tap("ProfileView/Tutorial/Masteries/Card/Go");
    driver.WaitFor("MasteryInfoDialog");
    EXPECT_FALSE(Driver::Shown("ProfileView/Tutorial/Badges")) << "the last step waits for the explanation to close";
    driver.Advance(1);
    // Closing the explanation brings the last step and its tooltip together.
    driver.Back();
    driver.WaitGone("MasteryInfoDialog");
    driver.WaitFor("MasteryTooltipView");
    EXPECT_TRUE(Driver::Shown("ProfileView/Tutorial/Badges"));
    // Reaching the last step is not enough; the tutorial completes only once that step's button is
    // pressed.
    EXPECT_FALSE(WalkDone());

    driver.Tap("ProfileView/Tutorial/Badges/Card/Go");
    driver.Advance(1);
    EXPECT_TRUE(WalkDone());
    EXPECT_TRUE(Driver::Shown("ProfileView/Close"));
    EXPECT_FALSE(ProfileManager::Instance().ShowPopupsIfNeeded()) << "it shows once";
}

// The last step's tooltip opened over the first line of the step's own words.
// The HUD's buttons go off while something passes over the home and come back only where no introduction holds them;
// the lit tab is the one way on from under its shade, so it takes the tap through all of that. Before, it stayed off
// and the home took no touch at all.
TEST_F(ProfileWalkthroughTest, TheLitTabStillTakesTheTapAfterTheHUDsButtonsWentOffAndCameBack) {
    // Takes the same way as OpenFromTheIntroduction but stops before the tap, to switch the HUD
    // off and on while the tab is lit.
    ProfileManager::Instance().Profile()->isNameSet = true;
    ASSERT_TRUE(ProfileManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("ProfileMasteryFTUEView");
    driver.Advance(1);
    driver.Tap("ProfileMasteryFTUEView/Go");
    driver.WaitGone("ProfileMasteryFTUEView");
    const Ref<HUDView> hud = HUDView::AtHome();
    hud->DisableHUD();
    hud->GameLoaded();
    driver.Advance(1);
    ASSERT_TRUE(Menu()->FeatureTabTutorialActive(kProfileTab));
    const Ref<GameObject> tab = Driver::Find("Tabs/Profile");
    ASSERT_TRUE(tab);
    // Being lit is not the same as taking a touch, so the tab's state, its arrow and the tap
    // itself are checked separately.
    EXPECT_TRUE(Driver::CanBeTapped(*tab));
    const Ref<BottomMenuHudButtonView> button = tab->GetComponent<BottomMenuHudButtonView>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->ArrowShown()) << "its arrow still points at it";
    driver.Tap("Tabs/Profile");
    EXPECT_TRUE(driver.WaitFor("ProfileView/Tutorial/Profile/Card/Go"));
}

TEST_F(ProfileWalkthroughTest, TheLastStepsTooltipLeavesTheStepsWordsAndButtonInSightAtBothShapes) {
    OnEachShape(
        [&](DeviceShape) {
            // Repeats for each shape what SetUp did for the first launch, name included, before
            // the walk can start.
            ReachTheMasteries(driver);
            ProfileManager::Instance().Profile()->isNameSet = true;
            OpenFromTheIntroduction();
            driver.Tap("ProfileView/Tutorial/Profile/Card/Go");
            driver.Advance(1);
            driver.Tap("ProfileView/Tutorial/Masteries/Card/Go");
            driver.WaitFor("MasteryInfoDialog");
            driver.Advance(1);
            driver.Back();
            const Ref<GameObject> tooltip = driver.WaitFor("MasteryTooltipView");
            driver.Advance(1);
            // Screen bounds put the tooltip, the step's words and its button in one space,
            // although they hang under different parents.
            const auto bounds = [](const GameObject& object) {
                return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
            };
            // The bubble's card, inside the margin that its tail reaches into.
            const Ref<Transform> card = tooltip->GetTransform()->GetChild(0);
            ASSERT_TRUE(card);
            const Rect shown = bounds(*card->GetGameObject());
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            // The intersection equals the card only when the card lies wholly on screen: on a
            // screen 100 wide, a card 30 wide starting at 80 would be cut to 20 and differ.
            EXPECT_EQ(shown.Intersection(screen), shown) << "the tooltip leaves the screen";
            for (const char* name : {"ProfileView/Tutorial/Badges/Card/Words", "ProfileView/Tutorial/Badges/Card/Go"}) {
                const Ref<GameObject> covered = Driver::Find(name);
                ASSERT_TRUE(covered) << name;
                EXPECT_FALSE(shown.Overlaps(bounds(*covered))) << "the tooltip covers " << name;
            }
            // Goes on to finish the walk, which shows that the button also works with the tooltip
            // open.
            driver.Tap("ProfileView/Tutorial/Badges/Card/Go");
            driver.Advance(1);
            EXPECT_TRUE(WalkDone());
        },
        Options());
}

TEST_F(ProfileWalkthroughTest, TheBackKeyGoesThroughTheWalkAndClosesTheProfileOnlyAfterIt) {
    ProfileManager::Instance().Profile()->isNameSet = true;
    OpenFromTheIntroduction();
    // While the walk runs, the back key stands in for the step's button. The four presses in this
    // test leave the first step, open the explanation, close it and finish the last step.
    driver.Back();
    driver.Advance(1);
    EXPECT_TRUE(Driver::Find("ProfileView")) << "the back key pressed the step's button";
    EXPECT_TRUE(Driver::Shown("ProfileView/Tutorial/Masteries"));
    driver.Back();
    driver.WaitFor("MasteryInfoDialog");
    driver.Advance(1);
    driver.Back();
    driver.WaitFor("ProfileView/Tutorial/Badges/Card/Go");
    driver.Advance(1);
    driver.Back();
    driver.Advance(1);
    EXPECT_TRUE(WalkDone());
    driver.Run("popups");
    EXPECT_FALSE(Driver::Find("ProfileView")) << "once walked through, the back key closes it";
}

TEST_F(ProfileWalkthroughTest, AProfileOpenedOtherwiseHasNoWalkThrough) {
    // Opens the view directly, without the lit tab, so no step shows, the close button is there
    // from the start and the tutorial stays incomplete.
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General);
    driver.WaitFor("ProfileView");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("ProfileView/Tutorial/Profile"));
    EXPECT_TRUE(Driver::Shown("ProfileView/Close"));
    EXPECT_FALSE(WalkDone());
}

TEST_F(ProfileWalkthroughTest, TheGeneralTabShowsTheBadgeOfTheLeagueThePointsStandIn) {
    // Fixed leagues make the expected numbers independent of the content's own schedule, which
    // Reload brings back at the end.
    PVPLeagueSchedule::Replace({{.points = 100, .maxPoints = 499, .badgeImage = "eventArt/pvp/league_badge_01"},
                                {.points = 500, .maxPoints = 999, .badgeImage = "eventArt/pvp/league_badge_02"}});
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General);
    const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
    driver.Advance(1);
    const Ref<ProfileGeneralInfoView> general = dialog->GetComponentInChildren<ProfileGeneralInfoView>();
    // The badge's object can be switched off, as it is for 40 points, hence the search with true.
    const Ref<PVPLeagueBadgeView> badge = dialog->GetComponentInChildren<PVPLeagueBadgeView>(true);
    ASSERT_TRUE(general && badge);
    struct Case {
        int points;
        bool shown;
        std::string number;
    };
    // The number is where the league begins, not the player's points: 720 lies between 500 and 999
    // and shows 500. 100 is the first league's lower edge and already counts, while 40 is below
    // every league, so the badge is hidden and its text is 0.
    for (const Case& c : {Case{40, false, "0"}, Case{100, true, "100"}, Case{720, true, "500"}}) {
        SCOPED_TRACE(c.points);
        auto member = New<TeamMemberJson>();
        member->id = 7;
        // Current and highest points are kept equal, so the case holds whichever of them the view
        // reads.
        member->pvpPoints = member->pvpHighestPoints = c.points;
        // Configures the open view anew for each case, so the badge also has to come on again
        // after the case that hid it.
        general->Configure(*New<TeamMemberProfile>(member));
        EXPECT_EQ(badge->GetGameObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(Driver::Texts(*badge->GetGameObject()), c.number);
    }
    PVPLeagueSchedule::Reload();
}

} // namespace
} // namespace velmora::test
