#pragma once

#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "events/EventsService.h"
#include "events/tab/EventsView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "support/GameFixture.h"

namespace velmora::test {

/// The real game on a tablet against its built-in backend at noon on Tuesday 29 December 2026, whose schedule runs a
/// colour board, a round streak race and an endless-lives race, for a player of level 60 who may race.
class RaceDayFixture : public GameFixture {
protected:
    static constexpr int64_t kNoonOf29December2026 = 1'798'545'600;
    /// A Friday, when the total-wins race begins.
    static constexpr int64_t kNoonOf1January2027 = kNoonOf29December2026 + 3 * 86'400;
    /// The home's popups that may come before the day's events, and the time that the chain leaves between two.
    static constexpr int kPopupsBeforeTheDay = 6;
    static constexpr double kPopupSpacing = 2.5;

    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.device = DeviceShape::Tablet;
        options.dataFolder /= "races";
        options.now = _now;
        for (const char* experiment : {"EXPERIMENT_798", "EXPERIMENT_800", "EXPERIMENT_802"}) {
            options.settings.emplace(experiment, "2");
        }
        _launch = options;
        // The player reaches home at the level, past the gift of boosts and the tab's tour that it would meet first.
        Start(options);
        driver.WaitUntil(GameState::IsInitialized, "the player to load");
        TakeTodaysDailyBonus();
        SetSavedLevel(60);
        // Boards ask a player without a name for one before the first join; this one has chosen theirs.
        ProfileManager::Instance().Profile()->isNameSet = true;
        UserTutorials().Complete(Tutorials::InitialBoostBundle);
        UserTutorials().Complete(Tutorials::EventsTab);
        GoHome(driver);
        SkipHomeIntroductions(driver);
        // What the home puts up before the day's events, such as the tournament's notice, is closed as a player
        // would; the festival's tickets board starts first and points at the events tab, which the player opens and
        // leaves; then the home starts the day's colour board with its intro, which is put away too.
        for (int popup = 0; popup < kPopupsBeforeTheDay && !ColourBoardStarted(); ++popup) {
            if (const Ref<GameObject> close = CloseButtonOnTop()) {
                driver.TapAt(Driver::ScreenCentre(*close));
            } else if (FollowsTheBoardsPointer()) {
                continue;
            }
            driver.Advance(kPopupSpacing);
        }
        if (Driver::Find("LeaderboardIntroDialog")) {
            driver.Tap("LeaderboardIntroDialog/Close");
            driver.WaitGone("LeaderboardIntroDialog");
        }
        driver.WaitUntil([this] { return DayHasStarted(); }, "the day's races and colour board");
    }

    /// Opens the events tab where the bottom menu points at it, and comes back home; false when it points nowhere.
    bool FollowsTheBoardsPointer() {
        const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome();
        if (!menu || !menu->TutorialActive()) {
            return false;
        }
        driver.Tap("Tabs/Events");
        driver.WaitFor("EventsView");
        driver.Advance(1);
        EventsView::CloseOpen();
        driver.WaitGone("EventsView");
        return true;
    }

    /// Whether home has started what the day runs.
    virtual bool DayHasStarted() const {
        return !ThreeRoundStreakManager::Instance().ActiveRaces().empty() &&
               !InfiniteEnergyBoostManager::Instance().ActiveRaces().empty() && ColourBoardRunning();
    }

    /// The moment the game starts at; a fixture of another day sets it before the game starts.
    int64_t _now = kNoonOf29December2026;
    /// How the game was launched, for a relaunch on the same data folder.
    LaunchOptions _launch;

    /// Whether the home has started the day's colour board for the player, as its intro does.
    static bool ColourBoardStarted() {
        return std::ranges::any_of(LeaderboardManager::Instance().ActiveEvents(),
                                   [](const Ptr<LeaderboardEventMessage>& event) { return event->collectColor > 0; });
    }

    static bool ColourBoardRunning() {
        return std::ranges::any_of(
            LeaderboardManager::LeaderboardEvents(), [](const Ptr<LeaderboardEventMessage>& event) {
                return event->collectColor > 0 && EventsService::IsActive(event->globalStartTime, event->globalEndTime);
            });
    }
};

} // namespace velmora::test
