/*
 * Starts the game afresh, enters the level and plays suggested moves while the view check finds no
 * fault, then answers from the game flow whether it was won.
 */
#include "support/BotGame.h"

#include "driver/PuzzleDriver.h"
#include "engine/core/Strings.h"
#include "puzzle/control/GameFlow.h"
#include "services/Hooks.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {

bool PlayBotGame(const Ptr<PuzzleMessage>& level, int seed) {
    LaunchOptions options = DefaultOptions();
    // Seed 7, for example, plays in a folder `bot-game-7` below the default one.
    options.dataFolder /= Concat("bot-game-", seed);
    Restart(options);
    Driver driver;
    PuzzleDriver puzzle(driver);
    puzzle.Enter(level, seed);
    const auto timeouts = New<int>(0);
    // Until it is put back after the loop, the previous hook receives no events, as this one
    // doesn't pass them on.
    const auto track = std::exchange(Hooks().addClientEvent, [timeouts](const std::string& category, const auto&) {
        *timeouts += category == "animationTimeout";
    });
    std::string fault = PuzzleDriver::FindViewFault();
    while (fault.empty() && puzzle.PlaySuggestedMove() && !PuzzleDriver::IsOver()) {
        fault = PuzzleDriver::FindViewFault();
    }
    Hooks().addClientEvent = track;
    EXPECT_EQ(fault, "") << PuzzleDriver::Describe();
    EXPECT_TRUE(PuzzleDriver::IsOver()) << PuzzleDriver::Describe();
    EXPECT_EQ(*timeouts, 0);
    return GameFlow::OfLevel().IsWon();
}

} // namespace velmora::test
