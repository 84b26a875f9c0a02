#include "puzzle/control/LevelHooks.h"
#include "core/collections/Contributions.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class LevelHooksTest : public PlayerFixture {};

TEST_F(LevelHooksTest, TheEventsHearOfALevelInTheirOwnFixedOrder) {
    std::vector<std::string> names;
    for (const auto& item : Contributions<LevelHooks>::All()) {
        names.push_back(item.name);
    }
    const std::vector<std::string> expected{"energy",
                                            "streak chest",
                                            "season pass",
                                            "sweepstakes",
                                            "chest",
                                            "boost streak",
                                            "team chest",
                                            "leaderboards",
                                            "piggy bank",
                                            "vip",
                                            "pvp",
                                            "tournament",
                                            "paid boosts",
                                            "super rainbow",
                                            "survival streak",
                                            "total wins",
                                            "infinite energy boost",
                                            "three round streak"};
    EXPECT_EQ(names, expected);
}

TEST_F(LevelHooksTest, ALevelCostsALifeThatAWinOrAnEarlyExitGivesBackAndATeamContestCostsNone) {
    const auto puzzle = New<PuzzleMessage>();
    puzzle->level = 3;
    const AppBoardLevelState board;
    const LevelResult result{puzzle, board};
    struct Case {
        LevelOutcome outcome;
        int energyAfter;
    };
    for (const Case c : {Case{LevelOutcome::Win, 5}, Case{LevelOutcome::EarlyExit, 5}, Case{LevelOutcome::Quit, 4},
                         Case{LevelOutcome::Loss, 4}}) {
        Player().RefillEnergy();
        LevelHooks::Started(result);
        EXPECT_EQ(Player().Energy(), 4);
        LevelHooks::Ended(result, c.outcome);
        EXPECT_EQ(Player().Energy(), c.energyAfter) << EnumName(c.outcome);
    }

    Player().RefillEnergy();
    puzzle->teamContestID = 7;
    LevelHooks::Started(result);
    LevelHooks::Ended(result, LevelOutcome::Loss);
    EXPECT_EQ(Player().Energy(), 5);
}

} // namespace
} // namespace velmora::test
