/*
 * Joins the player to a running endless-lives race through the leaderboard manager, enters a
 * level, spends one boost and reads the score off the level's own state. The join comes before the
 * level, since what the boost clears is to be scored for a race that the player is in. The driver
 * waits after the join and after the strike, as either may finish later than the call that starts
 * it.
 */
#include "driver/PuzzleDriver.h"
#include "engine/scene/ComponentSearch.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostPuzzleCounter.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/RunningLevel.h"

namespace velmora::test {
namespace {

constexpr int kPaintPot = 1790;

/// A player in the endless-lives race, in a level.
class EndlessLivesRaceLevel : public RaceDayFixture {
protected:
    void JoinTheRace() {
        const Ptr<LeaderboardEventMessage> race = InfiniteEnergyBoostManager::Instance().ActiveRaces().front();
        ASSERT_TRUE(InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*race, 0));
        // A join within a few seconds of the last is refused.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
        // Empty until the callback answers, so a refusal ends the wait as well and fails at the
        // assertion below it.
        std::optional<bool> joined;
        LeaderboardManager::Instance().JoinLeaderboard(race,
                                                       [&](bool success, Ptr<ScoreLeaderboard>) { joined = success; });
        driver.WaitUntil([&] { return joined.has_value(); }, "the join");
        ASSERT_TRUE(*joined);
    }
};

TEST_F(EndlessLivesRaceLevel, ThePaintPotBoostScoresWhatItClearsForTheRaceThePlayerIsIn) {
    JoinTheRace();
    PuzzleDriver puzzle(driver);
    puzzle.EnterLevel(61, 1);
    // A failed assertion inside JoinTheRace returns from that helper alone, so the test makes sure
    // of the race itself.
    ASSERT_TRUE(InfiniteEnergyBoostManager::Instance().FindActiveUserEvent());
    PuzzleManager::Instance().AddItem(FindPuzzleItem(kPaintPot), 1);
    const Ptr<Boost> paintPot = BoostController::Instance().GetBoostForItemId(kPaintPot, true);
    ASSERT_TRUE(paintPot);
    ASSERT_TRUE(paintPot->AttemptToUse(LevelBoard().SlotAt(3, 3), nullptr));
    driver.WaitUntil([] { return LevelState().infiniteEnergyBoostScore > 0; }, "the strike", 5);
    // Kept before the board settles, so a second scoring of the same strike would show as a higher
    // total at the end.
    const int scored = LevelState().infiniteEnergyBoostScore;
    EXPECT_GT(scored, 1) << "the pot clears every piece of one colour, and each scores";
    EXPECT_FALSE(FindObjectsOfType<InfiniteEnergyBoostPuzzleCounter>().empty()) << "the points show where they came";
    puzzle.Settle();
    EXPECT_EQ(LevelState().infiniteEnergyBoostScore, scored) << "the strike scores once";
}

} // namespace
} // namespace velmora::test
