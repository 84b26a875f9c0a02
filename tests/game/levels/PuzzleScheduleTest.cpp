/*
 * Replaces schedule 507 and its sets with small ones and checks which set and index GetPuzzle
 * writes to the save for a given level. The last steps move on from the position saved by the step
 * before.
 */
#include "app/content/AppContext.h"
#include "game/levels/PuzzleManager.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using PuzzleSchedule = GameFixture;

TEST_F(PuzzleSchedule, TheFirstSetIsPlayedOnceAndTheOthersGoRound) {
    const int puzzle = App::Context()->puzzleBytes.begin()->first;
    App::Context()->puzzleSchedules[507] = {1, 2, 3};
    App::Context()->puzzleSets = {
        {1, std::vector(10, puzzle)}, {2, std::vector(5, puzzle)}, {3, std::vector(4, puzzle)}};
    // Set 1 covers levels 1 to 10, set 2 levels 11 to 15 and set 3 levels 16 to 19. Then set 2
    // returns for 20 to 24, so level 25 is the start of set 3.
    for (const auto& [level, set, index] : {std::tuple(25, 3, 0), {11, 2, 0}, {7, 1, 6}, {19, 3, 3}}) {
        SetSavedLevel(level);
        ASSERT_TRUE(PuzzleManager::Instance().GetPuzzle()) << level;
        EXPECT_EQ(std::pair(Saved().puzzleSetId, Saved().indexInPuzzleSet), std::pair(set, index)) << level;
    }
    // Level 19 was the last of set 3, so index 4 runs past its end and play goes back to set 2,
    // not set 1.
    ++Saved().level;
    ++Saved().indexInPuzzleSet;
    ASSERT_TRUE(PuzzleManager::Instance().GetPuzzle());
    EXPECT_EQ(Saved().puzzleSetId, 2);

    App::Context()->puzzleSets[2].clear();
    App::Context()->puzzleSets[3].clear();
    ++Saved().level;
    EXPECT_FALSE(PuzzleManager::Instance().GetPuzzle());
}

} // namespace
} // namespace velmora::test
