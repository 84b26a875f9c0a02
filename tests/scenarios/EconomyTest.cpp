#include "driver/EconomyWalk.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int kLevels = 60;
/// A room is finished about every ten levels, the sixth around the sixtieth.
constexpr int kLevelsPerRoom = 10;
constexpr int kLeeway = 6;

using Economy = GameFixture;

TEST_F(Economy, WinningEveryLevelCarriesAPlayerThroughARoomAboutEveryTenLevels) {
    OnEachShape([&](DeviceShape) {
        EconomyWalk walk;
        ASSERT_GE(walk.Rooms().size(), 2u);
        const std::vector<EconomyWalk::Step> steps = walk.Walk(kLevels);
        ASSERT_EQ(steps.size(), size_t(kLevels + 1));

        int levelsWithRoomsLeft = 0;
        int levelsThatBuy = 0;
        std::vector<int> finishedAt;
        for (const EconomyWalk::Step& step : steps) {
            while (std::ssize(finishedAt) < step.roomsDone) {
                finishedAt.push_back(step.level);
            }
            if (step.level == 0) {
                EXPECT_GE(step.cellsBought, 1) << "a new player cannot buy the first cell";
                continue;
            }
            EXPECT_LE(step.cellsBought, 3) << "level " << step.level;
            const bool roomsLeft = steps[step.level - 1].roomsDone < std::ssize(walk.Rooms());
            levelsWithRoomsLeft += roomsLeft;
            levelsThatBuy += roomsLeft && step.cellsBought >= 1;
        }
        EXPECT_GE(levelsThatBuy * 4, levelsWithRoomsLeft * 3) << "most levels should buy a cell";
        for (size_t room = 0; room < walk.Rooms().size(); ++room) {
            const int expected = int(room + 1) * kLevelsPerRoom;
            ASSERT_LT(room, finishedAt.size()) << "room " << walk.Rooms()[room].id << " is not finished by level 60";
            EXPECT_NEAR(finishedAt[room], expected, kLeeway) << "room " << walk.Rooms()[room].id;
        }
    });
}

} // namespace
} // namespace velmora::test
