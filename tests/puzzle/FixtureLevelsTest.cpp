#include "driver/PuzzleDriver.h"
#include "engine/assets/Node.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Digest.h"
#include "game/levels/PuzzleManager.h"
#include "messages/base/Json.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelAnimations.h"
#include "support/BotGame.h"
#include "tools/levels/LevelFormat.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::test {
namespace {

/// Every file in tests/puzzle/fixtures holds small levels, each showing a kind of tile, slot, goal or ruleset. A new
/// case is a new level there. VELMORA_FIXTURE_SEEDS=20 makes this the long run.
constexpr int kShortRunSeeds = 3;
/// Moves played before the level is saved and opened again.
constexpr int kMovesBeforeSaving = 2;

/// Beside each file of levels, NAME.replays holds a game of each level as the bot played it: its drags, and a digest
/// of the board and the counts that it ended with. A change in the rules that moves any outcome fails the level by
/// name. To record the games again after a change that is meant, run the tests directly, not through ctest, which runs
/// them side by side:
///
///     VELMORA_RECORD_REPLAYS=1 build/release/velmora-tests --gtest_filter='*/FixtureLevel.ItsRecordedGame*'
constexpr int kReplaySeed = 1;
constexpr size_t kOutcomeDigits = 16;
/// How long the end of a level may take to come to rest: the last cascades, and the moves left turned into specials.
constexpr double kLongestEnding = 30;

struct Fixture {
    std::string file;
    std::string name;
    Ptr<Node> node;
};

using Drags = std::vector<std::pair<IntVector2, IntVector2>>;

struct Replay {
    std::string outcome;
    Drags drags;
};

std::filesystem::path FixtureFolder() {
    return std::filesystem::path(VELMORA_PROJECT_DIR) / "tests/puzzle/fixtures";
}

std::vector<Fixture> ReadFixtures() {
    std::vector<Fixture> fixtures;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder())) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file);
        std::stringstream text;
        text << stream.rdbuf();
        const Ptr<Node> root = Node::ParseXml(text.str(), file.filename().string());
        for (const Ptr<Node>& level : root->children) {
            if (level->name == "Level") {
                fixtures.push_back(
                    {file.stem().string(), Concat(file.stem().string(), "_", level->Require("id")), level});
            }
        }
    }
    return fixtures;
}

int Seeds() {
    const char* wanted = std::getenv("VELMORA_FIXTURE_SEEDS");
    return wanted ? std::max(1, std::atoi(wanted)) : kShortRunSeeds;
}

/// What a save must keep: every slot as saved, and the moves and goals left; a line each.
std::vector<std::string> SavedBoard() {
    const Ptr<PuzzleMessage> saved = PuzzleManager::Instance().CreateSavedPuzzle();
    if (!saved) {
        return {"nothing was saved"};
    }
    std::vector<std::string> lines{PuzzleDriver::Describe()};
    for (const Ptr<SlotMessage>& slot : saved->slots) {
        lines.push_back(Json::ToJson(slot));
    }
    return lines;
}

std::filesystem::path ReplayFile(const Fixture& fixture) {
    return FixtureFolder() / (fixture.file + ".replays");
}

/// Each line: the level's name, its outcome, then a drag a word, "x,y-x,y". Lines starting with "#" are comments.
std::map<std::string, std::string> ReadReplayLines(const std::filesystem::path& file) {
    std::map<std::string, std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line[0] != '#') {
            lines[line.substr(0, line.find(' '))] = line;
        }
    }
    return lines;
}

std::optional<Replay> FindReplay(const Fixture& fixture) {
    const auto lines = ReadReplayLines(ReplayFile(fixture));
    const auto line = lines.find(fixture.name);
    if (line == lines.end()) {
        return std::nullopt;
    }
    std::istringstream words(line->second);
    std::string name, drag;
    Replay replay;
    words >> name >> replay.outcome;
    while (words >> drag) {
        IntVector2 from, to;
        if (std::sscanf(drag.c_str(), "%d,%d-%d,%d", &from.x, &from.y, &to.x, &to.y) != 4) {
            ADD_FAILURE() << ReplayFile(fixture) << ": \"" << drag << "\" is no drag";
            return std::nullopt;
        }
        replay.drags.emplace_back(from, to);
    }
    return replay;
}

void WriteReplay(const Fixture& fixture, const Replay& replay) {
    auto lines = ReadReplayLines(ReplayFile(fixture));
    std::string& line = lines[fixture.name] = Concat(fixture.name, " ", replay.outcome);
    for (const auto& [from, to] : replay.drags) {
        line += Format(" {0},{1}-{2},{3}", from.x, from.y, to.x, to.y);
    }
    std::ofstream stream(ReplayFile(fixture));
    stream
        << "# A game of each level as the bot played it: the level, its outcome, its drags (see FixtureLevelsTest).\n";
    for (const auto& [name, text] : lines) {
        stream << text << "\n";
    }
}

/// A digest of how the level ended, once the board is at rest: won or not, every slot as it would be saved, the goals
/// left and the level's counts. The names of the states are left out, so that only the rules move it, not the timing.
std::string Outcome(Driver& driver) {
    GameController& game = GameController::Instance();
    const bool atRest = driver.TryWaitUntil(
        [&game] {
            return game.BoardIsIdle() && !game.Animations().HasBlockingAnimations() &&
                   !game.Animations().BoardAnimating();
        },
        kLongestEnding);
    const Ptr<PuzzleMessage> saved = PuzzleManager::Instance().CreateSavedPuzzle();
    if (!atRest || !saved) {
        return atRest ? "nothing was saved" : "the board does not come to rest";
    }
    std::string text = Concat(game.Flow().IsWon() ? "won" : "not won", Json::ToJson(saved->savedState));
    for (const Ptr<SlotMessage>& slot : saved->slots) {
        text += Json::ToJson(slot);
    }
    for (const auto& [item, left] : saved->savedRecipeAmounts) {
        text += Concat(item, ":", left);
    }
    return Digest::ToHex(Digest::Sha256(AsBytes(text))).substr(0, kOutcomeDigits);
}

void ExpectSameBoard(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(actual[line], expected[line]) << (line == 0 ? "the board" : Concat("slot ", line - 1));
    }
}

void PrintTo(const Fixture& fixture, std::ostream* out) {
    *out << fixture.name;
}

class FixtureLevel : public testing::TestWithParam<Fixture> {
protected:
    Ptr<PuzzleMessage> Level() const { return LevelFormat::Read(*GetParam().node); }

    /// Checks the board at every rest, and that no animation ran into its deadline.
    void PlayToTheEnd() {
        while (puzzle.PlaySuggestedMove() && !PuzzleDriver::IsOver()) {
            ASSERT_EQ(PuzzleDriver::FindViewFault(), "") << PuzzleDriver::Describe();
        }
    }

    /// As the bot plays a move: once the board is at rest, after any tutorial's dialog, and after asking for the hint,
    /// which draws from the level's random numbers.
    void PlayRecorded(IntVector2 from, IntVector2 to) {
        puzzle.Settle();
        while (PuzzleDriver::WaitsForTutorialDialog()) {
            puzzle.CloseTutorialDialog();
        }
        GameController::Instance().GetBoardController().FindSuggestedMatch();
        puzzle.Swap(from, to);
    }

    Driver driver;
    PuzzleDriver puzzle{driver};
};

TEST_P(FixtureLevel, TheBotPlaysItToTheEndOverManySeeds) {
    for (int seed = 0; seed < Seeds() && !HasFailure(); ++seed) {
        SCOPED_TRACE(Concat("seed ", seed));
        PlayBotGame(Level(), seed);
    }
}

TEST_P(FixtureLevel, ASavedBoardOpensAgainAsItWas) {
    puzzle.Enter(Level(), 1);
    puzzle.PlayBot(kMovesBeforeSaving);
    if (PuzzleDriver::IsOver()) {
        GTEST_SKIP() << "the level ended before it could be saved";
    }
    const std::vector<std::string> before = SavedBoard();
    puzzle.Enter(PuzzleManager::Instance().CreateSavedPuzzle(), 1);
    ExpectSameBoard(before, SavedBoard());
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    PlayToTheEnd();
}

TEST_P(FixtureLevel, ItsRecordedGameEndsAsRecorded) {
    if (std::getenv("VELMORA_RECORD_REPLAYS")) {
        puzzle.Enter(Level(), kReplaySeed);
        puzzle.PlayBot();
        ASSERT_TRUE(PuzzleDriver::IsOver()) << PuzzleDriver::Describe();
        WriteReplay(GetParam(), {Outcome(driver), puzzle.Drags()});
        return;
    }
    const std::optional<Replay> replay = FindReplay(GetParam());
    ASSERT_TRUE(replay) << "no game of " << GetParam().name << " is recorded in " << ReplayFile(GetParam());
    puzzle.Enter(Level(), kReplaySeed);
    for (size_t drag = 0; drag < replay->drags.size(); ++drag) {
        ASSERT_FALSE(PuzzleDriver::IsOver()) << GetParam().name << " ended after " << drag << " of its "
                                             << replay->drags.size() << " drags: " << PuzzleDriver::Describe();
        PlayRecorded(replay->drags[drag].first, replay->drags[drag].second);
    }
    puzzle.Settle();
    EXPECT_TRUE(PuzzleDriver::IsOver()) << GetParam().name << " goes on after its drags: " << PuzzleDriver::Describe();
    EXPECT_EQ(Outcome(driver), replay->outcome)
        << GetParam().name << " ends otherwise than recorded: " << PuzzleDriver::Describe();
}

INSTANTIATE_TEST_SUITE_P(All, FixtureLevel, testing::ValuesIn(ReadFixtures()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace velmora::test
