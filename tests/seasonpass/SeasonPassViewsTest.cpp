/*
 * Plays the season pass's screens through a driver: tests open the real dialogs, tap buttons or
 * call the views' handlers, step frames, and then read the wallet, the saved season, the completed
 * tutorials and the rectangles drawn on the screen. The shared state is the fixture's `season`,
 * its `driver` and the player's saved data. Tutorials, points and purchases that decide how a
 * screen opens have to be set before it is presented. Subclasses change the clock, the device's
 * shape or a launch setting, and free helpers hold the checks that run on both shapes. One test
 * follows the order of the reward pages without any fixture.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Gallery.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "game/levels/PuzzleManager.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "messages/content/DIYMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/LevelWinItemView.h"
#include "rewards/RewardItemView.h"
#include "rewards/RewardListView.h"
#include "rewards/TooltipManager.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "seasonpass/views/SeasonPassButton.h"
#include "seasonpass/views/SeasonPassCellView.h"
#include "seasonpass/views/SeasonPassFTUEView.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "seasonpass/views/SeasonPassLevelStartPanel.h"
#include "seasonpass/views/SeasonPassPremiumInfoView.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "seasonpass/views/SeasonPassView.h"
#include "services/time/TimeUtils.h"
#include "store/SandboxSheet.h"
#include "store/StoreManager.h"
#include "support/SeasonPassPlayerFixture.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

using SeasonPassEvent::PurchaseType;
using SeasonPassEvent::RewardType;

/// A level-45 player at home in the running deluxe season.
class SeasonPassViewsTest : public SeasonPassPlayerFixture {
protected:
    // Presents the screen and waits for its dialog by name, then gives it five frames to settle
    // before the view is handed back. The name is that of the deluxe dialog, so this serves
    // seasons that open that one. Whatever a test wants the screen to find on opening has to be in
    // place before this call.
    Ref<SeasonPassView> OpenScreen() {
        SeasonPassManager::Instance().PresentSeasonPassView(season, true, false, false);
        driver.WaitFor("SeasonPassDialog_Deluxe");
        driver.Step(5);
        return Driver::Find("SeasonPassDialog_Deluxe")->GetComponent<SeasonPassView>();
    }

    /// The page of rewards that shows once `previous` has gone, ready for its button.
    Ref<SeasonPassRewardView> NextRewardPage(const Ref<SeasonPassRewardView>& previous) {
        // Waiting for the old page first keeps it from being found again below as the next one
        // while it is still closing. A null `previous` means that no page came before, and the
        // wait is skipped.
        if (previous) {
            // Either end will do: the page destroyed, which turns its Ref false, or the page still
            // there but inactive.
            driver.WaitUntil([&] { return !previous || !previous->GetGameObject()->ActiveInHierarchy(); },
                             "the page before to go");
        }
        Ref<SeasonPassRewardView> found;
        // Polls, since the next page is made some frames after the one before has been hidden. The
        // page is handed out through `found`, because the condition itself can return only whether
        // it is met.
        driver.WaitUntil(
            [&] {
                for (const Ref<SeasonPassRewardView>& view : FindObjectsOfType<SeasonPassRewardView>()) {
                    const Ref<Transform> button = view ? view->GetTransform()->Find("Panel/Continue") : nullptr;
                    // Being active is not enough. The page counts once its Continue button can be
                    // tapped, so a caller may read it and go on at once.
                    if (view->GetGameObject()->ActiveInHierarchy() && button &&
                        Driver::CanBeTapped(*button->GetGameObject())) {
                        found = view;
                    }
                }
                return static_cast<bool>(found);
            },
            "a page of rewards");
        return found;
    }

    // Counts screens that are active, so one that has been closed but whose object still exists
    // does not count. The tests use it to tell a screen that stayed (1) from one that left (0),
    // and to see that no second one was laid over the first.
    static int ViewsShowing() {
        int count = 0;
        for (const Ref<SeasonPassView>& view : FindObjectsOfType<SeasonPassView>()) {
            count += view && view->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }
};

// Claims once through the real button, then calls both of the cell's collect handlers directly, as
// that button can no longer be tapped. The two calls must leave the coins alone for different
// reasons: the free reward is already collected, and the premium track has not been bought.
TEST_F(SeasonPassViewsTest, TheScreenLaysOutTheTrackAndItsClaimPaysOnce) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Cells().size(), 10u) << "the free and premium steps share their levels";
    // Read before the tap, so the checks are of the gain of 100 and do not depend on what the
    // player starts with.
    const int coins = UserWallet().Coins();
    driver.Tap("Season Pass Reward: 0 points/Tracks/Regular/Reward/Claim");
    driver.WaitFor("SeasonPassRewardView");
    EXPECT_EQ(UserWallet().Coins(), coins + 100);
    EXPECT_TRUE(SeasonPassEvent::HasCollectedReward(*season, 0, RewardType::Regular));
    screen->Cells()[0]->OnCollectRewardButtonPressed();
    screen->Cells()[0]->OnCollectPremiumRewardButtonPressed();
    driver.Step(5);
    EXPECT_EQ(UserWallet().Coins(), coins + 100) << "claimed once, and the premium track is not bought";
    EXPECT_FALSE(Driver::Find("Season Pass Reward: 0 points/Tracks/Regular/Reward/Claim")) << "its button is gone";
}

// Gives false both for a path that does not exist and for a part that is hidden, itself or through
// a parent. A false answer therefore does not prove that the part is there, which matters when a
// path is renamed: the checks for hidden parts would go on passing.
static bool Shown(const Ref<SeasonPassCellView>& cell, std::string_view path) {
    const Ref<Transform> found = cell->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveInHierarchy();
}

// The screen reads the deluxe track step for step against the premium one, so each season's deluxe steps stand at
// the premium steps' points, and every milestone with a premium reward shows a deluxe one beside it.
TEST_F(SeasonPassViewsTest, EveryPremiumMilestoneShowsItsDeluxeRewardAtTheSamePoints) {
    SeasonPassManager& passes = SeasonPassManager::Instance();
    for (const auto& [id, info] : passes.SeasonPassEventInfos()) {
        // Zero marks a season without a deluxe schedule, so it has no second track to compare.
        if (info->deluxeRewardScheduleId == 0) {
            continue;
        }
        const SeasonPassEvent::Track& premium = passes.SeasonPassRewardSchedules().at(info->premiumRewardScheduleId);
        const SeasonPassEvent::Track& deluxe = passes.SeasonPassRewardSchedules().at(info->deluxeRewardScheduleId);
        // Asserted before the loop, because the loop indexes both tracks by the length of the
        // premium one.
        ASSERT_EQ(deluxe.size(), premium.size()) << "season " << info->seasonId;
        for (size_t step = 0; step < premium.size(); ++step) {
            EXPECT_EQ(deluxe[step]->level, premium[step]->level) << "season " << info->seasonId << " step " << step;
        }
    }
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    for (const Ref<SeasonPassCellView>& cell : screen->Cells()) {
        // Read one way: a premium reward asks for a deluxe one beside it, while a deluxe reward
        // standing alone passes.
        if (Shown(cell, "Tracks/Premium/Reward")) {
            EXPECT_TRUE(Shown(cell, "Tracks/Deluxe/Reward")) << cell->PointsRequired() << " points";
        }
    }
}

// Drives one cell through `Refresh` with points chosen around its own milestone: one past it,
// exactly at the next, and one short of it. Each call has to replace what the call before showed,
// since the same cell is used for all three.
TEST_F(SeasonPassViewsTest, ACellShowsItsMilestoneThePointsTowardsTheNextAndALockOnATrackNotBought) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const Ref<SeasonPassCellView> first = screen->Cells()[0];
    const Ref<SeasonPassCellView> second = screen->Cells()[1];
    const int from = second->PointsRequired();
    const int to = second->PointsRequiredForNextMilestone;
    ASSERT_GT(to, from);
    second->Refresh(from + 1);
    EXPECT_TRUE(Shown(second, "Knot/Reached"));
    EXPECT_TRUE(Shown(second, "Rope/Marker"));
    // The marker counts from the cell's own milestone and not from zero. With milestones at 20 and
    // 60 points, for example, `Refresh(21)` has to read "1/40".
    EXPECT_EQ(Driver::Texts(*second->GetTransform()->Find("Rope/Marker")->GetGameObject()), Format("1/{0}", to - from));
    second->Refresh(to);
    EXPECT_FALSE(Shown(second, "Rope/Marker")) << "the rope is full and the next milestone reached";
    second->Refresh(from - 1);
    EXPECT_TRUE(Shown(second, "Knot/Ahead"));
    // `first` is not refreshed in this test, so these checks read it as the screen itself filled
    // it on opening.
    EXPECT_TRUE(Shown(first, "Knot/Start")) << "the first milestone has no number, whatever the points";
    EXPECT_TRUE(Shown(first, "Tracks/Premium/Reward/Locked"));
    EXPECT_FALSE(Shown(first, "Tracks/Premium/Reward/Claim")) << "reached, but the pass is not bought";
}

TEST_F(SeasonPassViewsTest, ARewardOutOfReachExplainsItselfInABubbleOneAtATime) {
    // All three tutorials are marked as done before the screen opens, because the first free
    // reward's step holds back the track's bubbles and this test is about those bubbles.
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const Ref<SeasonPassCellView> second = screen->Cells()[1];
    second->OnUnavailableRewardButtonPressed();
    driver.Step(5);
    // Built with the same key and the cell's own points, so the check follows the wording and the
    // schedule when either changes.
    const std::string expected = Localize("SEASON_PASS:REWARD_UNAVAILABLE_TOOLTIP_TEXT", second->PointsRequired());
    const Ref<GameObject> bubble = TooltipManager::Instance().CurrentObject();
    ASSERT_TRUE(bubble);
    EXPECT_THAT(Driver::Texts(*bubble), testing::HasSubstr(expected));
    screen->Cells()[2]->OnLockedPremiumRewardButtonPressed();
    driver.Step(5);
    // The Ref still points at the first bubble and turns false when that object is destroyed. This
    // proves that the bubble is gone, not merely that another has become the current one.
    EXPECT_FALSE(bubble) << "the bubble before is taken away";
    ASSERT_TRUE(TooltipManager::Instance().CurrentObject());
}

// Checks that the paid rows light up in turn, by looking at the first and the last cell at two
// moments: soon after the start the first is lit and the last is not, and after a wait as long as
// the whole row needs, both are.
TEST_F(SeasonPassViewsTest, ABoughtPassLightsThePaidRowsOneMilestoneAfterAnother) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    // A copy of the list, so that the animation is started and checked on the cells as they stood
    // before the purchase.
    const std::vector<Ref<SeasonPassCellView>> cells = screen->Cells();
    // Bought from the screen's own offer, which animates the rows rather than lighting them all at once.
    screen->OnPremiumInfoButtonTapped();
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Deluxe, "test"));
    // The animation is started by hand on every cell within the same frame, so any delay between
    // them comes from the cells themselves.
    for (const Ref<SeasonPassCellView>& cell : cells) {
        cell->ShowPurchaseAnimation(PurchaseType::Deluxe);
    }
    driver.Advance(0.4);
    EXPECT_TRUE(Shown(cells.front(), "Tracks/Premium/Reward/Bought"));
    EXPECT_FALSE(Shown(cells.back(), "Tracks/Premium/Reward/Bought")) << "the last waits its turn";
    // The wait grows with the track. For ten cells it is 0.1 * 10 + 0.5 = 1.5 seconds, on top of
    // the 0.4 already gone. A longer delay per cell would need a larger factor here.
    driver.Advance(0.1 * double(cells.size()) + 0.5);
    EXPECT_TRUE(Shown(cells.back(), "Tracks/Premium/Reward/Bought"));
    EXPECT_FALSE(Shown(cells.back(), "Tracks/Premium/Reward/Locked"));
}

TEST_F(SeasonPassViewsTest, OpeningRunsThePointsWonSinceTheLastLookIntoTheLastMilestoneTheyReach) {
    UserTutorials().Complete(Tutorials::SeasonPassFreeReward);
    const SeasonPassEvent::Track& regular = SeasonPassEvent::Rewards(*season);
    // Guards the index 3 used next.
    ASSERT_GT(regular.size(), 3u);
    const int reached = regular[3]->level;
    // Five points beyond the fourth step, with the last look at zero: the gap between the two
    // values is what the opening screen has to run up. The five extra points also show that the
    // animation ends on the milestone reached and not on the exact total.
    SeasonPassEvent::SetPoints(*season, reached + 5);
    SeasonPassEvent::SetLastSeenPoints(*season, 0);
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const int index = screen->CellIndexForAnimation();
    // -1 means that there is nothing to animate, so this also protects the cast to an unsigned
    // index. It must be above 1 because cell 1 is checked below as a milestone crossed before the
    // target.
    ASSERT_GT(index, 1);
    const Ref<SeasonPassCellView> target = screen->Cells()[size_t(index)];
    EXPECT_EQ(target->PointsRequired(), reached);
    EXPECT_TRUE(Shown(screen->Cells()[1], "Knot/Reached")) << "the milestones crossed before it show reached at once";
    EXPECT_TRUE(Shown(target, "Knot/Ahead")) << "until the bar before it arrives";
    // Stored while the target cell still shows its milestone ahead, so the last look does not wait
    // for the animation to finish.
    EXPECT_EQ(SeasonPassEvent::LastSeenPoints(*season), reached + 5) << "seen once the animation starts";
    driver.Advance(3);
    EXPECT_TRUE(Shown(target, "Knot/Reached"));
    // Back to -1 once the bar has arrived, the same value as when a screen opens with nothing to
    // run.
    EXPECT_EQ(screen->CellIndexForAnimation(), -1);
}

// The season has 20 points while the last look says 500, as when points have been set back. The
// screen must not treat the drop as a movement to show, and it lowers the last look to 20. Had 500
// stayed, a later rise from 20 to 100 would still lie below the last look.
TEST_F(SeasonPassViewsTest, OpeningAfterAResetLowersTheLastLookAndAnimatesNothing) {
    UserTutorials().Complete(Tutorials::SeasonPassFreeReward);
    SeasonPassEvent::SetPoints(*season, 20);
    SeasonPassEvent::SetLastSeenPoints(*season, 500);
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->CellIndexForAnimation(), -1);
    EXPECT_EQ(SeasonPassEvent::LastSeenPoints(*season), 20);
}

// Takes one full track through three states of the note: an offer of the pass while none is
// bought, then what is left to collect once it is, and then nothing after a tap.
TEST_F(SeasonPassViewsTest, APlayerWithEveryPointIsOfferedThePassOrToldWhatIsLeftToCollect) {
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    const int max = SeasonPassEvent::GetMaxPoints(*season);
    SeasonPassEvent::SetPoints(*season, max);
    // The last look is set to the same maximum, so the screen opens without a rise of points to
    // animate and the note can be read straight away.
    SeasonPassEvent::SetLastSeenPoints(*season, max);
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Driver::Find("SeasonPassDialog_Deluxe/Body/AllPointsUpsell")) << "no pass bought";
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Deluxe, "test"));
    // Called by hand because the purchase was made while the screen was open. The offer has to go
    // in the same call that brings the other note in, as no frame is stepped before the checks.
    screen->UpdateAllPointsEarnedTooltips(true);
    EXPECT_FALSE(Driver::Find("SeasonPassDialog_Deluxe/Body/AllPointsUpsell"));
    EXPECT_THAT(Driver::Texts("SeasonPassDialog_Deluxe/Body/AllPointsUnclaimed"),
                testing::HasSubstr(SeasonPassEvent::Name(*season)));
    screen->OnAllPointsEarnedTooltipTapped();
    EXPECT_FALSE(screen->AllPointsEarnedTooltipShowing());
}

// The counterpart of `Shown` for any component, so it serves the screen as well as the guide at
// home. It too gives false for a path that does not exist.
static bool ShownOn(const Ref<Component>& screen, std::string_view path) {
    const Ref<Transform> found = screen->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveInHierarchy();
}

// Where the part at a path below the screen stands on the screen.
static Rect BoundsOn(const Ref<Component>& screen, std::string_view path) {
    // The path has to exist, for the part found is dereferenced at once. Whether it is shown is
    // not asked, so callers for whom that matters check `ShownOn` first.
    return RectUtility::ScreenBounds(RectTransform::Of(*screen->GetTransform()->Find(path)));
}

static bool Scrolls(const Ref<SeasonPassView>& screen) {
    // Reads the horizontal flag of the first scroll area found under the screen, that is, whether
    // the track may be dragged at present.
    return screen->GetComponentInChildren<ScrollRect>()->Horizontal();
}

// A new player is led from the first free reward to the premium pass, and the track holds still meanwhile.
TEST_F(SeasonPassViewsTest, TheFirstFreeRewardsTutorialLeadsToThePremiumPassAndEndsAtItsOffer) {
    // Walks the tutorial through the screen's own handlers in the order a player meets them: the
    // claim, the dismissal of the reward's page, then the offer. The checks between the calls pin
    // down which of them ends each step, so a step that ends early or late fails at its own place.
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->TutorialActive());
    EXPECT_FALSE(ShownOn(screen, "Body/PremiumTutorial")) << "the free reward comes first";
    driver.WaitUntil([&] { return ShownOn(screen, "Body/FreeTutorial"); }, "the free reward's step after its burst");
    EXPECT_FALSE(Scrolls(screen));
    EXPECT_FALSE(ShownOn(screen, "Header/Close")) << "no close button that does nothing";
    // Both ways out are tried, `Close` for the button and `Invoke` for the back key. The thirty
    // frames leave time for a closing to take effect, since a screen just beginning to close could
    // still be counted.
    screen->Close();
    screen->Invoke();
    driver.Step(30);
    EXPECT_EQ(ViewsShowing(), 1) << "neither the close button nor the back key leaves the tutorial";

    // The claim alone completes the first tutorial and frees the track. The premium step does not
    // come with it: it waits for the reward's page to be dismissed, which is the separate call
    // below.
    screen->HandleRewardTapped(0, RewardType::Regular);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassFreeReward));
    EXPECT_FALSE(ShownOn(screen, "Body/FreeTutorial"));
    EXPECT_TRUE(Scrolls(screen));
    screen->HandleRewardDismissed(0, RewardType::Regular);
    EXPECT_TRUE(ShownOn(screen, "Body/PremiumTutorial"));
    EXPECT_THAT(Driver::Texts(*screen->GetTransform()->Find("Body/PremiumTutorial")->GetGameObject()),
                testing::HasSubstr("Deluxe"))
        << "the step names the pass whose offer the button opens";
    EXPECT_TRUE(screen->TutorialActive()) << "until the offer is opened";
    EXPECT_FALSE(ShownOn(screen, "Header/Close"));

    // Opening the offer is what completes the premium tutorial. Showing the step does not, as the
    // checks just above still find the tutorial active.
    screen->OnPremiumInfoButtonTapped();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassPremium));
    EXPECT_FALSE(ShownOn(screen, "Body/PremiumTutorial"));
    EXPECT_FALSE(screen->TutorialActive());
    EXPECT_TRUE(ShownOn(screen, "Header/Close")) << "the screen can be left again";
    driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial");
}

// The first free reward's step holds the track still at that reward: the grand prize's tap does not scroll it out of
// sight. Once no step's note holds the screen, as when the reward's page went without coming to its end, the close is
// back and the screen can be left.
TEST_F(SeasonPassViewsTest, TheFirstRewardsStepKeepsItsRewardInSightAndGivesTheCloseBackOnceItsNoteHasGone) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    driver.WaitUntil([&] { return ShownOn(screen, "Body/FreeTutorial"); }, "the free reward's step after its burst");
    const Ref<Transform> claim = screen->Cells().front()->GetTransform()->Find("Tracks/Regular/Reward/Claim");
    // The Claim has to be tappable before the grand prize is tapped, or the same check afterwards
    // would say nothing about that tap.
    ASSERT_TRUE(claim && Driver::CanBeTapped(*claim->GetGameObject()));
    // With the tutorials done, this tap leads to the prize's cell at the far end of the track.
    // During the first step it has to leave the track where it is.
    screen->OnFinalPremiumRewardTapped();
    driver.Step(5);
    EXPECT_TRUE(Driver::CanBeTapped(*claim->GetGameObject())) << "the reward that the step asks for is in sight";
    EXPECT_FALSE(ShownOn(screen, "Header/Close"));

    // The dismissal is left out on purpose here. That puts the screen between two steps, with the
    // free reward's note gone and the premium one not yet shown, and one frame later the close
    // button must be back.
    screen->HandleRewardTapped(0, RewardType::Regular);
    driver.Step(1);
    EXPECT_TRUE(ShownOn(screen, "Header/Close"));
    screen->Close();
    // Closing takes some frames, so the test waits until no active screen is left instead of
    // counting them.
    driver.WaitUntil([] { return ViewsShowing() == 0; }, "the screen to close");
}

// The first step's locked premium reward lies beside the free one that the step asks for: its bubble would cover that
// reward's Claim while the close is put away, so the track's bubbles wait for the step to end.
TEST_F(SeasonPassViewsTest, TheFirstRewardsStepOpensNoBubbleOverTheRewardItAsksFor) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    driver.WaitUntil([&] { return ShownOn(screen, "Body/FreeTutorial"); }, "the free reward's step after its burst");
    const Ref<SeasonPassCellView> first = screen->Cells().front();
    const Ref<Transform> claim = first->GetTransform()->Find("Tracks/Regular/Reward/Claim");
    ASSERT_TRUE(claim);
    // Pressed on the very cell whose free reward is being asked for, where a bubble would lie
    // closest to the Claim.
    first->OnLockedPremiumRewardButtonPressed();
    driver.Step(5);
    EXPECT_FALSE(TooltipManager::Instance().CurrentObject());
    EXPECT_TRUE(Driver::CanBeTapped(*claim->GetGameObject()));

    // Takes the tutorial to its end by the same three calls as a player would: claim, dismissal,
    // offer.
    screen->HandleRewardTapped(0, RewardType::Regular);
    screen->HandleRewardDismissed(0, RewardType::Regular);
    screen->OnPremiumInfoButtonTapped();
    // Makes sure that the hold is over before the same lock is pressed again. The two presses then
    // differ in that one respect, and the second bubble shows that the first was held back and not
    // broken.
    ASSERT_FALSE(screen->TutorialHoldsTheScreen());
    first->OnLockedPremiumRewardButtonPressed();
    driver.Step(5);
    EXPECT_TRUE(TooltipManager::Instance().CurrentObject()) << "once the steps are over, the lock explains itself";
}

// The player has finished the free and the premium tutorial but not the deluxe one, and that
// combination is what calls for the introduction. It has three parts: a card, a step at the
// offer's button, and an explanation inside the offer.
TEST_F(SeasonPassViewsTest, TheNewDeluxePassIsIntroducedOnceToAPlayerWhoKnowsThePremiumOne) {
    UserTutorials().Complete(Tutorials::SeasonPassFreeReward);
    UserTutorials().Complete(Tutorials::SeasonPassPremium);
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->ShouldShowNewDeluxeTutorial());
    EXPECT_TRUE(ShownOn(screen, "Body/DeluxeIntro"));
    screen->OnNewDeluxeTutorialIntroTapped();
    EXPECT_FALSE(ShownOn(screen, "Body/DeluxeIntro"));
    driver.WaitUntil([&] { return ShownOn(screen, "Body/DeluxeActivation"); }, "the step at the offer's button");
    EXPECT_FALSE(Scrolls(screen));

    // Opening the offer ends the step on the screen and frees the track, but the deluxe tutorial
    // is completed only by the explanation inside the offer, which is pressed below.
    screen->OnPremiumInfoButtonTapped();
    EXPECT_FALSE(ShownOn(screen, "Body/DeluxeActivation"));
    EXPECT_TRUE(Scrolls(screen));
    const Ref<GameObject> explanation = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial");
    // The explanation is a child of the offer's dialog, so the view is found by climbing from it.
    explanation->GetComponentInParent<SeasonPassPremiumInfoView>()->OnDeluxeTutorialPressed();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassDeluxe));
    EXPECT_FALSE(explanation->ActiveSelf());
    EXPECT_FALSE(screen->ShouldShowNewDeluxeTutorial());
}

// Presents the offer by itself, without the season's screen, and turns the page instead of
// pressing the explanation. Either way has to hide it and complete the deluxe tutorial.
TEST_F(SeasonPassViewsTest, TurningTheOffersPageReadsTheDeluxeExplanationAndUncoversTheBuyButtons) {
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    const Ref<GameObject> explanation = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe/DeluxeTutorial");
    const Ref<SeasonPassPremiumInfoView> offer = explanation->GetComponentInParent<SeasonPassPremiumInfoView>();
    offer->NextPage();
    EXPECT_FALSE(explanation->ActiveSelf());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassDeluxe));
    // Pages are counted from zero, so one turn stands on page 1.
    EXPECT_EQ(offer->CurrentPage(), 1);
}

// The grand prize at the end of the premium track is shown over the banner, locked until a pass is bought.
TEST_F(SeasonPassViewsTest, TheGrandPrizeLeadsToItsCellAndSaysWhyItIsLocked) {
    // Completed first, for a step of the tutorial would keep the track still and the bubble away
    // when the prize is tapped.
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const Ptr<LevelRewardMessage> prize = SeasonPassEvent::GetFinalReward(*season, RewardType::Premium);
    ASSERT_TRUE(prize);
    EXPECT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured"));
    EXPECT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured/Lock"));
    EXPECT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured/Rewards/Reward1"));
    // The first cell shows a start mark instead of a number, so milestones are numbered from the
    // second cell on. With ten cells, the last milestone is number 9.
    EXPECT_EQ(Driver::Texts("Body/Top/Banner/Featured/Head/Milestone"), std::to_string(screen->Cells().size() - 1));

    screen->OnFinalPremiumRewardTapped();
    driver.Step(5);
    const Ref<GameObject> bubble = TooltipManager::Instance().CurrentObject();
    ASSERT_TRUE(bubble);
    // The text is copied now, because the bubble is destroyed when the next one opens. The
    // comparison below is of what the two say, since they are different objects.
    const std::string said = Driver::Texts(*bubble);
    screen->Cells().back()->OnLockedPremiumRewardButtonPressed();
    driver.Step(5);
    ASSERT_TRUE(TooltipManager::Instance().CurrentObject());
    EXPECT_EQ(said, Driver::Texts(*TooltipManager::Instance().CurrentObject())) << "the prize's own cell's bubble";

    // A pass bought elsewhere, as from the level's lose offer, lifts the locks of the open screen.
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Premium, "test"));
    // Neither a call to the screen nor a frame lies between the purchase and these checks, so the
    // open screen has to take up the purchase within the purchase call itself.
    EXPECT_TRUE(Shown(screen->Cells().front(), "Tracks/Premium/Reward/Bought"));
    EXPECT_FALSE(ShownOn(screen, "Body/Top/Banner/Featured/Lock"));
}

// The bubble offers the next pass up: the upgrade once the premium pass is held.
TEST_F(SeasonPassViewsTest, APremiumHolderIsOfferedTheUpgradeAndNotThePremiumPassAgain) {
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Premium, "test"));
    // Presented here and not through `OpenScreen`, which passes true as the second argument where
    // this test needs false. The wait and the five frames are the same as in that helper.
    SeasonPassManager::Instance().PresentSeasonPassView(season, false, false, false);
    driver.WaitFor("SeasonPassDialog_Deluxe");
    driver.Step(5);
    const Ref<SeasonPassView> screen = Driver::Find("SeasonPassDialog_Deluxe")->GetComponent<SeasonPassView>();
    EXPECT_TRUE(ShownOn(screen, "Body/UpgradeUpsell"));
    EXPECT_FALSE(ShownOn(screen, "Body/Upsell"));
    // The handler of the premium bubble is called although that bubble is not showing: it must not
    // bring back an offer for a pass already held.
    screen->OnPremiumUpsellTapped();
    EXPECT_FALSE(ShownOn(screen, "Body/Upsell")) << "the premium pass is held";
    screen->OnUpgradeUpsellTooltipTapped();
    EXPECT_FALSE(ShownOn(screen, "Body/UpgradeUpsell"));
}

// One template serves every season: the picture comes from the theme of the season that the template names.
TEST_F(SeasonPassViewsTest, TheSeasonsAnnouncementShowsItsOwnThemesPictureAndSaysItRunsNow) {
    SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Available, season);
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassIntroDialog");
    driver.Step(5);
    const Ref<Transform> art = dialog->GetTransform()->Find("Panel/Picture/Art");
    ASSERT_TRUE(art);
    // A spare image, filled by the season's own loader, gives the sprite to expect. The test
    // therefore names no theme and holds for whichever season is running.
    const Ref<Image> expected = GameObject::Create<RectTransform>("Expected")->AddComponent<Image>();
    SeasonPassEvent::LoadThemedAssetIntoImage(*season, "{0}_art", expected);
    // Without this, a picture that failed to load on both sides would compare as two equal nulls
    // and pass.
    ASSERT_TRUE(expected->GetSprite());
    EXPECT_EQ(art->GetGameObject()->GetComponent<Image>()->GetSprite(), expected->GetSprite());
    EXPECT_TRUE(dialog->GetTransform()->Find("Panel/Picture/Now")->GetGameObject()->ActiveInHierarchy())
        << "in English";
}

// The season over thanks the player by the season's name; it read "Thank you for playing {0}!", in every language and
// again after a change of language.
TEST_F(SeasonPassViewsTest, TheSeasonOverThanksThePlayerForPlayingTheSeasonByItsName) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        // The language is set before the dialog is presented, so the text is built in that
        // language from the start.
        UserSettings().SetLanguageCode(language);
        SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Over, season);
        const Ref<GameObject> dialog = driver.WaitFor("SeasonPassExpiredDialog");
        driver.Step(5);
        // Builds every localizable text again, as a change of language does. A text that does not
        // keep its argument would lose the season's name at this point.
        LocalizableText::RefreshAll();
        const std::string body = Driver::Texts("SeasonPassExpiredDialog/Body");
        EXPECT_EQ(body, Localize("SEASON_PASS:OVER_BODY", SeasonPassEvent::Name(*season)));
        // The comparison above uses the same lookup on both sides, so it would also hold for a
        // translation without a place for the name. This check and the next look at the finished
        // text itself.
        EXPECT_THAT(body, testing::HasSubstr(SeasonPassEvent::Name(*season)));
        EXPECT_THAT(body, testing::Not(testing::HasSubstr("{0}")));
        // The dialog is removed before the next language, and two frames are given for it to go.
        // Otherwise the next round's wait could be met by the old dialog.
        Destroy(dialog);
        driver.Step(2);
    }
}

// Covers the mark that a screen is showing, from both sides. A screen that gives up while opening
// has to clear it, or the next one would be refused, and a screen that stays open has to keep it,
// so that a second request is ignored.
TEST_F(SeasonPassViewsTest, AScreenThatClosesForWantOfARecordLeavesTheWayOpenForTheNext) {
    // Clearing the id leaves the player without a record that matches the season, which is what
    // makes the screen close by itself.
    kSavedSeasonPass.Of(Saved())->id = 0;
    SeasonPassManager::Instance().PresentSeasonPassView(season, true, false, false);
    driver.Step(30);
    EXPECT_FALSE(SeasonPassView::CurrentlyShowing());
    // Starts the season for the player again, so the screen opened next has the record that it
    // needs.
    SeasonPassManager::Instance().StartEvent(*season);
    EXPECT_TRUE(OpenScreen());
    SeasonPassManager::Instance().PresentSeasonPassView(season, true, false, false);
    driver.Step(30);
    EXPECT_EQ(ViewsShowing(), 1) << "a second screen is not presented over the first";
}

// The lambda opens the offer, turns it to its end, closes it and returns the number of pages, so
// that it can run once before and once after the premium pass is bought.
TEST_F(SeasonPassViewsTest, TheOfferShowsFourPagesForAPassAndThreeForTheUpgrade) {
    const auto pages = [this] {
        SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
        const Ref<GameObject> dialog = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
        driver.Step(5);
        const Ref<SeasonPassPremiumInfoView> offer = dialog->GetComponent<SeasonPassPremiumInfoView>();
        const int count = offer->PageCount();
        // The offer opens on page 0, so `count - 1` turns reach the last page: three turns for
        // four pages, ending on index 3.
        for (int page = 1; page < count; ++page) {
            offer->NextPage();
        }
        EXPECT_EQ(offer->CurrentPage(), count - 1);
        // Closed and given thirty frames to leave, so the second run waits for its own dialog and
        // does not find this one.
        offer->Close();
        driver.Step(30);
        return count;
    };
    EXPECT_EQ(pages(), 4);
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, SeasonPassEvent::PurchaseType::Premium, "test"));
    EXPECT_EQ(pages(), 3);
}

// The season's last premium reward here is three hours of unlimited lives; its first raises the lives to seven.
TEST_F(SeasonPassViewsTest, TheOfferTellsTheLivesThePassRaisesAndTheUnlimitedLivesAtTheEndOfItsTrack) {
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    driver.Step(5);
    // The pages wait behind one another, so their texts are read whether shown or not.
    const auto text = [&](std::string_view name) {
        // The part is looked up by name anywhere in the dialog, and passing true takes in labels
        // on hidden pages. A missing part or label gives "-", so the check fails with a readable
        // value instead of dereferencing null.
        const Ref<GameObject> found = FindRecursively(dialog, name);
        const Ref<FontController> label = found ? found->GetComponentInChildren<FontController>(true) : nullptr;
        return label ? label->GetText() : std::string("-");
    };
    // Two lookups, one inside the other: the hours are worded first, and the result is put into
    // the sentence about unlimited lives.
    EXPECT_EQ(text("FinalLives"), Localize("SEASON_PASS_PREMIUM_DIALOG:REWARD_NON_FURNITURE_INFINITE_LIVES",
                                           Localize("TIME:HOURS_CAPITALIZED", 3)));
    EXPECT_EQ(text("Lives"), "+7");
    EXPECT_FALSE(FindRecursively(dialog, "FinalCoins")->ActiveSelf()) << "the season has no special coins";
}

TEST_F(SeasonPassViewsTest, TheIconCountsWonPointsInThreeSecondsLater) {
    driver.WaitUntil([] { return static_cast<bool>(SeasonPassButton::Current()); }, "the icon");
    const Ref<SeasonPassButton> icon = SeasonPassButton::Current();
    // The points are both set on the season and queued. The first is the total that the player
    // has, the second the gain that the icon counts in. Setting the total alone would leave the
    // icon nothing to animate.
    SeasonPassEvent::SetPoints(*season, 30);
    RewardsQueue::Instance().QueueSeasonPassPoints(30);
    ASSERT_TRUE(icon->Refresh(true));
    EXPECT_TRUE(icon->AnimationPlaying());
    // `Refresh(true)` takes the points out of the queue when the animation starts, not when it
    // ends, so a second refresh cannot count them again.
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedSeasonPassPoints(), 0);
    driver.Advance(2.5);
    EXPECT_TRUE(icon->AnimationPlaying()) << "the count waits three seconds";
    // The won points rise over the icon's own card, never over the icon above it on the rail.
    const Ref<GameObject> earned = FindRecursively(icon->GetGameObject(), "Earned");
    const Rect own = RectUtility::ScreenBounds(*icon->GetGameObject()->GetComponent<RectTransform>());
    bool counted = false;
    // The points move as they rise, so their place is checked in every frame and not once. Frames
    // in which they are not yet or no longer shown are skipped.
    for (int frame = 0; frame < 180; ++frame) {
        driver.Step(1);
        if (!earned->ActiveInHierarchy()) {
            continue;
        }
        counted = true;
        const Rect shown = RectUtility::ScreenBounds(*earned->GetComponent<RectTransform>());
        // A rectangle that equals its own intersection with another lies wholly inside it.
        ASSERT_EQ(shown.Intersection(own), shown) << "the points leave the icon at frame " << frame;
    }
    // Guards the loop: if the points had not appeared, no frame would have been compared and the
    // loop would have passed.
    EXPECT_TRUE(counted) << "the won points never showed";
    EXPECT_FALSE(icon->AnimationPlaying());
    EXPECT_EQ(Driver::Find("SeasonPassHUDIcon/Badge/Count")->GetComponent<FontController>()->GetText(), "1");
}

// The won points wait for a screen over the home to go before they rise over the icon; a race's introduction that came
// in with them used to hide their "+15" for good.
TEST_F(SeasonPassViewsTest, TheWonPointsRiseOnlyOnceNothingCoversTheHome) {
    driver.WaitUntil([] { return static_cast<bool>(SeasonPassButton::Current()); }, "the icon");
    const Ref<SeasonPassButton> icon = SeasonPassButton::Current();
    SeasonPassEvent::SetPoints(*season, 15);
    RewardsQueue::Instance().QueueSeasonPassPoints(15);
    // Any dialog that covers the home would do; the settings are one that a tap on the HUD opens.
    driver.Tap("Settings");
    driver.WaitFor("SettingsDialog");
    icon->Refresh(true);
    EXPECT_FALSE(icon->AnimationPlaying()) << "the points rose under the settings";
    // The refused refresh must leave the points in the queue. Taking them out there would lose the
    // gain, with nothing left to show later.
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedSeasonPassPoints(), 15);
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("SettingsDialog");
    // `Refresh` is not called again after the dialog has gone, so the icon has to notice by itself
    // that the home is uncovered and then take up the queued points.
    driver.WaitUntil([&] { return icon->AnimationPlaying(); }, "the won points to rise", 5);
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedSeasonPassPoints(), 0);
}

// The icon's first showing takes the HUD's buttons away until it is pressed; once it has ended, the play button was
// left dead.
TEST_F(SeasonPassViewsTest, TheIconsFirstShowingGivesTheHUDsButtonsBackWhenItEnds) {
    for (const char* command : {"home", "popups"}) {
        driver.Run(command);
    }
    // The icon's tutorial has to have come and ended in the commands above, or a play button that
    // works would prove nothing about giving the buttons back.
    ASSERT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassHUDIcon));
    const Ref<GameObject> play = Driver::Find("PlayLevel");
    ASSERT_TRUE(play);
    EXPECT_TRUE(Driver::CanBeTapped(*play));
}

// Takes the guide at home through three tutorials in a row: the won piece's announcement, its
// placement in two steps (the spot, then the choice), and the closing word. Each has its own
// completion mark, and the checks see that a mark is set by the right tap and that no note is left
// up between them.
TEST_F(SeasonPassViewsTest, TheGuideAnnouncesAWonPieceThenLeadsToItsSpotItsChoiceAndItsWordOnce) {
    for (const char* command : {"home", "popups"}) {
        driver.Run(command);
    }
    // A player who knows the workshop and has won the piece.
    UserTutorials().Complete(Tutorials::FirstDIY);
    DIYManager::Instance().GiveDIYAward(0, 4001, 1);
    ShowSeasonPassFurnitureCollectTutorial(4001, "Orchard Armchair");
    const Ref<SeasonPassFTUEView> guide = SeasonPassFTUEView::Current();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(guide->IsFurnitureCollectTutorialActive());
    // Another piece is asked for while the first note is up. The guide has to keep the first,
    // since its text and its item belong together.
    ShowSeasonPassFurnitureCollectTutorial(4002, "Another piece");
    EXPECT_EQ(guide->FurnitureCollectItem(), 4001) << "a second ask while it shows is ignored";
    const Ref<GameObject> text = Driver::Find("SeasonPassFTUEView/FurnitureCollect/Card/Text");
    ASSERT_TRUE(text);
    EXPECT_THAT(text->GetComponent<FontController>()->GetText(), testing::HasSubstr("Orchard Armchair"));
    EXPECT_TRUE(HUDView::AtHome()->Guide().FeatureTutorialActive()) << "the home waits for the tap";
    // The tap completes the tutorial, takes the note away and hands over to the bottom menu, whose
    // workshop tab then carries a note of its own.
    guide->HandleFurnitureCollectTutorialTapped();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassFurnitureCollect));
    EXPECT_FALSE(guide->IsFTUEActive());
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->PostDIYSeasonPassActive()) << "the workshop's tab is lit with the pass furniture's note";
    // The menu's note is cleared by hand, so the placement steps begin with nothing else showing.
    menu->HideDIYFTUE();

    guide->ShowRoomPlacementTutorial();
    EXPECT_TRUE(guide->IsRoomPlacementTutorialActive());
    // The second step's tap comes too early here, while the spot is still the one being shown. It
    // must not complete the tutorial, or the player would miss the choice of the piece.
    guide->HandleRoomPlacementTutorialSelectionTapped();
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::SeasonPassRoomPlacement)) << "the list has not shown the piece";
    // The handler wants the transform of the spot that was tapped. Any will do for this test, so
    // the guide's own is passed. The call moves the guide from the spot to the selection, which
    // makes the next tap valid.
    guide->HandleRoomPlacementTutorialSlotTapped(guide->GetTransform());
    EXPECT_TRUE(ShownOn(guide, "PlacementSelection"));
    EXPECT_FALSE(ShownOn(guide, "PlacementSlot"));
    guide->HandleRoomPlacementTutorialSelectionTapped();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassRoomPlacement)) << "even with no word to follow";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::SeasonPassRoomPlacementConfirmation));
    EXPECT_FALSE(guide->IsFTUEActive());

    // The closing word is separate from the placement: completing the placement neither shows nor
    // completes it, and it comes only when asked for.
    guide->ShowRoomPlacementConfirmationTutorial();
    EXPECT_TRUE(guide->IsFTUEActive());
    guide->HandleRoomPlacementConfirmationTutorialTapped();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassRoomPlacementConfirmation));
    EXPECT_FALSE(guide->IsFTUEActive());
}

/// The size of the smallest line of a prize's name, which must stay on its cell.
float SmallestLineWithin(Text& caption, const Ref<Transform>& cell) {
    // Starts from the caption's own size, so a caption that fits gives that size back, and lines
    // laid out smaller bring the result down.
    float smallest = caption.FontSize();
    for (const TextLayout::Line& line : caption.GetLayout().Lines()) {
        smallest = std::min(smallest, line.size);
    }
    const Rect card = RectUtility::ScreenBounds(*cell->GetGameObject()->GetComponent<RectTransform>());
    const Rect ink = Gallery::InkBounds(caption);
    // The drawn letters are measured, not the caption's box, with one pixel of tolerance on each
    // side. The check does not end the function, so the size is still returned and the caller can
    // compare it too.
    EXPECT_TRUE(ink.x >= card.x - 1 && ink.XMax() <= card.XMax() + 1 && ink.y >= card.y - 1 &&
                ink.YMax() <= card.YMax() + 1)
        << caption.GetText() << " runs out of its cell";
    return smallest;
}

/// The orchard season, whose premium track ends with the orchard rocker.
class OrchardSeasonTest : public SeasonPassViewsTest {
protected:
    // The clock is the one thing that sets this class apart from its base: the season running at
    // that moment is the one the tests get.
    int64_t Now() const override { return 1'811'000'000; }
};

// Follows one piece of furniture along its whole way: locked on the season's screen, alone in the
// offer, claimed after the purchase, shown in its own dialog and finally announced at home. Each
// part depends on the one before, so the order cannot be changed.
TEST_F(OrchardSeasonTest, TheRockerTakesThePanelTheOfferShowsItAloneAndItsCollectionIsAnnouncedAtHome) {
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured/Furniture/Reward3")) << "the step's coins, lives and rocker";
    EXPECT_FALSE(ShownOn(screen, "Body/Top/Banner/Featured/Rewards"));
    EXPECT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured/Lock")) << "on the premium track, not bought";
    screen->OnFeaturedDIYRewardTapped();
    driver.Step(5);
    EXPECT_TRUE(TooltipManager::Instance().CurrentObject()) << "the rocker's cell says why it is locked";

    SeasonPassPremiumInfoView::Present(season, "test", {}, {});
    driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    const Ref<GameObject> offer = Driver::Find("SeasonPassPremiumInfoDialog_Deluxe");
    bool single = false;
    bool trio = false;
    // Passing true takes in hidden objects, and `ActiveSelf` asks for a part's own switch and not
    // its parents'. The furniture's page lies behind the offer's first page, so
    // `ActiveInHierarchy` would report it as hidden.
    for (const Ref<Transform>& part : offer->GetComponentsInChildren<Transform>(true)) {
        single |= part->GetGameObject()->Name() == "Furniture" && part->GetGameObject()->ActiveSelf();
        trio |= part->GetGameObject()->Name() == "FurnitureTrio" && part->GetGameObject()->ActiveSelf();
    }
    EXPECT_TRUE(single && !trio) << "one piece of furniture stands alone";
    driver.Back();

    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Premium, "test"));
    // The purchase opens the premium track and the points bring its last step within reach. Both
    // come before the tap, as a reward is given only on a track that is bought and a step that is
    // reached.
    SeasonPassEvent::SetPoints(*season, 700);
    const int last = static_cast<int>(SeasonPassEvent::PremiumRewards(*season).size()) - 1;
    screen->HandleRewardTapped(last, RewardType::Premium);
    EXPECT_TRUE(DIYManager::Instance().UserOwnsDIYItem(4001));
    // The tap gives the piece and the dismissal opens its dialog. The button in that dialog then
    // leads home, where the guide's note appears.
    screen->HandleRewardDismissed(last, RewardType::Premium);
    driver.WaitFor("SeasonPassPremiumItemInfoDialog");
    Driver::Find("SeasonPassPremiumItemInfoDialog")->GetComponent<RewardedFurnitureInfoView>()->ButtonPressed();
    // The guide may not exist yet when the home comes up, so `Current` is checked for null before
    // it is asked.
    driver.WaitUntil([] { return SeasonPassFTUEView::Current() && SeasonPassFTUEView::Current()->IsFTUEActive(); },
                     "the note at home");
    EXPECT_EQ(SeasonPassFTUEView::Current()->FurnitureCollectItem(), 4001);
    EXPECT_THAT(Driver::Texts("SeasonPassFTUEView/FurnitureCollect/Card/Text"), testing::HasSubstr("Orchard Rocker"));
}

// The step that ends the orchard's premium track gives coins, lives and the rocker, three to the grand prize's card:
// their names shrank to the least size a caption takes and still ran out of their cells, in German
// ("Obstgarten-Schaukelstuhl", "2.500 Münzen") across the card's edge. Each reads within its cell in every language at
// nearly the size of its English name.
TEST_F(OrchardSeasonTest, TheGrandPrizesThreeNamesReadWithinTheirCellsNearlyAsLargeAsInEnglishInEveryLanguage) {
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const std::string rowPath = "Body/Top/Banner/Featured/Furniture";
    const Ref<RewardListView> row =
        screen->GetTransform()->Find(rowPath)->GetGameObject()->GetComponent<RewardListView>();
    // Holds the English sizes that the other languages are measured against, so English has to
    // come before them in `kLanguages`.
    std::array<float, 3> english{};
    for (const Language& language : kLanguages) {
        // Filled again in each language, as the screen fills it when it opens.
        UserSettings().SetLanguageCode(std::string(language.code));
        row->Config(SeasonPassEvent::PremiumRewards(*season).back()->items,
                    [](int seconds) { return TimeUtils::FormatShortTimeString(seconds); });
        // The new texts are laid out over the next frames, so sizes read straight after `Config`
        // could still be those of the language before.
        driver.Step(2);
        for (size_t i = 0; i < english.size(); ++i) {
            const std::string cellPath = rowPath + "/Reward" + std::to_string(i + 1);
            ASSERT_TRUE(ShownOn(screen, cellPath + "/Amount")) << "the step's coins, lives and rocker";
            const Ref<Transform> cell = screen->GetTransform()->Find(cellPath);
            Text& caption = *cell->Find("Amount")->GetGameObject()->GetComponent<Text>();
            const float size = SmallestLineWithin(caption, cell);
            if (language.code == "en") {
                english[i] = size;
            } else {
                // A fifth less than English is allowed: where an English name is drawn at 20, a
                // translation has to reach 16.
                EXPECT_GE(size, english[i] * 0.8f) << language.code << ": " << caption.GetText();
            }
        }
    }
}

/// The snowfall season, whose premium track gives three pieces: a fir, a lamp and, a step past its last, an armchair.
class SnowfallSeasonTest : public SeasonPassViewsTest {
protected:
    int64_t Now() const override { return 1'814'000'000; }

    /// Whether the part of that name is shown in the dialog, on whichever of its pages.
    static bool PartShown(const Ref<GameObject>& dialog, std::string_view name) {
        for (const Ref<Transform>& part : dialog->GetComponentsInChildren<Transform>(true)) {
            // Several parts may bear the same name, and one that is switched on is enough. Its own
            // switch is read, so a part on a page not turned to yet still counts.
            if (part->GetGameObject()->Name() == name && part->GetGameObject()->ActiveSelf()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SnowfallSeasonTest, ThreePiecesStandSideBySideInTheExplanationAndTheOfferAndEachIsWonOnItsStep) {
    // The item numbers and the order below belong to this season alone. If the clock or the
    // calendar changes, the test stops here with a clear reason.
    ASSERT_EQ(SeasonPassEvent::SeasonId(*season), 57);
    std::vector<int64_t> pieces;
    for (const SeasonPassEvent::DIYRewardInfo& info : SeasonPassEvent::GetAllDIYRewardInfo(*season, true, false)) {
        pieces.push_back(info.diyItem->id);
    }
    EXPECT_EQ(pieces, (std::vector<int64_t>{4004, 4003, 4002})) << "the armchair past the last step first";
    EXPECT_THAT(SeasonPassEvent::Description(*season), testing::HasSubstr("Snowfall Armchair"));

    SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Info, season);
    const Ref<GameObject> info = driver.WaitFor("SeasonPassInfoDialog");
    driver.Step(5);
    // Counts pictures named "Image" that are visible and stand directly under a part whose name
    // begins with "Piece", so other pictures of the dialog are left out.
    int shown = 0;
    for (const Ref<Image>& image : info->GetComponentsInChildren<Image>()) {
        shown += image->GetGameObject()->Name() == "Image" && image->GetGameObject()->ActiveInHierarchy() &&
                         image->GetTransform()->Parent()->GetGameObject()->Name().starts_with("Piece")
                     ? 1
                     : 0;
    }
    EXPECT_EQ(shown, 3) << "the three pieces side by side";
    EXPECT_FALSE(PartShown(info, "Final")) << "the last step's coins give way to the pieces";
    // Both the general rule and the season's description begin with "Win levels". Exactly one
    // visible text with that beginning means that one has replaced the other. The check reads the
    // English wording.
    int rules = 0;
    for (const Ref<Text>& text : info->GetComponentsInChildren<Text>()) {
        rules += text->GetGameObject()->ActiveInHierarchy() && text->GetText().starts_with("Win levels") ? 1 : 0;
    }
    EXPECT_EQ(rules, 1) << "the season's own description stands in for the general rule";
    driver.Back();

    SeasonPassPremiumInfoView::Present(season, "test", {}, {});
    const Ref<GameObject> offer = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    EXPECT_TRUE(PartShown(offer, "FurnitureTrio"));
    EXPECT_FALSE(PartShown(offer, "Furniture"));
    driver.Back();

    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Premium, "test"));
    SeasonPassEvent::SetPoints(*season, 700);
    const SeasonPassEvent::Track& track = SeasonPassEvent::PremiumRewards(*season);
    // Asks for every step, the last one included. At 700 points that last step is still out of
    // reach, so asking for it gives nothing, while the fir and the lamp are won on the way.
    for (int index = 0; index < std::ssize(track); ++index) {
        SeasonPassEvent::CollectReward(*season, index, RewardType::Premium);
    }
    EXPECT_TRUE(DIYManager::Instance().UserOwnsDIYItem(4002));
    EXPECT_TRUE(DIYManager::Instance().UserOwnsDIYItem(4003));
    EXPECT_FALSE(DIYManager::Instance().UserOwnsDIYItem(4004)) << "the armchair waits for its own step";
    // With 800 points the same last index, refused above, now gives its piece. The earlier attempt
    // must therefore not have marked the step as collected.
    SeasonPassEvent::SetPoints(*season, 800);
    SeasonPassEvent::CollectReward(*season, static_cast<int>(track.size()) - 1, RewardType::Premium);
    EXPECT_TRUE(DIYManager::Instance().UserOwnsDIYItem(4004));
}

/// The tip of the points that a level's start opens, once it is fully open.
static Ref<GameObject> OpenPointsTip() {
    for (const Ref<LevelWinItemView>& item : FindObjectsOfType<LevelWinItemView>()) {
        const Ref<GameObject> found = FindRecursively(item->GetGameObject(), "Tip");
        // The tip counts as shown from the moment it begins to open, while it is still growing.
        // Waiting for nearly full scale keeps the tests from measuring a smaller rectangle than
        // the player ends up seeing.
        if (item->IsTooltipShown() && found && found->GetTransform()->LocalScale().x > 0.99f) {
            return found;
        }
    }
    // Null until a tip is fully open, so callers can poll this function.
    return nullptr;
}

// On an upright phone the points' tip opened upwards, over the level's goals, as the level began, and then over
// the board's top edge.
TEST_F(SeasonPassViewsTest, ThePointsTipAtTheLevelsStartLeavesTheGoalsMovesAndPickupsInSight) {
    PressPlay(driver);
    driver.Tap("LevelStartDialogLandscape/Play");
    PuzzleDriver puzzle{driver};
    puzzle.WaitForLevelStart();
    // The level's tutorial card comes first.
    driver.WaitUntil([] { return PuzzleDriver::WaitsForTutorialDialog(); }, "the tutorial's card");
    puzzle.CloseTutorialDialog();
    Ref<GameObject> tip;
    // The condition keeps the tip that it finds, so the object measured below is the very one that
    // was seen open.
    driver.WaitUntil([&tip] { return static_cast<bool>(tip = OpenPointsTip()); }, "the points' tip to open");
    const auto bounds = [](const GameObject& object) {
        return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
    };
    const Rect shown = bounds(*tip);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // The tip has to lie wholly inside the screen, which holds when cutting it to the screen
    // changes nothing.
    EXPECT_EQ(shown.Intersection(screen), shown) << "the tip leaves the screen";
    for (const char* name : {"PuzzleRootView/Goals", "PuzzleRootView/Moves"}) {
        const Ref<GameObject> covered = Driver::Find(name);
        ASSERT_TRUE(covered) << name;
        EXPECT_FALSE(shown.Overlaps(bounds(*covered))) << "the tip covers " << name;
    }
    // The line of the level's pickups, beside the points, whether or not this level has any.
    const Ref<GameObject> pickups = FindRecursively(Driver::Find("PuzzleRootView"), "Pickups");
    ASSERT_TRUE(pickups);
    EXPECT_FALSE(shown.Overlaps(bounds(*pickups))) << "the tip covers the pickups";
    // The board's top row, and the frame half a row and its border above the row's centres.
    GameController& game = GameController::Instance();
    // Takes the height on the screen of every visible slot's centre. Each row appears as many
    // times as it has slots.
    std::vector<float> rows;
    for (const Ref<Slot>& slot : game.Board().VisibleSlots()) {
        rows.push_back(game.MainCamera()->WorldToScreenPoint(slot->WorldPosition()).y);
    }
    // Heights on the screen grow upwards, so sorting from the greatest puts the top row first.
    std::ranges::sort(rows, std::greater<>());
    // Slots of one row may differ by a fraction of a pixel. The first value more than one pixel
    // lower belongs to the second row, and the distance between the two is the height of a row.
    const auto next = std::ranges::find_if(rows, [&](float y) { return y < rows.front() - 1; });
    ASSERT_NE(next, rows.end());
    // With the two top rows at 900 and 800, a row is 100 high and the frame's top is taken as 900
    // + 0.7 * 100 = 970. `shown.y` is the tip's lower edge, so it has to be at least that.
    const float frameTop = rows.front() + 0.7f * (rows.front() - *next);
    EXPECT_GE(shown.y, frameTop) << "the tip covers the board's top edge";
}

/// A player of the snowfall season offered the pass when a level is lost.
class SeasonPassLoseOfferTest : public SnowfallSeasonTest {
protected:
    // This launch setting is all that the class changes against the snowfall season's tests.
    void Configure(LaunchOptions& options) const override { options.settings["EXPERIMENT_807"] = "2"; }

    // Starts a level, cuts its moves down to one and lets the bot play that move, so the loss
    // comes at once without a whole game. The level has to have started and settled first, since
    // the moves are read from the running game.
    void LoseTheLevel() {
        for (const Tutorials done : {Tutorials::InitialBoostBundle, Tutorials::InitialBoostBundleSelect}) {
            UserTutorials().Complete(done);
        }
        PressPlay(driver);
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
        // Adds a negative number to leave exactly one move: with 20 left, 1 - 20 = -19 is added.
        GameController::Instance().Moves().AddMovesToGame(1 - GameController::Instance().Moves().MovesLeft());
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog");
        driver.Advance(1);
    }

    // `driver` belongs to the base class, so it already exists when this member is built from it.
    PuzzleDriver puzzle{driver};
};

TEST_F(SeasonPassLoseOfferTest, TheLossOffersThePassWithItsTracksGemsLivesAndPieceAndItsMovesPlayOn) {
    // The season's pieces were drawn at home, as the pass's screen draws them.
    const Ptr<DIYItemMessage> armchair = DIYManager::CatalogueItem(4004);
    ASSERT_TRUE(armchair);
    // The picture comes through a callback that writes to this local, so the test waits for it
    // before going on. `ShowStoredOrDraw` may answer with no sprite, in which case the flag stays
    // false and the wait fails.
    bool drawn = false;
    DIYThumbnails::ShowStoredOrDraw(armchair, true, [&drawn](Ptr<Sprite> sprite) { drawn = sprite != nullptr; });
    driver.WaitUntil([&drawn] { return drawn; }, "the armchair's picture");
    LoseTheLevel();
    const std::string offer = "LevelLoseUpsellDialog/SeasonPass";
    // The offer is looked up before it is asked whether it is active, so a missing one fails the
    // check without a null being dereferenced.
    ASSERT_TRUE(Driver::Find(offer) && Driver::Find(offer)->ActiveInHierarchy());
    EXPECT_TRUE(Driver::Find(offer + "/Track/Gems")->ActiveInHierarchy()) << "the premium track pays gems";
    EXPECT_THAT(Driver::Pictures(*Driver::Find(offer + "/Track/Lives")), testing::HasSubstr("seasonpass_max_lives"))
        << "the lives the premium pass raises";
    const Ref<GameObject> piece = Driver::Find(offer + "/Track/Furniture");
    ASSERT_TRUE(piece && piece->ActiveInHierarchy()) << "the season's grand prize";
    EXPECT_TRUE(piece->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(Driver::Find(offer + "/Offer/Upgrade")) << "the upgrade is for a premium holder in a deluxe season";

    driver.Tap(offer + "/Offer/Purchase/Buy");
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    driver.Step(5);
    // Two confirmations are needed: the offer's own buy button, pressed here through its handler,
    // and then the sandbox store's sheet.
    dialog->GetComponent<SeasonPassPremiumInfoView>()->OnBuyButtonPressed();
    driver.Tap(kSandboxBuy);
    Ref<SeasonPassRewardView> page;
    // A premium pass brings four pages of rewards. Each is hidden as soon as it is ready, and
    // `NextRewardPage` waits for that one to go before it looks for the next.
    for (int pages = 0; pages < 4; ++pages) {
        page = NextRewardPage(page);
        page->HideDialog();
    }
    // The dialog of the loss goes only after the pages have been read, and the moves are counted
    // once the level has been taken up again.
    driver.WaitGone("LevelLoseUpsellDialog");
    EXPECT_TRUE(SeasonPassEvent::PremiumPurchased(*season));
    EXPECT_EQ(GameController::Instance().Moves().MovesLeft(), 5) << "the pass's moves keep the level going";
}

/// The grand prize's card stood over the right end of the season's art (most of it on a tablet): the art keeps clear.
static void ExpectTheSeasonsArtBesideTheGrandPrize(const Ref<SeasonPassView>& screen) {
    ASSERT_TRUE(screen);
    ASSERT_TRUE(ShownOn(screen, "Body/Top/Banner/Featured")) << "the deluxe season has a grand prize";
    const Rect art = BoundsOn(screen, "Body/Top/Banner/Art");
    // Merely not overlapping would also hold for a thin strip of art, so the art has to be wider
    // than it is high as well.
    EXPECT_GT(art.width, art.height) << "room for the art";
    EXPECT_FALSE(art.Overlaps(BoundsOn(screen, "Body/Top/Banner/Featured")));
}

// The case of the default device. The tablet runs the same check further down and adds that the
// art stands over the card.
TEST_F(SeasonPassViewsTest, TheSeasonsArtStandsBesideTheGrandPrize) {
    ExpectTheSeasonsArtBesideTheGrandPrize(OpenScreen());
}

/// A tablet on its side, where the heading and the buttons stand in a column at the left of the track.
class SeasonPassOnItsSideTest : public SeasonPassViewsTest {
protected:
    // The season's dialog keeps its name on this shape, so `OpenScreen` and the shared checks work
    // unchanged. The puzzle's root does not: here it is "PuzzleRootView-Landscape".
    DeviceShape Device() const override { return DeviceShape::Tablet; }
};

// The icon stands low on a tablet's rail: the note that hung below it ran off the screen's foot.
void ExpectTheIconsNoteWithinTheScreen(Driver& driver) {
    driver.Run("home");
    // With a path after it, the command leaves that note up to be measured, whereas plain `popups`
    // goes on until the icon's tutorial is completed.
    driver.Run("popups SeasonPassFTUEView/HUDIcon/Pointer/Note");
    driver.Advance(1);
    const Ref<GameObject> note = Driver::Find("SeasonPassFTUEView/HUDIcon/Pointer/Note");
    ASSERT_TRUE(note);
    const Rect shown = RectUtility::ScreenBounds(*note->GetComponent<RectTransform>());
    // Heights grow upwards, so `y` is the note's foot and `YMax` its top. Both ends are checked,
    // since a note moved up to clear the foot could run off the top.
    EXPECT_GE(shown.y, 0) << "the note's foot";
    EXPECT_LE(shown.YMax(), Screen::Height()) << "the note's top";
    const Rect icon =
        RectUtility::ScreenBounds(*Driver::Find("SeasonPassHUDIcon/Button")->GetComponent<RectTransform>());
    EXPECT_FALSE(shown.Overlaps(icon)) << "the note leaves the icon it points at in sight";
}

// The first reward's step pointed from a fixed place: at the milestone above the reward, and on a tablet at the
// heading's column, far from the Claim that it asks for.
void ExpectTheFirstRewardsNoteHangingFromItsClaim(Driver& driver, const Ref<SeasonPassView>& screen) {
    ASSERT_TRUE(screen);
    driver.WaitUntil([&] { return Driver::Find("SeasonPassDialog_Deluxe/Body/FreeTutorial") != nullptr; },
                     "the free reward's step after its burst");
    const Ref<Transform> claim = screen->Cells().front()->GetTransform()->Find("Tracks/Regular/Reward/Claim");
    ASSERT_TRUE(claim);
    const Rect button = RectUtility::ScreenBounds(RectTransform::Of(*claim));
    const Rect point = RectUtility::ScreenBounds(
        *Driver::Find("SeasonPassDialog_Deluxe/Body/FreeTutorial")->GetComponent<RectTransform>());
    // The centre of the note's part stands for the point it marks, as the part is small against
    // the button.
    const float x = point.x + point.width / 2;
    const float y = point.y + point.height / 2;
    EXPECT_TRUE(x > button.x && x < button.XMax()) << "the note under the Claim, at " << x;
    // The point may lie up to half the button's height above or below its foot. For a foot at 300
    // and a height of 60, that is from 270 to 330.
    EXPECT_NEAR(y, button.y, button.height / 2) << "the note's point at the Claim's foot";
    // The note hangs against the Claim, so it must not take the taps meant for it.
    EXPECT_TRUE(Driver::CanBeTapped(*claim->GetGameObject()));
}

// The first milestone's paid rewards stand two to a card, and their quantities ("Max" of the raised lives) were drawn
// at less than half the size of the Claim beside them; the deluxe row's single rewards at little more.
void ExpectEveryAmountOnTheTrackReadableAndClearOfItsPicture(const Ref<SeasonPassView>& screen) {
    ASSERT_TRUE(screen);
    const Ref<Transform> claim = screen->Cells().front()->GetTransform()->Find("Tracks/Regular/Reward/Claim/Label");
    ASSERT_TRUE(claim && claim->GetGameObject()->ActiveInHierarchy());
    // The drawn height of the Claim's label is the measure for all amounts, so the check needs no
    // size in pixels and holds on every device's shape.
    const float claimHeight = Gallery::InkBounds(*claim->GetGameObject()->GetComponent<Text>()).height;
    int amounts = 0;
    for (const Ref<SeasonPassCellView>& cell : screen->Cells()) {
        for (const Ref<RewardItemView>& reward : cell->GetGameObject()->GetComponentsInChildren<RewardItemView>()) {
            const Ref<Transform> amount = reward->GetTransform()->Find("Amount");
            const Ref<Text> label = amount ? amount->GetGameObject()->GetComponent<Text>() : nullptr;
            if (!label || label->GetText().empty()) {
                // Rewards without a quantity, or with an empty one, have nothing to read and are
                // passed over.
                continue;
            }
            ++amounts;
            const Rect ink = Gallery::InkBounds(*label);
            const Rect picture = RectUtility::ScreenBounds(RectTransform::Of(*reward->ItemImage()));
            // An amount has to be at least seven tenths as high as the Claim: 14 pixels against a
            // label of 20.
            EXPECT_GE(ink.height, claimHeight * 0.7f)
                << "\"" << label->GetText() << "\" on " << cell->GetGameObject()->Name();
            // The amount stands below its picture and may reach into its lowest tenth. With a
            // picture from 100 to 180, the letters may go up to 108.
            EXPECT_LE(ink.YMax(), picture.y + picture.height * 0.1f)
                << "\"" << label->GetText() << "\" over its picture";
        }
    }
    // Keeps the loop from passing with nothing measured, as it would if the amounts were renamed
    // or hidden.
    EXPECT_GE(amounts, 6) << "the track's first milestones show their rewards";
}

// The track opened on the step that the won points reach with the claimable step before it half under the rows'
// heads, its Claim reading "im". A step scrolled to stands whole just right of the heads, no step is cut at their
// side, and the last steps stand as far as the track goes.
void ExpectTheStepScrolledToWholeBesideTheHeads(const Ref<SeasonPassView>& screen, size_t opensOn) {
    ASSERT_TRUE(screen);
    const Ref<Transform> heads = screen->GetTransform()->Find("Body/Track/Heads");
    const Ref<ScrollRect> scroll = screen->GetGameObject()->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(heads && scroll);
    const Rect headsShown = RectUtility::ScreenBounds(RectTransform::Of(*heads));
    const Rect track = RectUtility::ScreenBounds(RectTransform::Of(*scroll));
    // Checks one step in two ways: that it lies wholly between the heads and the track's right
    // end, and that no other step is cut at the heads' side. `when` only tells the messages which
    // scroll is meant.
    const auto expectWhole = [&](size_t index, const char* when) {
        const Rect step = RectUtility::ScreenBounds(RectTransform::Of(*screen->Cells()[index]));
        EXPECT_GE(step.x, headsShown.XMax()) << "step " << index << " clear of the heads, " << when;
        EXPECT_GE(step.x, track.x) << "step " << index << "'s left within the track, " << when;
        EXPECT_LE(step.XMax(), track.XMax() + 0.5f) << "step " << index << "'s right within the track, " << when;
        // At the end of the track it cannot scroll any further to line a step up with the heads,
        // so an earlier step may be cut there and the second check is left out.
        if (scroll->HorizontalNormalizedPosition() >= 1) {
            return;
        }
        for (const Ref<SeasonPassCellView>& cell : screen->Cells()) {
            const Rect other = RectUtility::ScreenBounds(RectTransform::Of(*cell));
            // Every step either ends by the track's left edge or begins at it, with half a pixel
            // for rounding. A step that reaches across the edge fails both.
            EXPECT_TRUE(other.XMax() <= track.x + 0.5f || other.x >= track.x - 0.5f)
                << cell->GetGameObject()->Name() << " cut at the heads' side, " << when;
        }
    };
    expectWhole(opensOn, "as the screen opens on it");
    const size_t last = screen->Cells().size() - 1;
    // One step from the middle, then the last two, which cannot be brought to the left edge
    // because the track ends first.
    for (const size_t index : {size_t(4), last - 1, last}) {
        ASSERT_TRUE(screen->ScrollToView(int(index)));
        // Applies the new scroll position to the layout at once, so the rectangles can be read
        // without stepping a frame.
        Canvas::ForceUpdateCanvases();
        expectWhole(index, "scrolled to");
    }
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1) << "the last step scrolls the track to its end";
}

// Holds the setup apart from the device, so the phone and the tablet open the same screen in the
// same state.
class SeasonPassScrolledTest : public SeasonPassViewsTest {
protected:
    /// The first step claimed and 120 points won since the last look, which reach the third step: the screen opens
    /// on it to run the points up.
    Ref<SeasonPassView> OpenOnTheThirdStep() {
        for (const Tutorials done :
             {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
            UserTutorials().Complete(done);
        }
        // The first step stands at 0 points, so it can be claimed before any are given. A check
        // that ends the function cannot be used here, because the function returns a value.
        EXPECT_TRUE(SeasonPassEvent::CollectReward(*season, 0, RewardType::Regular));
        // The last look at 0 against 120 points gives the screen a rise to run, and that makes it
        // open scrolled to the step reached instead of at the start.
        SeasonPassEvent::SetLastSeenPoints(*season, 0);
        SeasonPassEvent::SetPoints(*season, 120);
        return OpenScreen();
    }
};

class SeasonPassScrolledOnItsSideTest : public SeasonPassScrolledTest {
protected:
    DeviceShape Device() const override { return DeviceShape::Tablet; }
};

TEST_F(SeasonPassScrolledTest, TheStepScrolledToStandsWholeBesideTheRowsHeads) {
    // The index counts from zero, so 2 is the third step, on which the setup makes the screen
    // open.
    ExpectTheStepScrolledToWholeBesideTheHeads(OpenOnTheThirdStep(), 2);
}

TEST_F(SeasonPassScrolledOnItsSideTest, TheStepScrolledToStandsWholeBesideTheRowsHeads) {
    ExpectTheStepScrolledToWholeBesideTheHeads(OpenOnTheThirdStep(), 2);
}

TEST_F(SeasonPassViewsTest, EveryAmountOnTheTrackIsReadableAndClearOfItsPicture) {
    ExpectEveryAmountOnTheTrackReadableAndClearOfItsPicture(OpenScreen());
}

TEST_F(SeasonPassOnItsSideTest, EveryAmountOnTheTrackIsReadableAndClearOfItsPicture) {
    ExpectEveryAmountOnTheTrackReadableAndClearOfItsPicture(OpenScreen());
}

TEST_F(SeasonPassViewsTest, TheIconsFirstNoteStandsWithinTheScreen) {
    ExpectTheIconsNoteWithinTheScreen(driver);
}

TEST_F(SeasonPassViewsTest, TheFirstRewardsNoteHangsFromItsClaim) {
    ExpectTheFirstRewardsNoteHangingFromItsClaim(driver, OpenScreen());
}

TEST_F(SeasonPassOnItsSideTest, TheFirstRewardsNoteHangsFromItsClaim) {
    ExpectTheFirstRewardsNoteHangingFromItsClaim(driver, OpenScreen());
}

TEST_F(SeasonPassOnItsSideTest, TheIconsFirstNoteStandsWithinTheScreen) {
    ExpectTheIconsNoteWithinTheScreen(driver);
}

// Once the premium pass is bought, the upgrade and the bought ticket share the row: it stays on the screen.
TEST_F(SeasonPassOnItsSideTest, TheUpgradeAndTheBoughtTicketStayWithinTheScreen) {
    for (const Tutorials done :
         {Tutorials::SeasonPassFreeReward, Tutorials::SeasonPassPremium, Tutorials::SeasonPassDeluxe}) {
        UserTutorials().Complete(done);
    }
    // Bought before the screen opens, so the row is laid out with the upgrade and the ticket in it
    // from the start.
    ASSERT_TRUE(SeasonPassEvent::HandlePurchase(*season, PurchaseType::Premium, "test"));
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The bound of half the screen's width makes sense only where the heading has a column of its
    // own, so the test first makes sure that the screen is on its side.
    ASSERT_GT(Screen::Width(), Screen::Height());
    const Ref<Transform> row = screen->GetTransform()->Find("Body/Buy");
    ASSERT_TRUE(row);
    ASSERT_TRUE(ShownOn(screen, "Body/Buy/Upgrade"));
    const Rect bounds = RectUtility::ScreenBounds(*row->GetGameObject()->GetComponent<RectTransform>());
    EXPECT_GE(bounds.x, 0) << "the upgrade's left end";
    EXPECT_LE(bounds.XMax(), Screen::Width() / 2) << "within the heading's column";
}

// The grand prize's card is wide enough for three names, which left the art a sliver beside it in the heading's column:
// on a screen on its side the card stands under the art, and the column still ends above the button that buys.
TEST_F(SeasonPassOnItsSideTest, TheSeasonsArtStandsOverTheGrandPrizeAndKeepsTheColumnsWidth) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ExpectTheSeasonsArtBesideTheGrandPrize(screen);
    const Rect art = BoundsOn(screen, "Body/Top/Banner/Art");
    const Rect card = BoundsOn(screen, "Body/Top/Banner/Featured");
    // One pixel is allowed for rounding.
    EXPECT_GE(art.width, BoundsOn(screen, "Body/Top/Banner").width - 1) << "the banner's whole width";
    // The art's foot has to be at or above the card's top. The shared check rules out an overlap
    // but would also accept the two side by side.
    EXPECT_GE(art.y, card.YMax()) << "over the card";
    EXPECT_GE(BoundsOn(screen, "Body/Top/Next").y, BoundsOn(screen, "Body/Buy").YMax())
        << "the column above the button";
}

// On a tablet the points' tip opened under the card of the level's tutorial: it waits until the card has been read.
// Then it opened over the board's bottom row: it stands in the column beside the board, where it covered the last
// boost's "+" badge: the boosts stand clear above it.
TEST_F(SeasonPassOnItsSideTest, ThePointsTipWaitsUntilTheCardOfTheLevelsTutorialIsReadAndLeavesTheBoardInSight) {
    PressPlay(driver);
    driver.Tap("LevelStartDialogLandscape/Play");
    PuzzleDriver puzzle{driver};
    puzzle.WaitForLevelStart();
    driver.WaitUntil([] { return PuzzleDriver::WaitsForTutorialDialog(); }, "the tutorial's card");
    // Long enough for the tip to have opened if it did not wait. The card is still up during these
    // seconds, and it is closed only after the check.
    driver.Advance(3);
    EXPECT_FALSE(OpenPointsTip()) << "the tip opened under the tutorial's card";
    puzzle.CloseTutorialDialog();
    Ref<GameObject> tip;
    driver.WaitUntil([&tip] { return static_cast<bool>(tip = OpenPointsTip()); }, "the points' tip to open");
    const Rect shown = RectUtility::ScreenBounds(*tip->GetComponent<RectTransform>());
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    EXPECT_EQ(shown.Intersection(screen), shown) << "the tip leaves the screen";
    const Ref<GameObject> board = Driver::Find("PuzzleRootView-Landscape/BoardArea");
    ASSERT_TRUE(board);
    EXPECT_FALSE(shown.Overlaps(RectUtility::ScreenBounds(*board->GetComponent<RectTransform>())))
        << "the tip covers the board";
    const Ref<GameObject> boosts = Driver::Find("PuzzleRootView-Landscape/Boosts");
    ASSERT_TRUE(boosts);
    int drawn = 0;
    // The boosts are measured part by part, since the rectangle of the whole need not match what
    // its children draw, and a badge can stand out from it.
    for (const Ref<Graphic>& part : boosts->GetComponentsInChildren<Graphic>()) {
        const Rect bounds = RectUtility::ScreenBounds(*part->GetComponent<RectTransform>());
        // A part without width or height draws nothing and cannot be covered.
        if (bounds.width > 0 && bounds.height > 0) {
            ++drawn;
            EXPECT_FALSE(shown.Overlaps(bounds)) << "the tip covers the boosts' " << part->GetGameObject()->Name()
                                                 << " of " << part->GetTransform()->Parent()->GetGameObject()->Name();
        }
    }
    // Without this, a level that shows no boosts would pass with nothing compared.
    EXPECT_GT(drawn, 0) << "no boost shows";
}

TEST_F(SeasonPassViewsTest, TheLevelStartSaysWhatAWinOfTheLevelBrings) {
    // No attempts on any of the sixty levels, so the points promised are those of a first try.
    Saved().attempts.assign(60, 0);
    // The panel is put into a container of its own on the main canvas, so it can be read without
    // opening the level's dialog.
    const Ref<GameObject> container = GameObject::Create("Panels", Driver::Find("MainCanvas")->GetTransform());
    ASSERT_TRUE(SeasonPassLevelStartPanel::ShowIn(container));
    const Ref<GameObject> panel = container->GetTransform()->Children().at(0)->GetGameObject();
    const std::string text =
        panel->GetComponent<SeasonPassLevelStartPanel>()->GetComponentInChildren<FontController>()->GetText();
    // The number expected follows the kind of the level that is up, so the test holds whether that
    // level is hard (30 points) or not (15).
    const bool hard = IsHardLevel(*PuzzleManager::Instance().GetPuzzle());
    EXPECT_THAT(text, testing::HasSubstr(hard ? "30" : "15")) << "a first try of the level";
    // Below the first level that earns points the panel has nothing to promise, and `ShowIn`
    // reports that by returning false.
    SetSavedLevel(30);
    EXPECT_FALSE(SeasonPassLevelStartPanel::ShowIn(container)) << "levels below 41 earn no points";
}

using ViewType = SeasonPassRewardView::ViewType;

// `NextViewType` is static and works from its arguments alone, so the chain is followed without a
// screen or a player. The first part walks it from the ticket to `None`. The second covers the
// pages that hold a list, which follow themselves while rewards are left and end when none are.
TEST(SeasonPassRewardChainTest, APassBoughtShowsFourPagesAndAnUpgradeSkipsTheGoldAvatar) {
    using enum ViewType;
    const auto chain = [](PurchaseType purchase) {
        std::vector<ViewType> pages;
        // Passing true throughout also shows that the pages of a purchase do not repeat themselves
        // as those with a list do.
        for (ViewType page = Purchase; page != None; page = SeasonPassRewardView::NextViewType(page, purchase, true)) {
            pages.push_back(page);
        }
        return pages;
    };
    const std::vector<ViewType> pass = {Purchase, PurchaseInitialReward, PurchaseAvatarReward, PurchaseTeamReward};
    EXPECT_EQ(chain(PurchaseType::Premium), pass);
    EXPECT_EQ(chain(PurchaseType::Deluxe), pass);
    EXPECT_EQ(chain(PurchaseType::Upgrade), (std::vector{Purchase, PurchaseInitialReward, PurchaseTeamReward}));
    for (ViewType list : {BasicReward, DIYReward, EventOver}) {
        EXPECT_EQ(SeasonPassRewardView::NextViewType(list, PurchaseType::None, true), list) << "the rest on a new page";
        EXPECT_EQ(SeasonPassRewardView::NextViewType(list, PurchaseType::None, false), None);
    }
}

// Seven rewards at three to a page leave 4, then 1, then 0. The callback has to run once for the
// whole list and not once for each page.
TEST_F(SeasonPassViewsTest, ALongListOfRewardsIsShownPageAfterPageAndCompletesOnce) {
    SeasonPassEvent::Items items;
    for (int k = 1; k <= 7; ++k) {
        items.push_back(New<RewardItemMessage>(RewardItemMessage::CoinItemId, 10 * k));
    }
    int completed = 0;
    SeasonPassRewardView::Present(ViewType::BasicReward, items, [&completed](PurchaseType) { ++completed; });
    std::vector<size_t> left;
    Ref<SeasonPassRewardView> previous;
    for (int page = 0; page < 3; ++page) {
        const Ref<SeasonPassRewardView> view = NextRewardPage(previous);
        // Read while the page is up: it tells what remains after the rewards that this page shows.
        left.push_back(view->ItemsLeft().size());
        view->HideDialog();
        previous = view;
    }
    // The last page has time to go and the callback to run. The wait would also bring out a second
    // call.
    driver.Step(30);
    EXPECT_EQ(left, (std::vector<size_t>{4, 1, 0})) << "three to a page";
    EXPECT_EQ(completed, 1);
}

// With an empty list of first rewards, the ticket and the first rewards' page have nothing to
// show, so the chain starts at the avatar. The callback must still come after the last page and
// carry the type of the purchase.
TEST_F(SeasonPassViewsTest, APassBoughtWithoutFirstRewardsShowsTheGoldAvatarUnderTheStorysNameWithoutAName) {
    PurchaseType finished = PurchaseType::None;
    SeasonPassRewardView::Present(
        ViewType::Purchase, {}, [&finished](PurchaseType type) { finished = type; }, PurchaseType::Premium);
    const Ref<SeasonPassRewardView> view = NextRewardPage(nullptr);
    EXPECT_EQ(view->GetViewType(), ViewType::PurchaseAvatarReward) << "the empty pages are skipped";
    EXPECT_THAT(Driver::Texts(*view->GetGameObject()), testing::HasSubstr("Rerod"));
    view->HideDialog();
    const Ref<SeasonPassRewardView> team = NextRewardPage(view);
    EXPECT_EQ(team->GetViewType(), ViewType::PurchaseTeamReward);
    team->HideDialog();
    driver.Step(30);
    EXPECT_EQ(finished, PurchaseType::Premium);
}

// Each of the four pages of a pass bought once said "Your pass is ready!": only its ticket says it now.
TEST_F(SeasonPassViewsTest, APassBoughtIsGreetedOnItsFirstPageAlone) {
    // One reward is enough to keep the first two pages in the chain; with an empty list they would
    // be skipped.
    const SeasonPassEvent::Items items = {New<RewardItemMessage>(RewardItemMessage::CoinItemId, 100)};
    SeasonPassRewardView::Present(ViewType::Purchase, items, {}, PurchaseType::Premium);
    const std::string greeting = Localize("SEASON_PASS_REWARD:PASS_TITLE");
    std::vector<ViewType> pages;
    std::vector<bool> greeted;
    Ref<SeasonPassRewardView> previous;
    for (int page = 0; page < 4; ++page) {
        const Ref<SeasonPassRewardView> view = NextRewardPage(previous);
        pages.push_back(view->GetViewType());
        // Recorded for each page and compared at the end, so a failure shows the whole pattern
        // instead of stopping at the first page.
        greeted.push_back(Driver::Texts(*view->GetGameObject()).find(greeting) != std::string::npos);
        view->HideDialog();
        previous = view;
    }
    using enum ViewType;
    EXPECT_EQ(pages, (std::vector{Purchase, PurchaseInitialReward, PurchaseAvatarReward, PurchaseTeamReward}));
    EXPECT_EQ(greeted, (std::vector<bool>{true, false, false, false}));
}

// The furniture's page drew the pass's icon under the season's own picture, its corners peeking out around it.
TEST_F(SeasonPassViewsTest, EachPageOfTheOfferShowsOnePictureInItsPlace) {
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    driver.Advance(1);
    int pages = 0;
    // Goes on while a picture is found, and ends at the checks below when there is no further page
    // to turn to.
    for (Ref<Transform> picture; (picture = FindRecursively(dialog->GetTransform(), "Picture", true)); ++pages) {
        SCOPED_TRACE(Concat("page ", pages + 1));
        std::vector<std::pair<std::string, Rect>> drawn;
        for (const Ptr<GameObject>& part : picture->GetGameObject()->ChildObjects()) {
            // Only the parts that are switched on and hold an image are compared. The rays are
            // left out, as they are drawn behind the picture.
            if (part->ActiveSelf() && part->Name() != "Rays" && part->GetComponent<Image>()) {
                drawn.emplace_back(part->Name(), RectUtility::ScreenBounds(RectTransform::Of(*part->GetTransform())));
            }
        }
        // Compares every pair once. Two parts with the very same rectangle are drawn on top of
        // each other, whatever each of them shows.
        for (size_t one = 0; one < drawn.size(); ++one) {
            for (size_t other = one + 1; other < drawn.size(); ++other) {
                EXPECT_NE(drawn[one].second, drawn[other].second)
                    << drawn[one].first << " and " << drawn[other].first << " are drawn one over the other";
            }
        }
        const Ref<GameObject> next = Driver::Find("SeasonPassPremiumInfoDialog_Deluxe/Paging/Next");
        // The limit on the pages keeps the loop from running on if the button for the next page
        // stays active on the last one.
        if (!next || !next->ActiveInHierarchy() || pages > 5) {
            break;
        }
        driver.TapAt(Driver::ScreenCentre(*next));
        driver.Advance(1);
    }
    // The count goes up after a page has been turned, since `break` leaves the loop before it.
    // Fewer than two would mean that the walk ended early.
    EXPECT_GE(pages, 2) << "the furniture's page was reached";
}

/// The offer's panel on each of its pages, turned by its own button, and after its deluxe explanation is read.
static void ExpectTheOfferOneSizeOnEveryPage(Driver& driver, const Ptr<SeasonPassEventMessage>& season) {
    SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(season, "test", {});
    const Ref<GameObject> dialog = driver.WaitFor("SeasonPassPremiumInfoDialog_Deluxe");
    driver.Advance(1);
    const Ref<SeasonPassPremiumInfoView> offer = dialog->GetComponent<SeasonPassPremiumInfoView>();
    ASSERT_TRUE(offer);
    // The explanation is put away first, because it covers a part of the offer. The first measure
    // is then of the plain first page, to which the others are compared.
    offer->OnDeluxeTutorialPressed();
    driver.Advance(1);
    const Ref<Transform> found = dialog->GetTransform()->Find("Panel");
    ASSERT_TRUE(found);
    // Measured anew at each call, as the panel's place and size may change with every page.
    const auto panel = [&found] { return RectUtility::ScreenBounds(RectTransform::Of(*found)); };
    const Rect first = panel();
    for (int page = 1; page < offer->PageCount(); ++page) {
        SCOPED_TRACE(Concat("page ", page + 1));
        driver.TapAt(Driver::ScreenCentre(*Driver::Find("SeasonPassPremiumInfoDialog_Deluxe/Paging/Next")));
        driver.Advance(1);
        // If a tap missed the button, the same page would be measured twice and agree with itself,
        // so the test stops unless the page has really turned.
        ASSERT_EQ(offer->CurrentPage(), page);
        const Rect shown = panel();
        EXPECT_NEAR(shown.height, first.height, 1) << "the panel changed its height";
        EXPECT_NEAR(shown.width, first.width, 1) << "the panel changed its width";
        // Height and width could stay the same while the panel shifts, so its foot is checked as
        // well.
        EXPECT_NEAR(shown.y, first.y, 1) << "the panel's foot moved";
    }
}

// The panel grew or shrank from page to page as the reader turned them.
TEST_F(SeasonPassViewsTest, TheOfferKeepsOneSizeOnEveryPage) {
    ExpectTheOfferOneSizeOnEveryPage(driver, season);
}

TEST_F(SeasonPassOnItsSideTest, TheOfferKeepsOneSizeOnEveryPage) {
    ExpectTheOfferOneSizeOnEveryPage(driver, season);
}

// The track was laid out for a phone's panel: on a tablet its rows filled the top half of theirs.
TEST_F(SeasonPassOnItsSideTest, TheTracksRowsFillTheirPanel) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const Rect panel = BoundsOn(screen, "Body/Track");
    const Rect heads = BoundsOn(screen, "Body/Track/Heads");
    // The heads stand beside the rows, so their foot is that of the lowest row. It has to lie
    // within the lowest tenth of the panel: for a panel 600 high, less than 60 above its foot.
    EXPECT_LT(heads.y - panel.y, panel.height * 0.1f) << "the deluxe row stands at the panel's foot";
    EXPECT_GE(heads.y, panel.y) << "within the panel";
    const Rect cell = RectUtility::ScreenBounds(RectTransform::Of(*screen->Cells().front()->GetTransform()));
    EXPECT_LE(cell.YMax(), panel.YMax()) << "the rope's top within the panel";
}

// The rows were drawn as large as filled the panel's height, and one step and a half showed beside their heads.
TEST_F(SeasonPassOnItsSideTest, TheTrackShowsThreeStepsWhole) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const Ref<ScrollRect> scroll = screen->GetGameObject()->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(scroll);
    const Rect track = RectUtility::ScreenBounds(RectTransform::Of(*scroll));
    int whole = 0;
    for (const Ref<SeasonPassCellView>& cell : screen->Cells()) {
        const Rect step = RectUtility::ScreenBounds(RectTransform::Of(*cell));
        // A step counts when both its ends lie within the visible part of the track, with half a
        // pixel allowed for rounding. One that is cut at either side does not.
        whole += step.x >= track.x - 0.5f && step.XMax() <= track.XMax() + 0.5f ? 1 : 0;
    }
    EXPECT_GE(whole, 3);
}

/// The snowfall season, whose grand prize is its armchair alone on its step.
class SeasonPassInTheSnowTest : public SeasonPassViewsTest {
protected:
    // A different moment from the one in `SnowfallSeasonTest`, where the season's premium track
    // gives three pieces.
    int64_t Now() const override { return 1'799'000'000; }

    /// Each season's piece, named in the cell at that path, reads within it in every language at nearly the size of
    /// its English name.
    void ExpectEveryPiecesNameWithin(const Ref<SeasonPassView>& screen, const std::string& cellPath) {
        const Ref<Transform> cell = screen->GetTransform()->Find(cellPath);
        const Ref<Text> caption = cell->Find("Amount")->GetGameObject()->GetComponent<Text>();
        // Puts a name into the caption, gives the layout two frames, and measures the result. One
        // cell is used for all names, so they are compared in the same space.
        const auto shownSize = [&](const std::string& name) {
            caption->SetText(name);
            driver.Step(2);
            return SmallestLineWithin(*caption, cell);
        };
        // Goes through the furniture of every season, not just the piece on this screen, so a long
        // name in another season is found here too.
        for (const auto& [id, room] : App::Context()->expansions) {
            if (!room || !ExpansionMessage::IsRewardedFurniture(id)) {
                continue;
            }
            // The language is set before the name is read, because `Name` gives it in the language
            // in use. The same order is kept in the loop below.
            UserSettings().SetLanguageCode("en");
            const float english = shownSize(Name(*room));
            // A caption already at its least size cannot shrink any further, so an English name
            // standing there would make the comparison with the other languages worthless.
            EXPECT_GT(english, caption->Style().minFontSize) << Name(*room) << " above the least size a caption takes";
            for (const Language& language : kLanguages) {
                UserSettings().SetLanguageCode(std::string(language.code));
                const std::string name = Name(*room);
                EXPECT_GE(shownSize(name), english * 0.8f) << language.code << ": " << name;
            }
        }
    }
};

// The armchair's name under its picture, alone on the grand prize's card, had a cell's width and shrank to the least
// size a caption takes, and in German ("Schneeflocken-Ohrensessel") ran out of its cell across the card on a phone.
TEST_F(SeasonPassInTheSnowTest, APiecesNameAloneUnderTheGrandPrizeReadsNearlyAsLargeAsInEnglishInEveryLanguage) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const std::string cellPath = "Body/Top/Banner/Featured/Rewards/Reward1";
    // The helper dereferences the cell and its caption, so both have to be there before it is
    // called.
    ASSERT_TRUE(ShownOn(screen, cellPath + "/Amount")) << "the season's piece is its grand prize";
    EXPECT_FALSE(ShownOn(screen, "Body/Top/Banner/Featured/Rewards/Reward2")) << "alone on its step";
    ExpectEveryPiecesNameWithin(screen, cellPath);
}

// On its own step of the track the armchair's name shrank to the least size in its cell and still ran past both its
// ends, in English too ("Snowfall Armchair").
TEST_F(SeasonPassInTheSnowTest, APiecesNameAloneOnItsStepOfTheTrackReadsNearlyAsLargeAsInEnglishInEveryLanguage) {
    const Ref<SeasonPassView> screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The cell is found by the points in its name, 800, so the path has to change along with the
    // season's schedule.
    const std::string cellPath =
        "Body/Track/Scroll/Viewport/Cells/Season Pass Reward: 800 points/Tracks/Premium/Reward/Rewards/Reward1";
    ASSERT_TRUE(ShownOn(screen, cellPath + "/Amount")) << "the armchair alone on the step past the track's last";
    ExpectEveryPiecesNameWithin(screen, cellPath);
}

} // namespace
} // namespace velmora::test
