#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "events/EventsService.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "events/tab/EventsView.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "pvp/match/PVPManager.h"
#include "support/GameFixture.h"
#include "teams/TeamManager.h"
#include "teams/ftue/TeamFtueManager.h"

#include <algorithm>

namespace velmora::test {
namespace {

/// Midnight at the start of 29 December 2026: the built-in backend's schedule runs a boost streak, a streak chest,
/// a survival streak and colour boards.
constexpr int64_t kTwentyNinthOfDecember = 1'798'502'400;

/// A player of the given level at home on the real clock, who answers every popup the home puts up.
class HomeEventsTest : public GameFixture {
protected:
    void Arrive(int level, bool oldEngine = false, DeviceShape shape = DeviceShape::Phone) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.backend = "local";
        options.now = kTwentyNinthOfDecember;
        options.dataFolder /= Concat("events-", level, oldEngine ? "-old-" : "-", EnumName(shape));
        Launch(options);
        if (oldEngine) {
            driver.Run("oldengine");
        }
        driver.Run(Concat("player ", level));
        PassEveryHomePopup(driver);
    }

    static Ref<HUDView> HUD() { return HUDView::AtHome(); }

    static bool MenuShows(const std::string& tab) {
        const std::vector<std::string> tabs = HUD()->BottomMenuHUD()->VisibleTabs();
        return std::ranges::find(tabs, tab) != tabs.end();
    }

    static bool RailShows(std::string_view icon) {
        const auto named = [&](const std::string& name) { return name.starts_with(icon); };
        return std::ranges::any_of(HUD()->Rails().ShownIcons(true), named) ||
               std::ranges::any_of(HUD()->Rails().ShownIcons(false), named);
    }

    static bool TabHolds(EventTabEventType type) {
        return std::ranges::any_of(EventSchedulerManager::Instance().GetActiveEvents(),
                                   [&](const auto& event) { return event->EventTabType() == type; });
    }
};

TEST_F(HomeEventsTest, PlayGoesFromLevelToLevelPastTheFirstShowingOfTheMatches) {
    Arrive(PVPManager::kMinLevel - 1);
    SkipHomeIntroductions(driver);
    PuzzleDriver puzzle(driver);
    for (int level = PVPManager::kMinLevel - 1; level <= PVPManager::kMinLevel + 1; ++level) {
        SCOPED_TRACE(level);
        PressPlay(driver);
        PressStartDialogPlay(driver);
        puzzle.WaitForLevelStart();
        driver.Run("win");
        EXPECT_EQ(PlayerLevel(), level + 1);
    }
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PVPIntro)) << "the matches' intro came on the way";
}

// The team intro leads into the team screen, which stays open through its walk of the demo team; the player reads it
// to its end and closes the screen, and the home's popups end with it.
TEST_F(HomeEventsTest, ThePlayerWalksTheTeamScreensFirstFlowToItsEndAndTheScreenCloses) {
    Arrive(TeamManager::MinLevel + 20);
    EXPECT_EQ(TeamFtueManager::Instance().CurrentState(), TeamFtueState::End);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::ExtendedTeamIntro));
    EXPECT_FALSE(Driver::Find("TeamCentralDialog")) << "the team screen is still open";
}

TEST_F(HomeEventsTest, AtLevelFortyTheBoostStreakRunsOnItsOwnAndTheStreakChestAloneCallsForTheEventsTab) {
    Arrive(40);
    // The new engine's boost streak is always on, outside the tab; its boards open at 42, its survival streak at 65.
    // The week's streak chest is the new engine's players' too.
    EXPECT_TRUE(BoostStreakManager::Instance().ActiveEvent());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::BoostStreak)) << "its intro was shown";
    EXPECT_TRUE(MenuShows("Events"));
    EXPECT_TRUE(TabHolds(EventTabEventType::StreakChest));
    EXPECT_EQ(EventSchedulerManager::Instance().GetActiveEvents().size(), 1u);
}

TEST_F(HomeEventsTest, AtLevelSixtyFiveTheEventsTabTheColourBoardAndTheSurvivalStreakAreReachedFromHome) {
    // The tablet's layout walks the player through the events tab first; the phone's opens it without a word.
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(65, false, shape);
        EXPECT_TRUE(EventsService::TabShows());
        EXPECT_TRUE(MenuShows("Events"));
        EXPECT_TRUE(TabHolds(EventTabEventType::Leaderboard));
        // The board's own icon has the rails' lowest priority: with the matches, the tournament and the offers on
        // them, it waits for a place, and the events tab leads to the board meanwhile.
        EXPECT_TRUE(RailShows("SurvivalStreakHUDIcon"));
    }
}

TEST_F(HomeEventsTest, AnOldEnginePlayerAtLevelFortyFindsTheStreakChestInTheEventsTab) {
    Arrive(40, true);
    EXPECT_TRUE(MenuShows("Events"));
    EXPECT_TRUE(TabHolds(EventTabEventType::StreakChest));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::StreakChestInfo)) << "the menu's streak chest tutorial ran";
    // Its boards open only at 121: the tab does not announce them.
    EXPECT_TRUE(std::ranges::none_of(EventsView::GetUpcomingEvents(), [](const auto& event) {
        return event->EventTabType() == EventTabEventType::Leaderboard;
    }));
}

} // namespace
} // namespace velmora::test
