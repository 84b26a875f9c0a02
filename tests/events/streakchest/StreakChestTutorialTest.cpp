/*
 * Plays the streak chest's introduction on the real home screen, by taps and waits, and checks
 * what is shown after each step. The introduction takes one of two paths: with the events tab the
 * bottom menu points at the tab, and without it the HUD's own button is pointed at. The saved
 * tutorials decide which step comes next, so a test completes the ones it wants out of the way
 * before it refreshes the home. The later tests go past the introduction to the button's count,
 * the dialog's shelf of cells and the tab's entry. The developer setting that hides the tab is
 * switched on and off by the tests that need it.
 */
#include "events/streakchest/StreakChestFTUEView.h"

#include "app/dialogs/ToastManager.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "events/EventsService.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestButton.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/tab/EventsView.h"
#include "home/HomeRoom.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/user/SavedFields.h"
#include "support/GameFixture.h"
#include "support/WeekStreakChest.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int64_t kDay = 86'400;
constexpr char kInfo[] = "StreakChestInfoDialog";
constexpr char kDialog[] = "StreakChestDialog";

/// A player at level 35, at home, with a streak chest that runs from yesterday for a week.
class StreakChestTutorialTest : public GameFixture {
protected:
    // The level and the schedule are in place before a test calls AtHome, so the first refresh of
    // the home already finds a player who can have the chest. The base fixture goes first because
    // the calls after it write to the player's saved game.
    void SetUp() override {
        GameFixture::SetUp();
        SetSavedLevel(35);
        // A start one day back leaves six days of the week to run, so no test stands at the edge
        // of the event.
        ScheduleWeekStreakChest(7, Clock::UnixSeconds() - kDay);
        // The home's other introductions at this level are not what is tested here.
        for (const Tutorials done :
             {Tutorials::EventsTab, Tutorials::InitialBoostBundle, Tutorials::SuperRainbow, Tutorials::PiggyBank}) {
            UserTutorials().Complete(done);
        }
    }

    // Call this after changing the tutorials or the developer setting, since it is the refresh
    // that lets the home take them up. The step after it gives the home time to settle.
    void AtHome() {
        RefreshHome(true, false);
        driver.Advance(1);
    }

    static Ref<HUDView> HUD() { return HUDView::AtHome(); }
    static Ref<BottomMenuHudView> Menu() { return HUD()->BottomMenuHUD(); }

    // An object that is missing counts as not shown, just as a hidden one does. A negative check
    // therefore proves little alone; the tests pair it with a positive one on the same path.
    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object && object->ActiveInHierarchy();
    }

    // Waiting for the dialog first makes this a check that it opened at all, and waiting for it to
    // go keeps the next step from acting on a screen still being closed. Closing the rules and
    // then the chest in this way proves that the one leads to the other.
    void CloseDialog(const char* dialog) {
        driver.WaitFor(dialog);
        driver.Advance(1);
        driver.Tap(Concat(dialog, "/Panel/Close"));
        driver.WaitGone(dialog);
    }
};

TEST_F(StreakChestTutorialTest, WithTheEventsTabTheMenuPointsAtTheTabWhichOpensOnTheChest) {
    // The home's popups show the pointer on arrival; it shows once.
    AtHome();
    driver.Advance(2);
    EXPECT_TRUE(Shown("Events/StreakChestNote"));
    EXPECT_TRUE(Shown("Events/StreakChestSpotlight"));
    EXPECT_TRUE(HUD()->Guide().TutorialActive());
    EXPECT_FALSE(IsStreakChestFTUEActive()) << "the HUD's own note is for a player without the tab";

    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    driver.Advance(1);
    EXPECT_FALSE(Shown("Events/StreakChestNote"));
    // Reaching the tab ends the menu's pointer, before the chest's entry has been touched; from
    // here the spotlight inside the view takes over.
    EXPECT_FALSE(Menu()->TutorialActive());
    EXPECT_TRUE(Shown("EventsView/Spotlight")) << "on the chest's entry";
    driver.Tap("StreakChestEventItemView/Enter");
    CloseDialog(kInfo);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::StreakChestInfo));
    CloseDialog(kDialog);
    // The call returns whether it had something to show, so false after both dialogs means that no
    // step is left.
    EXPECT_FALSE(ShowStreakChestTutorialIfNeeded()) << "done";
}

TEST_F(StreakChestTutorialTest, TheMenusPointerAtTheChestShowsOnceEvenWhenThePlayerLooksAndGoesElsewhere) {
    AtHome();
    driver.Advance(2);
    ASSERT_TRUE(Shown("Events/StreakChestSpotlight"));
    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    driver.Advance(1);
    // The player leaves without entering the chest, so the pointer counts as followed while the
    // rules stay unread. The two are remembered apart, and the second half of the test shows that
    // the rules still come when the chest is entered later.
    driver.Tap("Tabs/Career");
    driver.Advance(1);
    AtHome();
    EXPECT_FALSE(ShowStreakChestTutorialIfNeeded()) << "the pointer was followed once";
    EXPECT_FALSE(Shown("Events/StreakChestSpotlight"));
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::StreakChestInfo)) << "the rules wait for the chest itself";

    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    driver.Advance(1);
    driver.Tap("StreakChestEventItemView/Enter");
    CloseDialog(kInfo);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::StreakChestInfo));
}

TEST_F(StreakChestTutorialTest, WithoutTheEventsTabTheRulesComeFirstThenTheButtonIsPointedAtUntilItIsPressed) {
    // Set before the home is refreshed, so that the rail takes up the chest's button; the last
    // line of the test turns it off again.
    DeveloperSettings::DEBUG_DISABLE_EVENTS_TAB.Set(true);
    AtHome();
    ASSERT_TRUE(StreakChestButton::Current());
    ASSERT_TRUE(Shown("StreakChestHUDButton")) << "on the rail while the tab does not hold the chest";

    // The same call is made twice and does two different things. Here the rules are unread and it
    // opens them; once their Okay has completed that tutorial, the next call points at the button
    // instead.
    ASSERT_TRUE(ShowStreakChestTutorialIfNeeded());
    driver.WaitFor(kInfo);
    driver.Advance(1);
    driver.Tap(Concat(kInfo, "/Panel/Okay"));
    driver.WaitGone(kInfo);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::StreakChestInfo));
    EXPECT_TRUE(HUD()->PuzzleButton()->Enabled()) << "the rules give the HUD back";

    ASSERT_TRUE(ShowStreakChestTutorialIfNeeded());
    driver.Advance(2);
    EXPECT_TRUE(IsStreakChestFTUEActive());
    EXPECT_TRUE(Shown("StreakChestHUDButton/Spotlight"));
    // A toast of coins at home, which lies over the HUD, stays under the note.
    ToastManager::PresentIconInfo("+50", "ui/coin", 0, ToastManager::Layer::UnderDialogs);
    // Kept short so that the toast has been made but is still there to be found by the checks
    // below.
    driver.Advance(0.2);
    const auto place = [](const char* view) { return Driver::Find(view)->GetTransform()->SiblingIndex(); };
    // Sibling indices can be compared only among children of one parent, so the shared parent is
    // checked before the order. The expected order runs from the map through the toast to the
    // note, a later sibling lying above an earlier one.
    EXPECT_EQ(Driver::Find("StreakChestFTUEView")->GetTransform()->Parent(),
              Driver::Find("FloatingTextIcon")->GetTransform()->Parent());
    EXPECT_LT(place("FloatingTextIcon"), place("StreakChestFTUEView"));
    EXPECT_LT(place("WorldMapRootView"), place("FloatingTextIcon"));
    EXPECT_FALSE(HUD()->PuzzleButton()->Enabled()) << "the rest of the HUD waits";
    driver.Tap("StreakChestHUDButton/Button");
    // Checked before the dialog is closed: the press itself completes the tutorial and gives the
    // HUD back, whatever the player then does with the dialog.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::StreakChestButton));
    EXPECT_FALSE(IsStreakChestFTUEActive());
    EXPECT_FALSE(Shown("StreakChestHUDButton/Spotlight"));
    EXPECT_TRUE(HUD()->PuzzleButton()->Enabled());
    CloseDialog(kDialog);
    EXPECT_FALSE(ShowStreakChestTutorialIfNeeded()) << "done";
    DeveloperSettings::DEBUG_DISABLE_EVENTS_TAB.Set(false);
}

TEST_F(StreakChestTutorialTest, TheButtonHoldsItsCountWhileTheHUDIsAwayAndCountsOnOnceItIsBack) {
    DeveloperSettings::DEBUG_DISABLE_EVENTS_TAB.Set(true);
    // With both steps done, neither the rules nor the spotlight comes up to disturb the rail while
    // its count is read.
    for (const Tutorials done : {Tutorials::StreakChestInfo, Tutorials::StreakChestButton}) {
        UserTutorials().Complete(done);
    }
    AtHome();
    ASSERT_TRUE(Shown("StreakChestHUDButton"));
    const auto progress = [] { return Driver::Texts("StreakChestHUDButton/Progress"); };
    const std::string before = progress();
    // This is the player's live record, so adding wins to it changes what the button counts
    // without a level being played.
    const Ptr<UserStreakChestMessage> record =
        StreakChest::UserStreakChest(*StreakChestManager::Instance().GetActiveStreakChestEvent());
    ASSERT_TRUE(record);

    // The order matters: the HUD goes away first, then the wins change, and only then is the rail
    // told to update. The update thus arrives while nobody could see the count move.
    HUD()->SendToBackground();
    record->streakWins += 2;
    HUD()->Rails().UpdateEventHUD();
    EXPECT_EQ(progress(), before) << "held while the HUD is away";

    // Nothing here calls the HUD back; it returns by itself in this time and the label catches up
    // without another update of the rail.
    driver.Advance(2);
    ASSERT_TRUE(HUD()->IsShowingHUD());
    EXPECT_EQ(progress(), Format("{0}/12", record->streakWins)) << "counted on once the HUD is back";
    DeveloperSettings::DEBUG_DISABLE_EVENTS_TAB.Set(false);
}

TEST_F(StreakChestTutorialTest, TheShelfShowsWholeCellsWhereverTheStreakStands) {
    const Ptr<StreakChestEventMessage> chest = StreakChestManager::StreakChestEvents().front();
    UserTutorials().Complete(Tutorials::StreakChestInfo);
    AtHome();
    const auto bounds = [](const Transform& part) { return RectUtility::ScreenBounds(RectTransform::Of(part)); };
    int won = 0;
    // One, five and ten wins put the streak near the start, in the middle and near the end of the
    // twelve, where the shelf has to scroll to different places.
    for (const int wins : {1, 5, 10}) {
        SCOPED_TRACE(wins);
        // The count carries over between passes, so each plays only the wins still missing: one,
        // then four, then five.
        for (; won < wins; ++won) {
            StreakChest::LevelStarted(*chest);
            StreakChest::LevelWon(*chest, true);
        }
        StreakChestDialogView::Present(chest, nullptr);
        driver.WaitFor(kDialog);
        driver.Advance(1);
        const Ref<GameObject> viewport = Driver::Find("StreakChestDialog/Viewport");
        const Ref<GameObject> cells = Driver::Find("StreakChestDialog/Cells");
        ASSERT_TRUE(viewport && cells);
        const Rect window = bounds(*viewport->GetTransform());
        int whole = 0;
        for (const Ref<Transform>& cell : cells->GetTransform()->Children()) {
            const Rect shown = bounds(*cell);
            // Cells scrolled wholly out of the window are left out; the ones that touch it must
            // lie inside it.
            if (!shown.Overlaps(window)) {
                continue;
            }
            ++whole;
            // Half a unit is allowed for rounding. With a window starting at 100, a cell at 99.6
            // passes and one at 99.4 counts as cut.
            EXPECT_GE(shown.x, window.x - 0.5f) << "a cell cut at the left";
            EXPECT_LE(shown.XMax(), window.XMax() + 0.5f) << "a cell cut at the right";
        }
        EXPECT_EQ(whole, 4);
        CloseDialog(kDialog);
    }
}

// The events tab's entry counts down the time left to open the chest with gems only once it can be opened; before,
// that time ran past the event's own end beside its countdown.
TEST_F(StreakChestTutorialTest, TheTabsEntryShowsTheTimeToOpenTheChestOnlyOnceItCanBeOpened) {
    UserTutorials().Complete(Tutorials::StreakChestInfo);
    AtHome();
    const Ptr<StreakChestEventMessage> chest = StreakChestManager::StreakChestEvents().front();
    StreakChestManager::Instance().StartStreakChestEvent(*chest);
    // The tab is opened anew for each reading, so the entry is built from the wins just written.
    // The answer is taken before the back key closes the view, and waiting for it to go lets the
    // next reading start from the same place.
    const auto buyTimeShown = [this] {
        EventsService::PresentInTab(nullptr);
        driver.WaitFor("StreakChestEventItemView");
        driver.Advance(1);
        const bool shown = Shown("StreakChestEventItemView/Texts/Levels/Buy");
        driver.Back();
        driver.WaitGone("EventsView");
        return shown;
    };
    kSavedStreakChest.Of(Saved())->streakWins = 3;
    EXPECT_FALSE(buyTimeShown()) << "while the chest fills";
    // Twelve is the full count, as in the button's "/12" label; three wins, above, leave the chest
    // partly filled.
    kSavedStreakChest.Of(Saved())->streakWins = 12;
    EXPECT_TRUE(buyTimeShown()) << "once it is full";
}

} // namespace
} // namespace velmora::test
