#include "config/player/PlayerLevel.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ScriptedPlayerTest = GameFixture;

// The README brings a player to a later level with the driver's `player` line, the game closed first. A script that
// ended on that line left the data folder's player where it was, since nothing had saved before the driver stopped.
TEST_F(ScriptedPlayerTest, APlayerLineThatEndsTheScriptIsKeptInTheDataFolder) {
    driver.Run("player 45");
    Kill();
    Launch();
    EXPECT_EQ(PlayerLevel(), 45);
}

} // namespace
} // namespace velmora::test
