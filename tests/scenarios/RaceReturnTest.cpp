/*
 * Checks that a race which ended while the player was away is closed at the next level start, and
 * that its place there goes to another race's offer. StartOnFriday launches a prepared player and
 * waits for the race schedule; the test then joins or merely opens a race, moves the clock forward
 * in the shared options and launches again. The second launch uses the same data folder, so it
 * finds the player as the first one left off.
 */
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

// Unix time in seconds, UTC: midnight plus 43,200.
constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;
constexpr int64_t kDay = 86'400;

/// A tablet player at level 55 in each race's experiment, on the Friday that a total-wins race starts.
class RaceReturnTest : public GameFixture {
protected:
    // Empty so that the base fixture's own setup does not run; each test launches through
    // StartOnFriday once the options are filled in.
    void SetUp() override {}

    /// Starts that player in a data folder of its own.
    void StartOnFriday(const std::string& folder) {
        // Starts again from the defaults, since the loop over both cases calls this twice:
        // otherwise the second folder would be nested in the first and the moved clock would show
        // until it is reset.
        options = DefaultOptions();
        options.backend = "local";
        options.device = DeviceShape::Tablet;
        options.dataFolder /= folder;
        options.now = kNoonOfFriday1January2027;
        for (const char* experiment : {"798", "800", "802"}) {
            options.settings[Concat("EXPERIMENT_", experiment)] = "2";
        }
        Launch(options);
        // The schedule arrives some time after the launch, and the tests look up their race right
        // after this function.
        driver.WaitUntil([] { return RunningRace("total_wins") != nullptr; }, "the week's schedule");
        driver.Run("player 55");
        for (const Tutorials tutorial : {Tutorials::TotalWins, Tutorials::InfiniteEnergyBoost}) {
            UserTutorials().Complete(tutorial);
        }
    }

    // Returns the first event with this key whose time window is open now, or null. An ended race
    // is therefore not found.
    static Ptr<LeaderboardEventMessage> RunningRace(std::string_view key) {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            if (LeaderboardEvent::MetaData(*event).Key == key &&
                EventsService::IsActive(event->globalStartTime, event->globalEndTime)) {
                return event;
            }
        }
        return nullptr;
    }

    // Kept between launches so that a test can change the time alone and come back as the same
    // player.
    LaunchOptions options;
};

TEST_F(RaceReturnTest, ARaceThatEndedWhileAwayUnwonOrUnjoinedIsClosedAtTheLevelStartWhichOffersTheNextRace) {
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "joined and lost" : "its introduction opened, never joined");
        StartOnFriday(joined ? "joined" : "opened");
        // Fetched while the race runs, because the lookup would miss it after the clock has moved;
        // the checks after the second launch still need it.
        const Ptr<LeaderboardEventMessage> mowers = RunningRace("total_wins");
        ASSERT_TRUE(mowers);
        if (joined) {
            driver.Run("leaderboard total_wins join");
            ASSERT_GT(LeaderboardEvent::UserEvent(*mowers)->bucketID, 0);
        } else {
            // Gives the player a record of the race without the join command, so there is
            // something to close although no race was entered.
            TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*mowers, 0);
        }

        // Back on Thursday, the race long over with no win of the player's.
        options.now = kNoonOfFriday1January2027 + 6 * kDay;
        Launch(options);
        PressPlay(driver);
        driver.Advance(2);
        // Closing shows here as the record being gone.
        EXPECT_FALSE(LeaderboardEvent::UserEvent(*mowers)) << "the ended race is closed";
        EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape/TotalWinsRacePromptView(Clone)")) << "nothing to claim";
        EXPECT_TRUE(Driver::Find("LevelStartDialogLandscape/InfEnergyBoostLBPromptView(Clone)"))
            << "the place goes to the endless-lives race's offer";
        driver.Tap("LevelStartDialogLandscape/Close");
        driver.WaitGone("LevelStartDialogLandscape");
    }
}

TEST_F(RaceReturnTest, ALostEndlessLivesRaceIsClosedAtTheLevelStartSoThatThePlaceGoesToTheNextPanel) {
    StartOnFriday("lost endless lives");
    // Held for the same reason as in the test above: a day later this event has ended.
    const Ptr<LeaderboardEventMessage> race = RunningRace("infinite_energy_boost");
    ASSERT_TRUE(race);
    driver.Run("leaderboard infinite_energy_boost join");
    ASSERT_GT(LeaderboardEvent::UserEvent(*race)->bucketID, 0);

    // Back the next day: the hour's race long over, the rivals ahead of a player who scored nothing.
    options.now = kNoonOfFriday1January2027 + kDay;
    Launch(options);
    PressPlay(driver);
    driver.Advance(2);
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*race);
    // Closed may mean either that the record is gone or that it stays with its flow marked as
    // seen. The null test comes first, so a missing record is not read.
    EXPECT_TRUE(!record || record->seenCompleteFlow) << "the lost race is closed";
    // Either race may fill the place; the check fails when neither panel is there.
    EXPECT_TRUE(Driver::Find("LevelStartDialogLandscape/InfEnergyBoostLBPromptView(Clone)") ||
                Driver::Find("LevelStartDialogLandscape/TotalWinsRacePromptView(Clone)"))
        << "the place goes to a race's offer rather than staying empty";
}

} // namespace
} // namespace velmora::test
