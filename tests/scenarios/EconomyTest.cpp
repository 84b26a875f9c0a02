/*
 * Checks the prices of the rooms' cells with EconomyWalk, which reports for each level the cells
 * bought and the rooms done so far. The first test reads those steps as a curve: a first purchase
 * before any win, few purchases per level, and a room finished about every ten levels. The second
 * compares the walk with the running game, by opening the last room and paying for one of its
 * cells.
 */
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "driver/EconomyWalk.h"
#include "engine/core/Strings.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int kLevels = 60;
/// A room is finished about every ten levels, the sixth around the sixtieth.
constexpr int kLevelsPerRoom = 10;
// The first room may be finished at any level from 4 to 16, the second from 14 to 26.
constexpr int kLeeway = 6;

using Economy = GameFixture;

TEST_F(Economy, WinningEveryLevelCarriesAPlayerThroughARoomAboutEveryTenLevels) {
    OnEachShape([&](DeviceShape) {
        EconomyWalk walk;
        ASSERT_GE(walk.Rooms().size(), 2u);
        const std::vector<EconomyWalk::Step> steps = walk.Walk(kLevels);
        // Step 0 stands for the new player before any win, hence one step more than levels. The
        // look-up of the previous step below relies on a step's index being its level.
        ASSERT_EQ(steps.size(), size_t(kLevels + 1));

        int levelsWithRoomsLeft = 0;
        int levelsThatBuy = 0;
        std::vector<int> finishedAt;
        for (const EconomyWalk::Step& step : steps) {
            // A loop, because one step may finish several rooms: if roomsDone goes from 1 to 3,
            // both get this level.
            while (std::ssize(finishedAt) < step.roomsDone) {
                finishedAt.push_back(step.level);
            }
            if (step.level == 0) {
                EXPECT_GE(step.cellsBought, 1) << "a new player cannot buy the first cell";
                continue;
            }
            EXPECT_LE(step.cellsBought, 3) << "level " << step.level;
            // Judged by the step before, so the level that finishes the last room still counts as
            // one with something to buy.
            const bool roomsLeft = steps[step.level - 1].roomsDone < std::ssize(walk.Rooms());
            levelsWithRoomsLeft += roomsLeft;
            levelsThatBuy += roomsLeft && step.cellsBought >= 1;
        }
        // Three quarters in whole numbers: with 60 such levels, 45 must buy, as 45 * 4 = 60 * 3.
        EXPECT_GE(levelsThatBuy * 4, levelsWithRoomsLeft * 3) << "most levels should buy a cell";
        for (size_t room = 0; room < walk.Rooms().size(); ++room) {
            const int expected = int(room + 1) * kLevelsPerRoom;
            if (expected > kLevels && room >= finishedAt.size()) {
                // A room after the sixtieth level's waits for the levels to come.
                break;
            }
            ASSERT_LT(room, finishedAt.size()) << "room " << walk.Rooms()[room].id << " is not finished by level 60";
            EXPECT_NEAR(finishedAt[room], expected, kLeeway) << "room " << walk.Rooms()[room].id;
        }
    });
}

TEST_F(Economy, ARoomFarAlongCostsInTheGameWhatTheWalkPricedIt) {
    const EconomyWalk walk;
    ASSERT_GE(walk.Rooms().size(), 2u);
    const EconomyWalk::Room& last = walk.Rooms().back();
    for (size_t room = 0; room + 1 < walk.Rooms().size(); ++room) {
        const int64_t id = walk.Rooms()[room].id;
        // The rooms before the last are written into the save as finished, without playing them.
        const auto held = Saved().expansions[id] = New<UserExpansionMessage>();
        held->id = id;
        for (const auto& [cell, message] : App::Context()->GetExpansion(id)->cells) {
            UserCells().SetCellOption(cell, 1, false);
        }
        held->completedAllCells = true;
    }
    ASSERT_TRUE(UserRooms().Expand(last.id, true));
    driver.Run(Concat("visit ", last.id));

    const int64_t first = CellMessage::IdInExpansion(last.id, 1);
    const auto priced = std::ranges::find(last.cells, first, &CellMessage::id);
    ASSERT_NE(priced, last.cells.end());
    const Ref<CellBehaviour> cell = HomeController::Instance()->RoomCells().GetCellForId(first);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetCellCost(), (*priced)->cost);
    // Five coins over the price show that exactly the cost is taken: one coin more would leave 4.
    UserWallet().SetCoins((*priced)->cost + 5);
    driver.Run(Concat("decorate ", first, " 2"));
    EXPECT_EQ(UserWallet().Coins(), 5);
    EXPECT_EQ(cell->ActiveOption(), 2);
}

} // namespace
} // namespace velmora::test
