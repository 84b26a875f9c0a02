#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "driver/PuzzleDriver.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelPickups.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kNoonOf29December2026 = 1'798'545'600;

/// The game with its built-in backend at that moment, on a data folder of the scenario's own.
LaunchOptions WithTheBackendAt(int64_t now, std::string_view folder) {
    LaunchOptions options = DefaultOptions();
    options.backend = "local";
    options.dataFolder /= folder;
    options.now = now;
    return options;
}

/// The real game against its built-in backend, whose schedule runs a colour board today.
class LeaderboardScenario : public GameFixture {
protected:
    void SetUp() override {
        Launch(WithTheBackendAt(kNoonOf29December2026, "leaderboards"));
        driver.WaitUntil([] { return ColourBoardRunning(); }, "the day's schedule");
    }

    static bool ColourBoardRunning() {
        return std::ranges::any_of(
            LeaderboardManager::LeaderboardEvents(), [](const Ptr<LeaderboardEventMessage>& event) {
                return event->collectColor > 0 && EventsService::IsActive(event->globalStartTime, event->globalEndTime);
            });
    }

    static Ptr<LeaderboardEventMessage> ColourBoard() {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
            if (LeaderboardEvent::MetaData(*event).Key == "color" && LeaderboardEvent::UserEvent(*event)) {
                return event;
            }
        }
        return nullptr;
    }

    PuzzleDriver puzzle{driver};
};

TEST_F(LeaderboardScenario, AColourBoardIsJoinedScoredByAWonLevelAndReRankedByARivalsPush) {
    driver.Run("leaderboard color join");
    puzzle.EnterLevel(50);
    const Ptr<LeaderboardEventMessage> event = ColourBoard();
    ASSERT_TRUE(event);
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    EXPECT_GT(record->bucketID, 0);
    EXPECT_EQ(LevelPickups::OfLevel().CollectColor(), static_cast<TileColor>(event->collectColor));
    LevelMoves::OfLevel().AddMovesToGame(40);
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    EXPECT_GT(record->score, 0) << "the level's pieces of the board's colour";

    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    const auto rivalsTotal = [&] {
        int total = 0;
        for (const auto& row : LeaderboardAPI::Instance().GetListener(event->id)->Leaderboard()->entries) {
            total += row->IsMe(Tracker::UserID()) ? 0 : row->score;
        }
        return total;
    };
    driver.Run("leaderboard color");
    const int before = rivalsTotal();
    driver.Run("leaderboard color wait 7200");
    EXPECT_GT(rivalsTotal(), before) << "the rivals' pushed scores";
    const Ptr<ScoreLeaderboard> pushed = LeaderboardAPI::Instance().GetListener(event->id)->Leaderboard();
    EXPECT_TRUE(std::ranges::is_sorted(pushed->entries, std::greater<>(), [](const auto& row) { return row->score; }));

    // The next load, once the cache has aged, brings the player's own score back from the backend.
    driver.Advance(LeaderboardListener::API_REFRESH_RATE_V2 + 1);
    driver.Run("leaderboard color");
    const Ptr<ScoreLeaderboard> board = LeaderboardAPI::Instance().GetListener(event->id)->Leaderboard();
    const Ptr<ScoreLeaderboardEntry> me = board->FindMe(Tracker::UserID());
    ASSERT_TRUE(me);
    EXPECT_EQ(me->score, record->score);
    EXPECT_EQ(LeaderboardAPI::Instance().GetRankForScore(*event), me->rank);
}

/// A day of the team chest, a colour board and several other events, for a player who first comes home at level 201.
constexpr int64_t kMorningOf24December2026 = 1'798'100'000;

class HighLevelNewcomerScenario : public GameFixture {
protected:
    void SetUp() override {
        // The player is made before the home first comes up, with its first room's first piece still to place.
        Start(WithTheBackendAt(kMorningOf24December2026, "newcomer"));
        driver.Run("player 201");
    }

    PuzzleDriver puzzle{driver};
};

// Each of the home's features shows its introduction once the player has a room to stand in and presses play: some
// seven of them in turn, before the level starts. The board's introduction then counts the pieces of its colour up to
// the pieces the player really has, over the pieces needed to join, with the bar full.
TEST_F(HighLevelNewcomerScenario, PlayIsReachedThroughEveryFeaturesIntroductionAndTheBoardShowsTheRealCount) {
    driver.Run("popups");
    puzzle.EnterLevel(201, 3);
    driver.Run("win");
    driver.Run("popups LeaderboardIntroDialog");
    driver.Advance(2);
    const Ptr<LeaderboardEventMessage> board = [] {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
            if (event->collectColor > 0 && LeaderboardEvent::UserEvent(*event)) {
                return event;
            }
        }
        return Ptr<LeaderboardEventMessage>();
    }();
    ASSERT_TRUE(board);
    const int score = LeaderboardEvent::Score(*board);
    const int qualify = LeaderboardEvent::QualifyScore(*board);
    ASSERT_GT(score, qualify) << "the level brings more than the pieces needed";
    EXPECT_EQ(Driver::Texts("LeaderboardIntroDialog/Meter/Progress"), Concat(score, " / ", qualify));
}

} // namespace
} // namespace velmora::test
