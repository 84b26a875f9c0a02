#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "puzzle/control/LevelMoves.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "support/GameFixture.h"
#include "support/TodaysQuest.h"

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;

/// The real game, with quests of today put in place by hand. It plays without a backend, so the server's last word on
/// the time is given as the device's.
class QuestScenarioTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
    }

    static Ptr<Quest> Give(const std::string& type, int target, int secondaryTarget = 0) {
        return GiveTodaysQuest(type, target, 0, secondaryTarget);
    }

    static Ptr<Quest> Find(const std::string& id) { return PlayerQuests::GetQuestById(id, false); }

    PuzzleDriver puzzle{driver};
};

TEST_F(QuestScenarioTest, AWinOnTheFirstTryWithMovesToSpareCountsForEachKindOfWin) {
    const Ptr<Quest> wins = Give("WinCount", 2);
    const Ptr<Quest> firstTries = Give("FirstAttemptWinCount", 1);
    const Ptr<Quest> spareMoves = Give("MovesRemainingWinCount", 1, 5);
    const Ptr<Quest> hardWins = Give("HardWinCount", 1);

    puzzle.EnterLevel(1);
    LevelMoves::OfLevel().AddMovesToGame(30);
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");

    EXPECT_EQ(wins->Progress, 1);
    EXPECT_EQ(firstTries->Progress, 1);
    EXPECT_EQ(spareMoves->Progress, 1);
    EXPECT_GE(spareMoves->MaxSecondaryProgress, 5);
    EXPECT_EQ(hardWins->Progress, 0) << "the first level is not a hard one";
}

TEST_F(QuestScenarioTest, AClaimPaysOnceAcrossAKill) {
    const Ptr<Quest> quest = Give("CollectColor1", 10);
    quest->Progress = 10;
    const std::string id = quest->Id;
    const int coins = UserWallet().Coins();
    GameState::Instance().SaveSync();

    // Killed before the claim: the quest waits to be claimed, and nothing was paid.
    StepFrames();
    Kill();
    Launch();
    ASSERT_TRUE(Find(id));
    EXPECT_FALSE(Find(id)->Claimed);
    EXPECT_EQ(UserWallet().Coins(), coins);

    // Killed in the frame of the claim, before any timed save.
    ASSERT_TRUE(Visible(*Find(id)));
    Claim(Find(id));
    ASSERT_EQ(UserWallet().Coins(), coins + RewardQuantity(*quest));
    Kill();
    Launch();
    ASSERT_TRUE(Find(id));
    EXPECT_TRUE(Find(id)->Claimed);
    EXPECT_EQ(UserWallet().Coins(), coins + 300);

    Claim(Find(id));
    EXPECT_EQ(UserWallet().Coins(), coins + 300);
}

} // namespace
} // namespace velmora::test
