/*
 * Checks how the bottom menu leads a player to the events tab, for a newly scheduled boost streak
 * and for the tab's own tutorial, and that the arrow stays clear of what is around it. SetUp
 * prepares the saved player and empties three event lists, so the streak in the first test is the
 * one it schedules itself. An event has to be scheduled before AtHome refreshes the home. From
 * there a tap on the tab ends the menu's part of the guidance, and the events view takes over.
 */
#include "hud/menu/BottomMenuHudView.h"

#include "app/App.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "home/HomeRoom.h"
#include "hud/HUDLayout.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/user/UserFlags.h"
#include "support/GameFixture.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A classic player at level 120, at home with the events tab known, whose events the test schedules.
class BottomMenuTutorialsTest : public GameFixture {
protected:
    // The base set-up runs first because the lines after it write into the saved player and the
    // app's state.
    void SetUp() override {
        GameFixture::SetUp();
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        SetSavedLevel(120);
        // BoostStreak is not among these: the first test needs it open at home and finished only
        // after the streak is entered.
        for (const Tutorials done : {Tutorials::EventsTab, Tutorials::InitialBoostBundle, Tutorials::SuperRainbow}) {
            UserTutorials().Complete(done);
        }
        BoostStreakManager::BoostStreakEvents().clear();
        ChestManager::ChestEvents().clear();
        LeaderboardManager::LeaderboardEvents().clear();
        // Scheduled events start only once the server's clock is known.
        App::State()->lastKnownServerTime = static_cast<int>(Clock::UnixSeconds());
    }

    /// A boost streak from today for a week.
    static void ScheduleBoostStreak() {
        // Flooring to whole days drops the time of day, counted in UTC: 90,000 seconds becomes day
        // 1, as a day has 86,400.
        const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(
            std::chrono::sys_seconds(std::chrono::seconds(Clock::UnixSeconds())))};
        auto streak = New<BoostStreakEventMessage>();
        streak->id = 3;
        std::array<char, 16> date{};
        // The zero padding keeps the text at 13 characters, as in "LD:2031-04-09", which fits the
        // 16 with its terminator.
        std::snprintf(date.data(), date.size(), "LD:%04d-%02u-%02u", int(today.year()), unsigned(today.month()),
                      unsigned(today.day()));
        streak->localStartDate = date.data();
        streak->localDays = 7;
        // Assigning replaces the whole list, so calling this again still leaves a single streak.
        BoostStreakManager::BoostStreakEvents() = {streak};
    }

    void AtHome() {
        RefreshHome(true, false);
        driver.Advance(1);
    }

    static Ref<BottomMenuHudView> Menu() { return HUDView::AtHome()->BottomMenuHUD(); }

    // The object must have a RectTransform, since the result of the cast is dereferenced
    // unchecked.
    static Rect ScreenOf(const GameObject& object) {
        return RectUtility::ScreenBounds(*Ref<Transform>(object.GetTransform()).As<RectTransform>());
    }

    // False both for a path that finds nothing and for an object hidden by itself or by a parent,
    // so a negative check does not prove that the object exists.
    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(BottomMenuTutorialsTest, ANewBoostStreakLightsTheEventsButtonAndTheTabOpensOnTheStreak) {
    ScheduleBoostStreak();
    AtHome();
    // The home's popup chain joins the streak on its way.
    driver.WaitFor("Events/BoostStreakNote");
    ASSERT_TRUE(BoostStreakManager::Instance().ActiveEvent());
    EXPECT_TRUE(Shown("Events/BoostStreakSpotlight"));
    EXPECT_TRUE(Menu()->TutorialActive());
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::BoostStreak));

    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    driver.Advance(1);
    // The menu's tutorial ends as the tab opens, while the spotlight carries on inside the view
    // until the streak is entered.
    EXPECT_FALSE(Menu()->TutorialActive());
    EXPECT_TRUE(Shown("EventsView/Spotlight"));
    driver.Tap("BoostStreakEventItemView/Enter");
    driver.Advance(1);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::BoostStreak));
}

TEST_F(BottomMenuTutorialsTest, TheEventsTabsOwnTutorialLightsTheButtonWhichOpensTheTabWithItsWalkThrough) {
    AtHome();
    // SetUp has already marked this tutorial as done, so the test starts it by hand.
    Menu()->ShowEventsTabFTUE();
    EXPECT_TRUE(Menu()->EventsTabTutorialActive());
    EXPECT_TRUE(HUDView::AtHome()->Guide().TutorialActive());
    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    EXPECT_FALSE(Menu()->EventsTabTutorialActive());
    EXPECT_FALSE(Shown("EventsView/Spotlight")) << "no event to point at";
}

/// Pointing down from above, the arrow stood on the play button, right over the number of the level.
/// With many tabs the events tab stands at the dock's end, where its arrow points down at it; with few it stands
/// under the play button, and its arrow comes in from the side.
TEST_F(BottomMenuTutorialsTest, TheEventsTabsArrowPointsAtItClearOfThePlayButtonAtBothShapes) {
    OnEachShape([&](DeviceShape) {
        SetSavedLevel(120);
        UserTutorials().Complete(Tutorials::EventsTab);
        App::State()->lastKnownServerTime = static_cast<int>(Clock::UnixSeconds());
        AtHome();
        Menu()->ShowEventsTabFTUE();
        driver.Advance(1);
        const Ref<GameObject> arrow = Driver::Find("Tabs/Events/TapArrow");
        const Ref<GameObject> play = Driver::Find("PlayLevel");
        const Ref<GameObject> tab = Driver::Find("Tabs/Events");
        ASSERT_TRUE(arrow && play && tab);
        // The full row has to be measured first: the second pass hides tabs and nothing shows them
        // again.
        for (const bool fewTabs : {false, true}) {
            SCOPED_TRACE(fewTabs ? "few tabs" : "every tab");
            if (fewTabs) {
                for (const Ptr<GameObject>& other : tab->GetTransform()->Parent()->GetGameObject()->ChildObjects()) {
                    if (other->Name() != "Career" && other->Name() != "Events" && other->Name() != "Panel") {
                        other->SetActive(false);
                    }
                }
                // The rails are laid out again so that the boxes below are measured with the
                // remaining tabs in their new places.
                HUDView::AtHome()->Layout().LayOutRails();
            }
            const Rect arrowBox = ScreenOf(*arrow);
            EXPECT_FALSE(arrowBox.Overlaps(ScreenOf(*play))) << "the arrow covers the play button";
            EXPECT_FALSE(arrowBox.Overlaps(ScreenOf(*tab))) << "the arrow covers its tab";
            const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
            // Cutting the box to the screen leaves it unchanged only if it lies wholly inside. On
            // a screen 1000 wide, a box from 950 to 1020 would be cut to end at 1000 and no longer
            // match.
            EXPECT_EQ(arrowBox.Intersection(screen), arrowBox) << "the arrow reaches past the screen's edge";
        }
    });
}

} // namespace
} // namespace velmora::test
