#include "driver/PuzzleDriver.h"
#include "engine/assets/Node.h"
#include "engine/core/Strings.h"
#include "game/levels/PuzzleManager.h"
#include "messages/base/Json.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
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

struct Fixture {
    std::string name;
    Ptr<Node> node;
};

std::vector<Fixture> ReadFixtures() {
    std::vector<Fixture> fixtures;
    const std::filesystem::path folder = std::filesystem::path(VELMORA_PROJECT_DIR) / "tests/puzzle/fixtures";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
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
                fixtures.push_back({Concat(file.stem().string(), "_", level->Require("id")), level});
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

INSTANTIATE_TEST_SUITE_P(All, FixtureLevel, testing::ValuesIn(ReadFixtures()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace velmora::test
