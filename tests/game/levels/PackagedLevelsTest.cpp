#include "app/content/AppContext.h"
#include "core/extensions/DictionaryExtensions.h"
#include "driver/PuzzleDriver.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/GameController.h"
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
        EXPECT_EQ(game.RecipeCount(item), onBoard);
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

} // namespace
} // namespace velmora::test
