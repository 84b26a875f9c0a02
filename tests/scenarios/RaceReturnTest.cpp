#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "events/EventManager.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;
constexpr int64_t kDay = 86'400;

/// A tablet player at level 55 in each race's experiment, on the Friday that a total-wins race starts.
class RaceReturnTest : public GameFixture {
protected:
    void SetUp() override {
        options = DefaultOptions();
        options.backend = "local";
        options.device = DeviceShape::Tablet;
        options.dataFolder /= "races";
        options.now = kNoonOfFriday1January2027;
        for (const char* experiment : {"798", "800", "802"}) {
            options.settings[Concat("EXPERIMENT_", experiment)] = "2";
        }
        Launch(options);
        driver.WaitUntil([] { return RunningRace("total_wins") != nullptr; }, "the week's schedule");
        driver.Run("player 55");
        for (const Tutorials tutorial : {Tutorials::TotalWins, Tutorials::InfiniteEnergyBoost}) {
            App::User().CompleteTutorial(tutorial);
        }
    }

    static Ptr<LeaderboardEventMessage> RunningRace(std::string_view key) {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            if (LeaderboardEvent::MetaData(*event).Key == key &&
                EventManager::IsActive(event->globalStartTime, event->globalEndTime)) {
                return event;
            }
        }
        return nullptr;
    }

    LaunchOptions options;
};

TEST_F(RaceReturnTest, ARaceLostWhileAwayIsClosedAtTheLevelStartWhichThenOffersTheNextRace) {
    const Ptr<LeaderboardEventMessage> mowers = RunningRace("total_wins");
    ASSERT_TRUE(mowers);
    driver.Run("leaderboard total_wins join");
    ASSERT_GT(LeaderboardEvent::UserEvent(*mowers)->bucketID, 0);

    // Back on Thursday, the race long over with no win of the player's.
    options.now = kNoonOfFriday1January2027 + 6 * kDay;
    Launch(options);
    PressPlay(driver);
    driver.Advance(2);
    EXPECT_FALSE(LeaderboardEvent::UserEvent(*mowers)) << "the lost race is closed";
    EXPECT_TRUE(Driver::Find("LevelStartDialogLandscape/InfEnergyBoostLBPromptView(Clone)"))
        << "the place goes to the endless-lives race's offer";
}

} // namespace
} // namespace velmora::test
