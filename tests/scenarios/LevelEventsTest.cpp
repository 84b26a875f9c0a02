/*
 * Plays one won and one lost level against a backend that runs inside the test process, then
 * checks the rows that the backend stored. The fixture starts the backend first and launches the
 * game with its address, so the events really travel over HTTP into a database file in the test's
 * data folder. The test plays through the puzzle driver, pushes everything out with Sync and only
 * then reads the file with Stored, since before that the events may still be waiting in the game.
 */
#include "app/control/AppController.h"
#include "backend/Backend.h"
#include "backend/store/Database.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "messages/base/Json.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// The game with a backend of its own, to see the level's events as the backend stores them.
class LevelEvents : public GameFixture {
protected:
    void SetUp() override {
        // The backend comes before the launch because its port goes into the launch options.
        _backend.emplace(backend::Backend::Options{.databaseFile = ServerFile(), .contentFolder = Folder("remote")});
        LaunchOptions options = DefaultOptions();
        options.backend = Concat("http://127.0.0.1:", _backend->Port());
        Launch(options);
    }

    static Files::Path Folder(const char* name) { return DefaultOptions().dataFolder / name; }
    static Files::Path ServerFile() { return Folder("server.sqlite"); }

    void Sync() {
        // Empty until the answer comes, then true or false for how the save went. The handler
        // holds its own reference, so an answer that arrives after a failed wait still has
        // somewhere to write.
        const auto done = New<std::optional<bool>>();
        AppController::Instance().SaveNowWithHandler([done](bool sent) { *done = sent; });
        driver.WaitUntil([&] { return done->has_value(); }, "the backend to answer");
        ASSERT_TRUE(**done);
    }

    /// The data of the stored events of a category, oldest first, as "position=value" texts.
    static std::vector<std::vector<std::string>> Stored(std::string_view category) {
        backend::Database database(ServerFile());
        std::vector<std::vector<std::string>> events;
        for (backend::Rows rows = database.Query("SELECT event FROM client_events ORDER BY id"); rows.Next();) {
            const Json event = Json::Parse(rows.Text(0));
            if (event["category"].To<std::string>() != category) {
                continue;
            }
            std::vector<std::string>& values = events.emplace_back();
            // A missing position is kept as an empty text, such as "d7=", so every event gives 43
            // entries and position p sits at index p - 1.
            for (int position = 1; position <= 43; ++position) {
                const Json& value = event[Concat("d", position)];
                values.push_back(Concat("d", position, "=", value.IsNull() ? "" : value.To<std::string>()));
            }
        }
        return events;
    }

    PuzzleDriver puzzle{driver};

private:
    std::optional<backend::Backend> _backend;
};

TEST_F(LevelEvents, TheBackendReceivesAWinAndALossWithTheirValuesInPlace) {
    using testing::IsSupersetOf;
    const int coins = UserWallet().Coins();
    puzzle.EnterLevel(1);
    const int firstId = LevelPuzzle()->id;
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    // Measured at home, once the win has been paid, to be compared with what the event reports at
    // d30.
    const int won = UserWallet().Coins() - coins;

    puzzle.EnterLevel(2);
    const int secondId = LevelPuzzle()->id;
    // Leaves exactly one move: with 20 left this adds -19. The bot's next move then ends the
    // level.
    LevelMoves::OfLevel().AddMovesToGame(1 - LevelMoves::OfLevel().MovesLeft());
    puzzle.PlayBot();
    driver.WaitFor("LevelLoseUpsellDialog");
    driver.Advance(1);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitFor("LevelStartDialogLandscape");
    Sync();

    const auto games = Stored("game");
    ASSERT_EQ(games.size(), 2);
    EXPECT_THAT(games[0],
                IsSupersetOf(std::vector<std::string>{"d2=1", "d3=3", "d5=1", Concat("d10=", firstId), "d14=2", "d16=0",
                                                      "d17=0", "d25=18", "d26=0", Concat("d30=", won), "d40=DF"}));
    EXPECT_THAT(games[1], IsSupersetOf(std::vector<std::string>{"d2=2", "d3=0", "d5=1", Concat("d10=", secondId),
                                                                "d14=2", "d30=0"}));
    // The superset above cannot say that a value is absent, so the difference from the win, which
    // has d16=0, needs a check of its own.
    EXPECT_THAT(games[1], testing::Not(testing::Contains("d16=0")));

    const auto boosts = Stored("boost_detail");
    ASSERT_EQ(boosts.size(), 2);
    EXPECT_THAT(boosts[0],
                IsSupersetOf(std::vector<std::string>{"d2=1", Concat("d3=", firstId), "d4=1", "d6=1", "d24=0"}));
    EXPECT_THAT(boosts[1], IsSupersetOf(std::vector<std::string>{"d2=2", Concat("d3=", secondId), "d6=0"}));
}

} // namespace
} // namespace velmora::test
