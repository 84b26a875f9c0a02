#include "app/control/ApplicationController.h"
#include "driver/PuzzleDriver.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class LevelLoop : public GameFixture {
protected:
    void StartLevel() {
        driver.Tap("PlayLevel");
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
    }

    void RunOutOfMoves() {
        GameController::Instance().AddMovesToGame(1 - GameController::Instance().MovesLeft());
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog");
    }

    PuzzleDriver puzzle{driver};
};

TEST_F(LevelLoop, AWinPaysOnceReturnsTheLifeAndLeadsToTheNextLevel) {
    const int coins = Player().Coins();
    StartLevel();
    EXPECT_EQ(Player().Energy(), 4);
    GameController::Instance().AddMovesToGame(20);
    puzzle.PlayBot();
    driver.WaitFor("LevelWinDialogLandscape");
    driver.Advance(2.5);
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.WaitFor("CoinsDooberCollect");
    EXPECT_EQ(Player().Coins(), coins + 550 + 165);
    EXPECT_EQ(Player().Energy(), 5);
    StartLevel();
    EXPECT_EQ(GameController::Instance().Puzzle()->level, 2);
}

TEST_F(LevelLoop, MovesCanBeBoughtOnlyWithEnoughGemsAndGivingUpCostsTheLife) {
    StartLevel();
    Player().DebugSetGems(100);
    RunOutOfMoves();
    driver.Tap("Buy");
    driver.WaitGone("LevelLoseUpsellDialog");
    EXPECT_EQ(Player().Gems(), 10);
    EXPECT_EQ(GameController::Instance().MovesLeft(), 5);

    RunOutOfMoves();
    driver.Tap("Buy");
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    driver.Advance(1);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    EXPECT_EQ(Player().Gems(), 10);
    EXPECT_EQ(Player().Energy(), 4);
    EXPECT_EQ(PuzzleManager::Instance().GetAttempts(1), 1);
}

TEST_F(LevelLoop, EscapePausesAndLeavingBeforeAMoveIsFree) {
    // The first levels teach, and their dialogs keep the back key to themselves.
    Player().DebugSetLevel(4);
    StartLevel();
    driver.Back();
    driver.Tap("LevelPauseDialog/Exit");
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    EXPECT_EQ(Player().Energy(), 5);
}

TEST_F(LevelLoop, AnInterruptedLevelReopensAsItWas) {
    StartLevel();
    puzzle.PlayBot(1);
    const std::string board = PuzzleDriver::Describe();
    Start(DefaultOptions());
    driver.Advance(8);
    ASSERT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Game);
    EXPECT_EQ(PuzzleDriver::Describe(), board);
}

TEST_F(LevelLoop, WithoutLivesPlayOpensTheStore) {
    Player().DebugSetEnergy(0);
    const int gems = Player().Gems();
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    driver.Tap("OutOfEnergyDialog/Refill");
    driver.Tap("EnergyRefilledDialog/Done");
    EXPECT_EQ(Player().Energy(), 5);
    EXPECT_EQ(Player().Gems(), gems - 90);
}

TEST_F(LevelLoop, ChoosingALanguageRelabelsTheHomeAndClosesTheSettings) {
    driver.Tap("Settings");
    driver.Tap("SettingsDialog/Language");
    driver.Tap("Français");
    driver.WaitGone("ChooseLanguageDialog");
    EXPECT_FALSE(Driver::Find("SettingsDialog"));
    EXPECT_NE(Driver::Tree().find("Niveau 1"), std::string::npos);
}

} // namespace
} // namespace velmora::test
