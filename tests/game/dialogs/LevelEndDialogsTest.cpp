#include "game/dialogs/LevelEndDialogs.h"
#include "driver/PuzzleDriver.h"
#include "engine/core/Strings.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

/// A veteran of every feature, the day after they joined the day's colour board, which has since ended: its result
/// waits to be shown with the league's move, and the other boards' introductions, the chest's and the home's offers
/// wait too.
struct Veteran {
    const char* shape;
    DeviceShape device;
    /// The upright layout shows the pickups, the events' dialogs and the super rainbow's meter over the board after a
    /// win; the others leave them to the home.
    bool upright;
    /// What the veteran has due after a win, wherever it shows.
    std::vector<std::string> due;
};

const std::array kVeterans{
    Veteran{"phone, upright",
            DeviceShape::Phone,
            true,
            {"events/leaderboard/LeaderboardView", "events/leaderboard/LeaguePromoDemoDialog",
             "features/SuperRainbow/SuperRainbowDialog"}},
    Veteran{"tablet",
            DeviceShape::Tablet,
            false,
            {"events/leaderboard/LeaderboardView", "events/leaderboard/LeaguePromoDemoDialog"}},
};

constexpr int64_t kJoinedTheBoard = 1798718400;
constexpr int64_t kTheNextDay = kJoinedTheBoard + 90000;

class LevelEndDialogsOfAVeteran : public GameFixture {
protected:
    void SetUp() override {}

    void LaunchAt(const Veteran& veteran, int64_t now) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.now = now;
        options.device = veteran.device;
        options.dataFolder /= veteran.shape;
        if (veteran.upright) {
            options.settings["EXPERIMENT_797"] = "2";
        }
        Launch(options);
    }

    void BecomeAVeteran(const Veteran& veteran) {
        LaunchAt(veteran, kJoinedTheBoard);
        for (const char* line : {"player 250 300", "finish 462", "finish 463", "popups", "team create Lamplighters",
                                 "contest enroll", "pass start", "leaderboard color join", "tournament enter"}) {
            driver.Run(line);
        }
        LaunchAt(veteran, kTheNextDay);
    }

    PuzzleDriver::DialogsOfAWin WinTheNextLevel() {
        driver.Run("level " + std::to_string(251 + _levelsWon++));
        return PuzzleDriver(driver).WinAndLeaveCountingDialogs();
    }

    /// The answers that the level's end asks of the player: the pickups count with the win dialog, as its rewards.
    static std::vector<std::string> Answers(std::vector<std::string> levelsEnd) {
        std::erase(levelsEnd, "puzzle_ui/Dialogs/LevelWinDooberView_Portrait");
        return levelsEnd;
    }

private:
    int _levelsWon = 0;
};

// In the upright layout a veteran met five dialogs after a win before the next level's start: the win with its
// pickups, the ended board, the league's move, the super rainbow's meter, with further boards' and events'
// introductions behind them as each came due.
TEST_F(LevelEndDialogsOfAVeteran, AWinAsksAFewAnswersBeforeTheHomeAndWhatWaitsShowsAtALaterVisit) {
    for (const Veteran& veteran : kVeterans) {
        SCOPED_TRACE(veteran.shape);
        BecomeAVeteran(veteran);

        // What one win holds back comes after the next win, or at home.
        constexpr int kWins = 2;
        std::vector<std::string> met;
        for (int win = 0; win < kWins; ++win) {
            const PuzzleDriver::DialogsOfAWin dialogs = WinTheNextLevel();
            EXPECT_LE(Answers(dialogs.levelsEnd).size(), static_cast<size_t>(LevelEndDialogs::kAtMost))
                << "win " << win << ": " << Join(dialogs.levelsEnd, ", ");
            met.insert(met.end(), dialogs.levelsEnd.begin(), dialogs.levelsEnd.end());
            met.insert(met.end(), dialogs.home.begin(), dialogs.home.end());
        }
        for (const std::string& dialog : veteran.due) {
            EXPECT_NE(std::ranges::find(met, dialog), met.end()) << dialog << " never came: " << Join(met, ", ");
        }
    }
}

} // namespace
} // namespace velmora::test
