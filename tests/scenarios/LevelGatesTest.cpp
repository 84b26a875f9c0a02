#include "config/player/PlayerLevel.h"
#include "driver/PuzzleDriver.h"
#include "puzzle/control/GameController.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using LevelGates = GameFixture;

/// The `level` command from home, at levels where the home brings its own popups and tutorials in first: the first
/// gift of boosts with its hint over the start dialog, the boost streak's introduction followed by the chain of
/// rewards' tutorial that holds the home's taps, the super rainbow's first showing, which holds them too, and, for a
/// player whose rooms are all done, the same past them.
TEST_F(LevelGates, ALevelIsEnteredFromHomePastWhatTheHomeShowsFirst) {
    struct Gate {
        int level;
        bool roomsFinished;
    };
    for (const Gate gate : {Gate{30, true}, Gate{70, true}, Gate{82, false}, Gate{120, false}}) {
        SCOPED_TRACE(Concat("level ", gate.level, gate.roomsFinished ? ", the rooms finished" : ""));
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= Concat("gate", gate.level);
        Launch(options);
        driver.Run(Concat("player ", gate.level - 1));
        if (gate.roomsFinished) {
            for (const char* room : {"finish 462", "finish 463", "finish 464"}) {
                driver.Run(room);
            }
        }
        driver.Run(Concat("level ", gate.level));
        EXPECT_EQ(PlayerLevel(), gate.level);
        EXPECT_TRUE(GameController::Instance().BoardIsIdle());
        EXPECT_FALSE(PuzzleDriver::IsOver());
    }
}

} // namespace
} // namespace velmora::test
