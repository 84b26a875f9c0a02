#include "app/content/AppContext.h"
#include "core/extensions/DictionaryExtensions.h"
#include "driver/PuzzleDriver.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/picker/ColorPicker.h"
#include "support/BotGame.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The schedules of new and of old players. velmora-winrates plays every level over many seeds.
constexpr int kSchedules[] = {507, 118};
constexpr int kIntroductionLevels = 5;
constexpr int kSeeds = 4;
constexpr int kWinsNeeded = 3;
constexpr int kFillSeeds = 8;
/// A colour may take this many times its fair share of the randomly filled cells, over all the seeds.
constexpr double kMostOfAFairShare = 1.5;

std::vector<int> PuzzlesOf(int schedule) {
    std::vector<int> ids;
    for (const int set : GetValueOrDefault(App::Context()->puzzleSchedules, schedule, {})) {
        std::ranges::copy(GetValueOrDefault(App::Context()->puzzleSets, set, {}), std::back_inserter(ids));
    }
    return ids;
}

/// Moss that spreads joins the goal, so a goal that asks for less than the board holds reads wrong from the start.
void ExpectSpreadingGoalsToMatchTheBoard() {
    const GameController& game = GameController::Instance();
    for (const Ptr<RecipeItemMessage>& item : game.Puzzle()->RecipeItems()) {
        if (item->tilePropertyType != TilePropertyType::Spreadable) {
            continue;
        }
        int onBoard = 0;
        for (const Ref<Slot>& slot : game.Board().SlotsWithTile()) {
            onBoard += MessagesEqual(slot->GetTile()->RecipeItem(), item) ? 1 : 0;
        }
        EXPECT_EQ(game.Goals().RecipeCount(item), onBoard);
    }
}

/// Counts the colours of the plain pieces on the cells that the level leaves to the fill.
void CountFilledColors(std::map<TileColor, int>& counts) {
    const GameController& game = GameController::Instance();
    for (const Ptr<SlotMessage>& cell : game.Puzzle()->slots) {
        if (cell->type != SlotType::Normal ||
            (cell->tileProperty && cell->tileProperty->type != TilePropertyType::None)) {
            continue;
        }
        const Ref<Slot> slot = game.Board().SlotAt(cell->x, cell->y);
        if (slot && slot->HasTileWithProperty(TilePropertyType::Colored)) {
            ++counts[slot->GetTile()->GetColor()];
        }
    }
}

using PackagedLevels = GameFixture;

TEST_F(PackagedLevels, EveryLevelComesOnToTheBoardAndTakesMoves) {
    PuzzleDriver puzzle(driver);
    for (const int schedule : kSchedules) {
        const std::vector<int> ids = PuzzlesOf(schedule);
        ASSERT_FALSE(ids.empty()) << schedule;
        for (size_t index = 0; index < ids.size(); ++index) {
            SCOPED_TRACE(Concat("schedule ", schedule, ", level ", index + 1, ", puzzle ", ids[index]));
            puzzle.EnterPuzzle(ids[index], static_cast<int>(index) + 1, 1);
            EXPECT_FALSE(PuzzleDriver::IsOver()) << PuzzleDriver::Describe();
            EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
            EXPECT_FALSE(GameController::Instance().Puzzle()->RecipeItems().empty());
            ExpectSpreadingGoalsToMatchTheBoard();
        }
    }
}

// Covers and blocks that leave few open cells side by side must not tip the fill towards one colour.
TEST_F(PackagedLevels, EveryStartingBoardOffersAMoveAndMixesItsColours) {
    PuzzleDriver puzzle(driver);
    for (const int schedule : kSchedules) {
        const std::vector<int> ids = PuzzlesOf(schedule);
        for (size_t index = 0; index < ids.size(); ++index) {
            SCOPED_TRACE(Concat("schedule ", schedule, ", level ", index + 1, ", puzzle ", ids[index]));
            std::map<TileColor, int> counts;
            for (int seed = 1; seed <= kFillSeeds; ++seed) {
                puzzle.EnterPuzzle(ids[index], static_cast<int>(index) + 1, seed);
                EXPECT_GT(GameController::Instance().Board().GetMatchFinder().MoveCount(), 0) << "seed " << seed;
                CountFilledColors(counts);
            }
            const auto colors = static_cast<double>(GameController::Instance().Board().TilePicker().GetColors().size());
            int total = 0;
            for (const auto& [color, count] : counts) {
                total += count;
            }
            for (const auto& [color, count] : counts) {
                EXPECT_LE(count, kMostOfAFairShare * total / colors) << EnumName(color) << " of " << total;
            }
        }
    }
}

// A boost once offered stays offered, so that none is taken away from a player as the levels go on.
TEST_F(PackagedLevels, PreGameBoostsUnlockInTurnAndStayOffered) {
    const std::vector<std::pair<int, std::vector<int>>> kFirstOffered{
        {1, {}}, {20, {1710}}, {30, {1710, 1720}}, {47, {1710, 1720, 1730}}};
    const std::vector<int> ids = PuzzlesOf(kSchedules[0]);
    std::vector<int> offered;
    for (size_t index = 0; index < ids.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const auto unlock = std::ranges::find(kFirstOffered, number, &std::pair<int, std::vector<int>>::first);
        if (unlock != kFirstOffered.end()) {
            offered = unlock->second;
        }
        const Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(ids[index], 0, 0, -1);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->preGameItemIds, offered) << "level " << number;
    }
}

TEST_F(PackagedLevels, TheFirstLevelsAreMostlyWonByTheirHints) {
    const std::vector<int> ids = PuzzlesOf(kSchedules[0]);
    ASSERT_GE(ids.size(), static_cast<size_t>(kIntroductionLevels));
    for (int number = 1; number <= kIntroductionLevels; ++number) {
        const Ptr<PuzzleMessage> level =
            PuzzleManager::Instance().GetPuzzleByPuzzleId(ids[static_cast<size_t>(number - 1)], 0, 0, -1);
        ASSERT_TRUE(level);
        level->level = number;
        int wins = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            wins += PlayBotGame(level, seed);
        }
        EXPECT_GE(wins, kWinsNeeded) << "level " << number;
    }
}

// Level 27, seed 15: after the second move the board has no move; the reshuffle keeps a ready match, as the
// ruleset allows, and that match's cascade leaves a board without a move once more.
TEST_F(PackagedLevels, AReshuffleWhoseCascadeLeavesNoMoveIsFollowedByAnother) {
    const int id = PuzzlesOf(kSchedules[0]).at(26);
    Restart({.dataFolder = DefaultOptions().dataFolder / "reshuffle", .backend = "off", .seed = 15, .now = 1790000000});
    Driver fresh;
    PuzzleDriver puzzle(fresh);
    puzzle.EnterPuzzle(id, 27, 15);
    while (puzzle.PlaySuggestedMove() && !PuzzleDriver::IsOver()) {
    }
    EXPECT_TRUE(PuzzleDriver::IsOver()) << PuzzleDriver::Describe();
}

} // namespace
} // namespace velmora::test
