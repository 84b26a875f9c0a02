/*
 * Plays the running home screen as a player would and checks what its HUD then shows: which
 * presses are taken, what the counters read, and when dialogs, pointers and tutorials come or stay
 * away. A test puts the player's state in place through the wallet, cells, tutorials or debug
 * level, lets simulated time pass with the driver so that the HUD takes it up, then acts by a tap
 * or a direct call and asserts. Objects are looked up by path, and managers are shared singletons,
 * so the order of setting state, refreshing and advancing matters. Tests that need another kind of
 * player launch again on a data subfolder of their own.
 */
#include "hud/HUDView.h"
#include "hud/HUDButtons.h"
#include "hud/HUDLayout.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDRooms.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDViewController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeDialogs.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/doobers/DooberBehaviour.h"
#include "hud/RewardsQueue.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserFlags.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioNode.h"
#include "services/billing/GoogleIABPurchase.h"
#include "store/StoreManager.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "tools/debug/DebugLevels.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "vip/VIPManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class HUDViewTest : public GameFixture {
protected:
    // Fetched through the home at each call rather than kept, because a relaunch or a level in
    // between can replace the home or leave none. It goes straight through the home, so one must
    // be up; the test that comes back from a level checks for null itself.
    static Ref<HUDView> HUD() { return HomeController::Instance()->HUD(); }

    // The counter's name is part of the object's path: Shown("Gems") reads "Counters/Gems/Amount".
    // The answer is the text as displayed, which follows the wallet once the header has run, so
    // advance the clock before asking.
    static std::string Shown(const char* counter) {
        return Driver::Find(Concat("Counters/", counter, "/Amount"))->GetComponent<FontController>()->GetText();
    }

    /// The back key with nothing over the home asks whether to leave the game; the dialog is closed again.
    void ExpectBackAsksToLeave() {
        driver.Back();
        driver.WaitFor("MessageDialog");
        // The caption is what identifies the question: other messages come up under the same name
        // "MessageDialog", so finding the object alone would not prove that the game asks to
        // leave.
        EXPECT_EQ(Driver::Texts("MessageDialog/Positive"), "Leave");
        driver.Tap("MessageDialog/Close");
        driver.WaitGone("MessageDialog");
    }

    // Answers the file name that the music source holds. The room's fanfare goes through this same
    // source, so the name tells which of the two has it; callers match a part of the name.
    static std::string Music() {
        return AudioController::Instance().GetTransform()->Find("music_source")->GetComponent<AudioNode>()->FileName();
    }

    /// A player launched afresh who has finished the first cell and reached level 2, the home's guide for it not yet
    /// shown; answers the launch, for a relaunch on the same folder.
    LaunchOptions ReachLevelTwoWithTheGuideUnread() {
        // Must be cleared before Launch, or the introductions that this player should still have
        // ahead would be passed already.
        skipHomeIntroductions = false;
        LaunchOptions options = DefaultOptions();
        // A subfolder keeps this player's save apart from the default one. The answered options
        // carry the folder, so launching with them again opens the same save.
        options.dataFolder /= "guide";
        Launch(options);
        UserCells().CompleteCell(UserRooms().TutorialFirstCell(), true, 1);
        DebugLevels::SetLevel(2);
        return options;
    }

    /// The HUD takes presses again once its show clip has ended.
    bool HUDWorks() {
        // Both conditions are polled for up to 2 s, and their order counts: while the HUD is away
        // "PlayLevel" may not be found, and the result of Find is dereferenced without a check. It
        // answers false on a timeout instead of failing, so callers have to assert it.
        return driver.TryWaitUntil(
            [] { return HUD()->IsShowingHUD() && Driver::CanBeTapped(*Driver::Find("PlayLevel")); }, 2);
    }
};

TEST_F(HUDViewTest, SettingsPutTheHUDAwayAndItComesBackTakingPresses) {
    ASSERT_TRUE(HUDWorks());
    driver.Tap("Settings");
    driver.WaitFor("SettingsDialog");
    EXPECT_FALSE(HUD()->IsShowingHUD());
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("SettingsDialog");
    EXPECT_TRUE(HUDWorks()) << "the end of the show clip enables the buttons";
    // Goes through a real press, so the test shows that the button acts and does not merely count
    // as tappable.
    PressPlay(driver);
    EXPECT_TRUE(Driver::Find("LevelStartDialogLandscape"));
}

// The settings put the HUD away; once they have gone and the HUD has faded back in, the player's first tap on it is
// taken, although its buttons are still settling into their places. They used to wait for the end of the show clip,
// a third of a second after the HUD looked whole, and a tap meanwhile did nothing.
TEST_F(HUDViewTest, TheFirstTapOnTheHUDOnceItHasFadedBackInAfterADialogIsTaken) {
    // The body runs once for each device shape, so the level is set and the objects are looked up
    // inside it. An ASSERT in it leaves the lambda, not the test function.
    OnEachShape([this](DeviceShape) {
        DebugLevels::SetLevel(30);
        ASSERT_TRUE(HUDWorks());
        const Ref<GameObject> settings = Driver::Find("Settings");
        const Ref<GameObject> container = Driver::Find("SafeArea/Container");
        ASSERT_TRUE(settings && container);
        const Ref<CanvasGroup> buttons = container->GetComponent<CanvasGroup>();
        ASSERT_TRUE(buttons);
        driver.Tap("Settings");
        driver.WaitFor("SettingsDialog");
        driver.Advance(1);
        driver.Tap("SettingsDialog/Close");
        driver.WaitGone("SettingsDialog");
        // HUDWorks() would be the wrong wait here: it holds until play can be tapped, and would
        // hide the very delay that this test is about. This one stops as soon as the container's
        // alpha reaches 1.
        driver.WaitUntil([&] { return HUD()->IsShowingHUD() && buttons->Alpha() >= 1; }, "the HUD to fade back in");
        // The position is read at this moment, as the button may still be moving. The pointer is
        // injected by hand, down on one frame and up after the next step, so that the press falls
        // on the first frames after the fade.
        const Vec2 at = Driver::ScreenCentre(*settings);
        Input::InjectPointerDown(at);
        driver.Step();
        Input::InjectPointerUp(at);
        driver.Advance(1);
        EXPECT_TRUE(Driver::Find("SettingsDialog")) << "the first tap opened the settings again";
    });
}

// The counters hold the largest balance the game allows: a long figure is shortened ("1.23M", "1B") instead of being
// shrunk until it is clipped under the gems' plus.
TEST_F(HUDViewTest, TheCountersReadInFullUpToAMillionAndShortenedUpToTheLargestBalance) {
    struct Case {
        int amount;
        const char* shown;
    };
    // The cases stand on both sides of the change of format: 999,999 is the last amount written in
    // full, 1,234,567 is 1.234567 million and keeps two decimals as "1.23M", and the largest
    // balance drops its decimals to read "1B".
    const Case cases[] = {{999'999, "999,999"}, {1'234'567, "1.23M"}, {kMaxBalance, "1B"}};
    OnEachShape([&](DeviceShape) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.amount);
            UserWallet().SetCoins(c.amount);
            UserWallet().DebugSetGems(c.amount);
            // Twice the header's time, so that the counters have taken up the new balance; read at
            // once, they could still show the case before.
            driver.Advance(HUDView::kHeaderSeconds * 2);
            for (const char* counter : {"Coins", "Gems"}) {
                const Ref<Text> amount = Driver::Find(Concat("Counters/", counter, "/Amount"))->GetComponent<Text>();
                EXPECT_EQ(amount->GetText(), c.shown) << counter;
                // Asked apart from the string, since the right text can still be cut off by its
                // box.
                EXPECT_TRUE(amount->FitsBox()) << counter << " reads \"" << amount->GetText() << "\", clipped";
            }
        }
    });
}

TEST_F(HUDViewTest, TheSuperRainbowAndTheBundlePackHeadTheRightRailAboveTheFeaturesIcons) {
    const Ref<GameObject> rail = FindRecursively(HUD()->GetGameObject(), HUDView::kRightRailName);
    ASSERT_TRUE(rail);
    const Ref<Transform> icons = rail->GetTransform();
    // Stops the test before the lookups by index below: more than two children means that places 0
    // and 1 exist and that at least one feature's icon comes after them.
    ASSERT_GT(icons->ChildCount(), 2) << "the features' icons follow";
    // Just the beginning of the name is compared, so a suffix on the instance's name does no harm.
    EXPECT_TRUE(icons->GetChild(0)->GetGameObject()->Name().starts_with("SuperRainbowHUDIcon"));
    EXPECT_TRUE(icons->GetChild(1)->GetGameObject()->Name().starts_with("BundlePackButton"));
}

TEST_F(HUDViewTest, BackAtHomeAsksToLeaveWithTheRoomPausedUntilTheDialogCloses) {
    ASSERT_TRUE(HUDWorks());
    driver.Back();
    driver.WaitFor("MessageDialog");
    // The pause is global to the renderer and not part of the dialog, so it is checked again after
    // the dialog has gone: left on, the room would stay still under a HUD that works.
    EXPECT_TRUE(CoreRenderer::Paused());
    EXPECT_EQ(Driver::Texts("MessageDialog/Positive"), "Leave");
    driver.Tap("MessageDialog/Close");
    driver.WaitGone("MessageDialog");
    EXPECT_FALSE(CoreRenderer::Paused());
    EXPECT_TRUE(HUDWorks());
}

// A tip that a touch closes, such as the VIP tickets' shown at their price, stood under the game's leave question when
// the back key reached the home: the key closes the tip as a touch beside it would, and asks to leave once none stands.
TEST_F(HUDViewTest, BackAtAVeteransHomeClosesAStandingTipBeforeItAsksToLeave) {
    driver.Run(Concat("player ", VIPManager::kMinLevel));
    driver.Run("finish 462");
    // These introductions are marked as read so that none of them comes over the home and takes
    // the back key in the tip's place.
    for (const Tutorials read :
         {Tutorials::VIPIntro, Tutorials::VIPHUDIcon, Tutorials::VIPEnterEpisode, Tutorials::VIPCTA}) {
        UserTutorials().Complete(read);
    }
    App::State()->lastKnownServerTime = Clock::UnixSeconds();
    VIPManager::Instance().Reset();
    driver.Run("popups");
    ASSERT_TRUE(HUDWorks());
    // Refreshed by hand so that the menu reflects the level and VIP state set above; the tip needs
    // the VIP tab as its target.
    BottomMenuHudView::AtHome()->Refresh();
    const Ref<GameObject> vip = Driver::Find("Tabs/VIP");
    ASSERT_TRUE(vip);
    // The tip arrives through a callback, so its reference lives in a shared slot that the
    // callback captures by value. The slot stays empty until the view has been created, which is
    // why it is tested before it is dereferenced.
    const auto tip = New<Ref<Tooltip>>();
    const Ref<RectTransform> target = vip->GetComponent<RectTransform>();
    ViewManagerExtensions::Create<Tooltip>(ViewManager::Main(), "features/VIP/VIPCurrencyInfoTooltip",
                                           [tip, target](Ref<Tooltip> shown) {
                                               *tip = shown;
                                               shown->GetGameObject()->SetActive(true);
                                               shown->ShowOnView(target, Direction::Up);
                                           });
    driver.Advance(1);
    ASSERT_TRUE(*tip && (*tip)->GetGameObject()->ActiveInHierarchy()) << "the tip stands over the home";

    driver.Back();
    driver.Advance(1);
    // An empty reference and an inactive object both count as closed, so the test does not depend
    // on whether the tip is destroyed or just hidden.
    EXPECT_FALSE(*tip && (*tip)->GetGameObject()->ActiveInHierarchy()) << "the back key left the tip standing";
    // One press does one thing: this one closes the tip, and the leave question has to wait for
    // the next press, made in the helper below.
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "the back key asked to leave over the tip";

    ExpectBackAsksToLeave();
}

// The home comes back under a dialog that came up while it was on its way, as an introduction does after a level or
// over the title: the back key closes that dialog, and asks to leave the game only once nothing stands over the home.
TEST_F(HUDViewTest, BackClosesADialogThatWasUpBeforeTheHomeCameBackAndOnlyThenAsksToLeave) {
    ASSERT_TRUE(HUDWorks());
    MessageViewController::Present(New<MessageViewController>(MessageOptions{.header = "Over the home"}));
    driver.WaitFor("MessageDialog");
    // Presenting another controller stands for the home coming back. It has to follow the dialog,
    // since the case is a dialog that was up first; the local pointer holds the controller until
    // the test ends.
    const Ptr<HUDViewController> returning = New<HUDViewController>();
    returning->Present();
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("MessageDialog");
    // The leave question bears the same object name as the dialog just closed. The first is
    // therefore waited out, and a further second gives a wrongly asked question time to appear
    // before the check.
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "the back key asked to leave over the dialog";
    ExpectBackAsksToLeave();
}

TEST_F(HUDViewTest, TheLeaveQuestionSpeaksTheLanguageChosenSinceTheGameStarted) {
    ASSERT_TRUE(HUDWorks());
    // The language changes after launch but before the question is opened, so the caption has to
    // be looked up when the dialog is built; one kept from the start would still read "Leave".
    UserSettings().SetLanguageCode("de");
    LocalizableText::RefreshAll();
    driver.Back();
    driver.WaitFor("MessageDialog");
    EXPECT_EQ(Driver::Texts("MessageDialog/Positive"), "Verlassen") << "not the English of the game's start";
    driver.Tap("MessageDialog/Close");
    driver.WaitGone("MessageDialog");
}

TEST_F(HUDViewTest, APopupDueTakesTheFirstPressOfPlayAndASecondWithinTenSecondsStartsTheLevel) {
    // From level 2, where the pointer at play no longer holds the popups back.
    DebugLevels::SetLevel(2);
    driver.Advance(1);
    ASSERT_TRUE(HUDWorks());
    const Ref<HomeController> home = HomeController::Instance();
    // The handler is called directly below, without the driver's checks, so loading and queued
    // conversations must be over first; otherwise something other than the popup could decide what
    // the press does.
    driver.WaitUntil([&] { return !home->Loading() && !home->Conversations().CellPreConversationIsQueued(); },
                     "the home to settle");
    int shown = 0;
    // Pressed within the frame, before the header's own run of the popups could take the action.
    HomeController::Instance()->Dialogs().QueuedShowPopupAction = [&shown] { ++shown; };
    // No frame passes between setting the action and this call, and the step after it lets the
    // result show: the count goes from 0 to 1 and no level start opens.
    HUD()->Buttons().OnPlayButtonPressed();
    driver.Step();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape")) << "the press went to the popup";

    // Set once more so that a popup is due at the second press as well. The count staying at 1
    // then means that the popup was passed over, not that there was none to show.
    HomeController::Instance()->Dialogs().QueuedShowPopupAction = [&shown] { ++shown; };
    HUD()->Buttons().OnPlayButtonPressed();
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_EQ(shown, 1) << "a second press within 10 s skips the popups";
}

TEST_F(HUDViewTest, CountersLeaveOutWhatIsQueuedAndNeverShowLessThanNothing) {
    // With 10 gems in the wallet and 25 still queued, the difference is 10 - 25 = -15, which the
    // counter shows as 0. Emptying the queue leaves the wallet alone, so the counter then reads 10
    // - 0 = 10.
    UserWallet().DebugSetGems(10);
    RewardsQueue::Instance().QueueGems(25);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_EQ(Shown("Gems"), "0");
    RewardsQueue::Instance().ConsumeAllDoobers();
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_EQ(Shown("Gems"), "10");
}

TEST_F(HUDViewTest, ANewPlayerSeesOnlyTheTapACellHintUntilTheFirstCellIsDone) {
    skipHomeIntroductions = false;
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "new";
    Launch(options);
    EXPECT_FALSE(HUD()->IsShowingHUD());
    EXPECT_TRUE(HUD()->Guide().IsShowingTutorialFTUE());
    // The play button cannot be found at all while the HUD is away, so the cell's hint has the
    // screen without it.
    EXPECT_FALSE(Driver::Find("PlayLevel"));
    SkipHomeIntroductions(driver);
    EXPECT_FALSE(HUD()->Guide().IsShowingTutorialFTUE());
    EXPECT_TRUE(HUDWorks());
    EXPECT_FALSE(Driver::Find("Tabs")) << "no bottom menu at level 1";
}

TEST_F(HUDViewTest, TheLevelTwoGuideWaitsUntilTheWonCoinsHaveLanded) {
    ReachLevelTwoWithTheGuideUnread();
    // The coins are queued before the refresh, so the guide is due and held back at the same time.
    // The wait before and after the queue is emptied is equally long, which makes the first
    // absence meaningful: the same time is enough for the guide to come once nothing is queued.
    RewardsQueue::Instance().Queue(RewardsQueue::Kind::Coins, 5);
    HomeController::Instance()->Refresh(true, true);
    driver.Advance(HUDView::kHeaderSeconds * 3);
    EXPECT_FALSE(Driver::Find("NavigationFTUEView")) << "not over the coins' labels";
    RewardsQueue::Instance().ConsumeAllDoobers();
    driver.Advance(HUDView::kHeaderSeconds * 3);
    EXPECT_TRUE(Driver::Find("NavigationFTUEView"));
}

// The guide marked itself done only in memory, so a kill within the next half-minute brought it back at the next start.
TEST_F(HUDViewTest, TheLevelTwoGuideOnceShownIsNotShownAgainAfterAKill) {
    const LaunchOptions options = ReachLevelTwoWithTheGuideUnread();
    // Puts level 2 and the finished cell on disk before the guide comes. From here to the kill the
    // test asks for no further save, so the guide's absence later shows that its being read was
    // stored when it was shown.
    AppController::Instance().SaveSync();
    HomeController::Instance()->Refresh(true, true);
    driver.WaitFor("NavigationFTUEView");
    driver.Advance(1);

    Kill();
    Launch(options);
    // Rules out a hollow pass: a player whose save was lost would be back below level 2 and would
    // see no guide for that reason alone.
    ASSERT_EQ(PlayerLevel(), 2);
    driver.Advance(HUDView::kHeaderSeconds * 3);
    EXPECT_FALSE(Driver::Find("NavigationFTUEView"));
}

TEST_F(HUDViewTest, NeitherTheTabBarNorTheFirstLevelsHintHidesAnyOfThePlayButtonAtEitherShape) {
    // A missing object gives an empty Rect at 0, which could satisfy some of the comparisons below
    // by accident; hence the asserts that a height is above 0. Screen y grows upwards, so "under
    // the button" means that the hint's YMax is no higher than the button's y.
    auto bounds = [](const char* name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object ? RectUtility::ScreenBounds(*object->GetComponent<RectTransform>()) : Rect{};
    };
    OnEachShape([&](DeviceShape) {
        ASSERT_TRUE(HUDWorks());
        // The body raises the player to level 2 further down, so this also checks that the next
        // shape starts with a level 1 player again.
        ASSERT_EQ(PlayerLevel(), 1);
        const Rect hint = bounds("PlayTutorial/Tooltip");
        ASSERT_GT(hint.height, 0) << "the first level's hint shows";
        // One unit of overlap is tolerated: with the button's lower edge at 300, a hint reaching
        // 301 passes and one reaching 302 fails.
        EXPECT_LE(hint.YMax(), bounds("PlayLevel").y + 1) << "the hint hangs under the button";
        EXPECT_GE(hint.y, 0) << "and stays on the screen";

        DebugLevels::SetLevel(2);
        HUD()->Layout().UpdateBottomMenuHUD();
        driver.Advance(1);
        ASSERT_GT(bounds("BottomMenuHUDView/Bar/Tabs").height, 0);
        EXPECT_GE(bounds("PlayLevel").y, bounds("BottomMenuHUDView/Bar/Tabs").YMax()) << "the button stands on the bar";
    });
}

TEST_F(HUDViewTest, TheGemButtonsBadgeTellsOfAFreeVideoAndMoreUrgentlyOfAPurchaseStillToCredit) {
    // The backend's reply to the login turns the videos on.
    LaunchOptions options = DefaultOptions();
    options.backend = "local";
    options.dataFolder /= "videos";
    Launch(options);
    ASSERT_TRUE(HUDWorks());
    ASSERT_TRUE(driver.TryWaitUntil([] { return RewardedVideoManager::Instance().IsReadyForPlacement("HUD"); }, 10));
    driver.Advance(HUDView::kHeaderSeconds * 2);
    ASSERT_TRUE(Driver::Shown("Counters/Gems/Badge"));
    EXPECT_EQ(Driver::Texts("Counters/Gems/Badge"), "1");

    // Nothing takes the free video away in the meantime, so both reasons for a badge hold now, and
    // "!" in place of "1" shows that the purchase comes first.
    StoreManager::Instance().SetPendingPurchases(
        {New<GoogleIABPurchase>(GoogleIABPurchase{.ProductId = "in.dovo.velmoraplus.favor.5"})});
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_EQ(Driver::Texts("Counters/Gems/Badge"), "!");
}

TEST_F(HUDViewTest, TheSkipButtonEndsTheRoomsFlyThroughAndTheHomeGoesOn) {
    ASSERT_TRUE(HUDWorks());
    const Ref<HomeController> home = HomeController::Instance();
    home->CompletionAnimation().PlayCompletionAnimation();
    // Lets the fly-through get under way, so that the press interrupts a running animation.
    driver.Advance(0.5);
    ASSERT_TRUE(home->CompletionAnimation().PlayingCompletionAnimation());
    ASSERT_TRUE(Driver::Shown("FlythroughSkip"));
    EXPECT_EQ(Driver::Texts("FlythroughSkip"), "Skip");
    driver.Tap("FlythroughSkip");
    EXPECT_TRUE(driver.TryWaitUntil([&] { return !home->CompletionAnimation().PlayingCompletionAnimation(); }, 0.5))
        << "the fly-through stops at the press";
    EXPECT_FALSE(Driver::Shown("FlythroughSkip"));
}

TEST_F(HUDViewTest, TheBlueprintButtonRollsOutTheRoomsPlanWithTheRoomsMarkersAwayAndTheHUDComesBack) {
    // The hint points at the button once three cells are finished.
    for (int64_t cell : {462002, 462003}) {
        // The loop adds two cells to reach the three that the hint wants, so one already counts as
        // finished before it.
        UserCells().CompleteCell(cell, true, 1);
    }
    DebugLevels::SetLevel(3);
    HomeController::Instance()->Refresh(true, true);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    ASSERT_TRUE(HUDWorks());
    ASSERT_TRUE(Driver::Shown("BluePrint"));
    EXPECT_TRUE(Driver::Shown("BluePrint/BlueprintTutorial"));

    driver.Tap("BluePrint");
    driver.WaitFor("BluePrintDialog");
    // Opening the plan is what completes the tutorial, which is why the hint at the button is gone
    // when the HUD returns at the end of the test.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::BluePrint));
    EXPECT_FALSE(HUD()->IsShowingHUD());
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        EXPECT_FALSE(cell->CTAShowing()) << "no marker of the room over the plan: " << cell->Cell()->id;
    }
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("BluePrintDialog");
    EXPECT_TRUE(HUDWorks());
    EXPECT_FALSE(Driver::Shown("BluePrint/BlueprintTutorial"));
}

TEST_F(HUDViewTest, AfterTheRoomsFanfareTheHomesMusicComesBack) {
    ASSERT_TRUE(HUDWorks());
    // The fanfare takes the music source over, so the home's track has to be put back afterwards:
    // after 1 s the source holds the fanfare, and after 1 + 6 = 7 s the home's music again.
    HUD()->Rooms().ShowRoomCompleteDialog();
    driver.Advance(1);
    EXPECT_TRUE(HUD()->Rooms().IsRoomCompleteActive());
    EXPECT_THAT(Music(), testing::HasSubstr("sfx_room_complete"));
    driver.Advance(6);
    EXPECT_THAT(Music(), testing::HasSubstr("bg_worldmap"));
}

TEST_F(HUDViewTest, TheFirstBoostsComeOnceInTheirOwnGiftAndLeadToTheLevelThatOffersThem) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    DebugLevels::SetLevel(20);
    ASSERT_TRUE(HUDWorks());
    ASSERT_TRUE(HUD()->Popups().ShowInitialBoostBundleIfNeeded());
    // Asked again with no frame in between, before the gift's view has been waited for: the bundle
    // has to count as given from the moment it is shown, not from when the player closes it.
    EXPECT_FALSE(HUD()->Popups().ShowInitialBoostBundleIfNeeded()) << "once a level";
    driver.WaitFor("InitialBoostBundleRewardView");
    EXPECT_EQ(Driver::Texts("InitialBoostBundleRewardView/Title"), "Boosts for you!");
    driver.Advance(1);
    driver.Tap("InitialBoostBundleRewardView/Next");
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::InitialBoostBundle));
}

// The pointer at a finished room's second room, once the player has put it away, stays away only until a room is
// built or a room's closing story ends: the next room set has its own.
TEST_F(HUDViewTest, ThePointerAtTheSecondRoomPutAwayComesBackOnceARoomIsBuiltOrARoomsStoryHasEnded) {
    DebugLevels::SetLevel(2);
    driver.Run(Concat("finish ", kParlour));
    driver.Run(Concat("visit ", kParlour));
    PassEveryHomePopup(driver);
    // A room that the player has not reached yet as the parlour's second part.
    App::Context()->GetExpansion(kParlour)->secondaryExpansionId = kGarden;
    // The link is set from both sides, the parlour naming its second room and the garden its
    // first, so that the two expansions agree as a set.
    App::Context()->GetExpansion(kGarden)->primaryExpansionId = kParlour;
    const Ref<HomeController> home = HomeController::Instance();
    home->HUDControl().RefreshHudOnExpansionBuild(false);
    ASSERT_EQ(home->ActiveExpansionID(), kParlour);
    ASSERT_TRUE(Driver::Shown("RoomSetPointer"));

    home->HUDControl().HideSecondaryExpansionTutorial();
    // The refresh would show the pointer again if it went by the rooms alone; it has to respect
    // that the player put the pointer away.
    home->HUDControl().RefreshHudOnExpansionBuild(false);
    EXPECT_FALSE(Driver::Shown("RoomSetPointer")) << "put away";
    home->HUDControl().ResetHideSecondaryExpansionTutorial();
    home->HUDControl().RefreshHudOnExpansionBuild(false);
    EXPECT_TRUE(Driver::Shown("RoomSetPointer")) << "after the room's closing story";

    home->HUDControl().HideSecondaryExpansionTutorial();
    // No reset is called this time: the visit itself has to clear what the player put away, which
    // makes this a second route apart from the reset above.
    driver.Run(Concat("visit ", kParlour));
    home->HUDControl().RefreshHudOnExpansionBuild(false);
    EXPECT_TRUE(Driver::Shown("RoomSetPointer")) << "after the room was built again";
}

// Back from a level, the tab bar comes in with the rest of the HUD. Its animator forgot that the bar was hidden while
// the home was put away, so the bar came back on its own under the loading screen, ahead of the HUD and beside room
// buttons still to be laid out, and lay over the home button for a moment as the HUD faded in.
TEST_F(HUDViewTest, BackFromALevelTheTabBarComesInWithTheHUDAndLiesOverNoneOfItsButtons) {
    OnEachShape([this](DeviceShape) {
        DebugLevels::SetLevel(30);
        ASSERT_TRUE(HUDWorks());
        PuzzleDriver puzzle(driver);
        puzzle.EnterLevel(30);
        puzzle.WinWithBot();
        driver.Tap("LevelWinDialogLandscape/Next");
        // The cap ends the loop even if the HUD fails to return. Otherwise it runs until the HUD
        // has been seen showing on 30 frames, counted in total and not in a row, which covers the
        // fade-in.
        constexpr int kFramesAtMost = 600;
        constexpr int kFramesOnceShown = 30;
        int shownFor = 0;
        std::optional<int> barAlone;
        std::string covered;
        for (int frame = 0; frame < kFramesAtMost && shownFor < kFramesOnceShown; ++frame) {
            driver.Step();
            const Ref<HomeController> home = HomeController::Instance();
            const Ref<HUDView> hud = home ? home->HUD() : nullptr;
            // During loading there may be no home, HUD or menu. Such a frame uses up one of the
            // 600 but is not counted as shown.
            if (!hud || !hud->BottomMenuHUD()) {
                continue;
            }
            const Ref<GameObject> menu = hud->BottomMenuHUD()->GetGameObject();
            const Ref<GameObject> bar = FindRecursively(menu, "Bar");
            const Ref<GameObject> container = FindRecursively(hud->GetGameObject(), "Container");
            ASSERT_TRUE(bar && container);
            // An inactive object draws nothing whatever its group's alpha says, so it is taken as
            // 0.
            const float barAlpha = bar->ActiveInHierarchy() ? bar->GetComponent<CanvasGroup>()->Alpha() : 0;
            const float hudAlpha = container->ActiveInHierarchy() ? container->GetComponent<CanvasGroup>()->Alpha() : 0;
            shownFor += hud->IsShowingHUD() ? 1 : 0;
            // Keeps the first offending frame for the message; later ones do not overwrite it.
            if (barAlpha > 0 && !hud->IsShowingHUD() && !barAlone) {
                barAlone = frame;
            }
            // An overlap matters just while both the bar and the HUD are at least partly visible.
            // Once one has been recorded, the remaining frames skip the measuring but still count
            // towards the HUD's return.
            if (barAlpha == 0 || hudAlpha == 0 || !covered.empty()) {
                continue;
            }
            const Rect dock = RectUtility::ScreenBounds(*FindRecursively(menu, "Tabs")->GetComponent<RectTransform>());
            for (const char* name : {"EpisodeListButton", "RoomTaskListButton"}) {
                const Ref<GameObject> button = FindRecursively(hud->GetGameObject(), name);
                ASSERT_TRUE(button) << name;
                if (dock.Overlaps(RectUtility::ScreenBounds(*button->GetComponent<RectTransform>()))) {
                    covered = Concat(name, " at frame ", frame);
                }
            }
        }
        EXPECT_FALSE(barAlone) << "the bar is drawn with the HUD away from frame " << barAlone.value_or(0);
        EXPECT_EQ(covered, "") << "the bar lies over a button";
        // Guards the two checks above, which would pass with nothing observed if the HUD had
        // stayed away.
        EXPECT_EQ(shownFor, kFramesOnceShown) << "the HUD came back";
    });
}

TEST_F(HUDViewTest, PlayPutsTheDragDialogAwayOpensTheLevelStartAndEndsTheArrowThatTheHomeAskedFor) {
    DebugLevels::SetLevel(30);
    ASSERT_TRUE(HUDWorks());
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return !home->Loading() && !home->Conversations().CellPreConversationIsQueued(); },
                     "the home to settle");
    const Ref<GameObject> arrow = FindRecursively(HUD()->GetGameObject(), "PlayArrow");
    ASSERT_TRUE(arrow);
    home->DecurseViews().SetShowTutorialPlayArrow(true);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_TRUE(arrow->ActiveInHierarchy()) << "the home asked for the arrow over play";

    // Not every cell need open a drag dialog, so they are tried in turn, half a second each, until
    // one does; the assert after the loop catches the case where none did.
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        cell->ShowDecurse();
        driver.Advance(0.5);
        if (home->DecurseViews().ActiveDecurseView()) {
            break;
        }
    }
    ASSERT_TRUE(home->DecurseViews().ActiveDecurseView()) << "no cell of the room is left to drag onto";
    home->Dialogs().PlayButtonPressed();
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_FALSE(home->DecurseViews().ActiveDecurseView()) << "the drag dialog stayed under the level start";
    // The request for the arrow is cleared by the press itself, so the arrow does not return with
    // the next refresh.
    EXPECT_FALSE(home->DecurseViews().ShouldShowTutorialArrow());
    // The level start is still up here, so a further request has to be refused with false instead
    // of stacking a second dialog.
    EXPECT_FALSE(home->Dialogs().PresentLevelStartDialog(true, false, true))
        << "a press while a dialog shows opens another";
}

TEST_F(HUDViewTest, TheHomeFliesWhatIsQueuedOnceHoweverOftenItRefreshesAndTheHiddenHomeDiscardsIt) {
    ASSERT_TRUE(HUDWorks());
    const Ref<HomeController> home = HomeController::Instance();
    RewardsQueue& queue = RewardsQueue::Instance();
    queue.QueueCoins(10);
    queue.QueueGems(3);
    // Two refreshes with no frame between them, while both rewards are still queued: a refresh
    // that ignored pickups already on their way would send two for the coins.
    home->Refresh(true, true);
    home->Refresh(true, true);
    driver.WaitUntil([] { return !FindObjectsOfType<DooberBehaviour>().empty(); }, "the pickups to leave");
    driver.Step();
    int coins = 0;
    int gems = 0;
    for (const Ref<DooberBehaviour>& pickup : FindObjectsOfType<DooberBehaviour>()) {
        if (pickup->CoinAmount > 0) {
            ++coins;
            EXPECT_EQ(pickup->YOffset, 0);
        } else if (pickup->GemAmount > 0) {
            ++gems;
            // Coins and gems fly together, so their labels would cover each other at the same
            // height: the coins keep offset 0 and the gems are moved by one label gap.
            EXPECT_EQ(pickup->YOffset, RewardsQueue::kPresentedLabelGap) << "the gems' label stacks on the coins'";
        }
    }
    EXPECT_EQ(coins, 1) << "the refreshes sent the coins more than once";
    EXPECT_EQ(gems, 1);
    // The totals drop to 0 on landing, not on departure. Waiting for this keeps the first part's
    // pickups out of the checks below.
    driver.WaitUntil([&] { return queue.TotalQueuedCoins() == 0 && queue.TotalQueuedGems() == 0; }, "the landing");

    queue.QueueGems(5);
    // Sets the count to 0 and adds two, so that the 2 expected below shows that throwing the
    // rewards away leaves the count of decursed cells alone.
    home->DecurseViews().ResetDecursedCellsInPlay();
    home->DecurseViews().DecursedCell();
    home->DecurseViews().DecursedCell();
    // Switching the home's camera off is what makes the home count as hidden. It is off for this
    // one call and no frame passes meanwhile, so the rest of the test sees an ordinary home.
    home->GetHomeCamera()->SetEnabled(false);
    home->HUDControl().PresentRewardsQueueIfNeeded();
    home->GetHomeCamera()->SetEnabled(true);
    EXPECT_EQ(queue.TotalQueuedGems(), 0) << "what the hidden home cannot show is discarded";
    EXPECT_EQ(home->DecurseViews().DecursedCellsInPlay(), 2);
    // Gives a pickup time to appear late: discarded gems must not fly once the home is visible
    // again.
    driver.Advance(1);
    EXPECT_TRUE(FindObjectsOfType<DooberBehaviour>().empty());
}

} // namespace
} // namespace velmora::test
