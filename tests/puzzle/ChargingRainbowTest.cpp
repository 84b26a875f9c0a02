/*
 * Checks the meter that collects charge and, once armed, removes every piece of one touched
 * colour. The tests fill it directly, by flying motes or by paying gems, and read the result from
 * the level state. Time moves only when the driver advances it, so the order of the advances and
 * checks decides which phase of an animation is seen.
 */
#include <gtest/gtest.h>

#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "puzzle/animations/charging/BoardAnimationChargingRainbowTexts.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Tile.h"
#include "puzzle/boosts/ChargingRainbowView.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {
namespace {

GameController& Game() {
    return GameController::Instance();
}

class ChargingRainbowTest : public testing::Test {
protected:
    void SetUp() override {
        // The threshold is set to 0 on purpose: the meter then works with 8, and the charges in
        // the tests below are counted against that.
        puzzle.EnterText(R"(<Level id="950" ruleset="CollapseAlpha" moves="30" colors="1 2 3 4" inGameItemIds="1050">
                              <Goal color="1" amount="60"/>
                              <settings rainbowChargeThreshold="0"/>
                              <Grid>
                                . . . . . .
                                . . . . . .
                                . . . . . .
                                . . . . . .
                                . . . . . .
                                . . . . . .
                              </Grid>
                            </Level>)",
                         3);
        ASSERT_TRUE(Meter());
    }

    static Ref<ChargingRainbowView> Meter() { return Game().GetPuzzleViewController()->GetChargingRainbowView(); }
    static int Charge() { return Game().State().rainbowChargeCount; }

    // Members are built in the order they are declared, and the puzzle driver takes this one in
    // its constructor, so it has to stay first.
    Driver driver;
    PuzzleDriver puzzle{driver};
};

TEST_F(ChargingRainbowTest, ChargeBeyondTheThresholdStaysAndAFullMeterTakesNoMore) {
    // Six of 8 is 0.75. Three more make 9, which is kept and not cut to 8, and FullyCharge then
    // returns false and adds nothing.
    Meter()->Charge(6);
    EXPECT_FLOAT_EQ(ChargingRainbowView::ChargePercent(), 0.75f) << "a threshold below 1 means 8";
    Meter()->Charge(3);
    EXPECT_EQ(Charge(), 9);
    EXPECT_FALSE(Meter()->FullyCharge());
    EXPECT_EQ(Charge(), 9);
    ASSERT_TRUE(Meter()->BonusText());
    EXPECT_EQ(Meter()->BonusText()->CurrentAmount(), 9) << "charges within one text add up";

    // Taking 4 from 9 leaves 5, so this time FullyCharge has room and sets the charge to exactly
    // 8.
    Meter()->RedeemChargeCount(4);
    EXPECT_TRUE(Meter()->FullyCharge());
    EXPECT_EQ(Charge(), 8);
    driver.Advance(ChargingRainbowView::FillDuration + 0.1);
    EXPECT_FLOAT_EQ(Meter()->FillAmount(), 1);
}

TEST_F(ChargingRainbowTest, MotesCreditTheirChargeOnceWhenTheFirstLands) {
    const Ref<Slot> cell = Game().Board().SlotAt(2, 2);
    Game().GetPuzzleViewController()->FlyToChargeRainbow(cell, 4, 1, 0.5f);
    // At 0.4 seconds the delay of 0.5 has not run out, so no charge may have arrived.
    driver.Advance(0.4);
    EXPECT_EQ(Charge(), 0) << "the flight waits for its delay";
    driver.Advance(4);
    EXPECT_EQ(Charge(), 5);
    // Settling lets the remaining motes land. The charge must stay at 5, which shows that later
    // arrivals add nothing.
    puzzle.Settle();
    EXPECT_EQ(Charge(), 5);
}

TEST_F(ChargingRainbowTest, AnArmedMeterHoldsTheBoardAndFiresAtEveryPieceOfTheTouchedColour) {
    Meter()->FullyCharge();
    Meter()->ButtonTapped();
    ASSERT_TRUE(Meter()->Activated());
    EXPECT_FALSE(Game().Moves().CanCurrentlyMakeMoves());

    const Ref<Slot> target = Game().Board().SlotAt(3, 3);
    const TileColor color = target->GetTile()->GetColor();
    // Cells and tiles are remembered before the touch, since the cells are emptied by it. Keeping
    // the tiles also lets the test read their tileBehaviour after they have left the board.
    std::vector<std::pair<Ref<Slot>, Ptr<Tile>>> sameColor;
    for (const Ref<Slot>& slot : Game().Board().SlotsWithTile()) {
        if (slot->GetTile()->GetColor() == color) {
            sameColor.emplace_back(slot, slot->GetTile());
        }
    }
    const auto gone = [&] {
        return std::ranges::count_if(sameColor, [](const auto& cell) { return cell.first->GetTile() != cell.second; });
    };
    const int moves = Game().Moves().MovesLeft();
    // A drag that ends where it began is a plain touch of that cell.
    puzzle.Drag({3, 3}, {3, 3});
    driver.Advance(0.5);
    EXPECT_EQ(gone(), static_cast<long>(sameColor.size())) << "a piece of the colour was spared";
    // At 1.8 seconds in total the pieces are long off their cells but still carry a behaviour,
    // which is cleared only once the board has settled.
    driver.Advance(1.3);
    EXPECT_TRUE(std::ranges::all_of(sameColor, [](const auto& cell) {
        return static_cast<bool>(cell.second->tileBehaviour);
    })) << "no rocket lands before it has flown its depth";
    EXPECT_FALSE(Meter()->Activated());
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(Game().State().rainbowChargeUseCount, 1);

    puzzle.Settle();
    EXPECT_TRUE(std::ranges::none_of(sameColor,
                                     [](const auto& cell) { return static_cast<bool>(cell.second->tileBehaviour); }));
    EXPECT_EQ(Game().Moves().MovesLeft(), moves) << "firing the rainbow is no move";
}

TEST_F(ChargingRainbowTest, AFullChargeIsSoldOnceForItsGemsAndArmsTheMeter) {
    // Ten gems are too few and 25 are spent to the last, so the fill costs 25. The message dialog
    // has to be closed before the second attempt can reach the buy button.
    UserWallet().DebugSetGems(10);
    Meter()->ButtonTapped();
    driver.Tap("ChargeRainbowDialog/Fill");
    driver.Advance(0.5);
    driver.Tap("ChargeRainbowDialog/Buy");
    driver.Advance(0.5);
    EXPECT_EQ(UserWallet().Gems(), 10) << "too few gems bought something";
    EXPECT_EQ(Charge(), 0);
    EXPECT_TRUE(Game().Flow().IsPaused());
    // Offline, the shop cannot load its products.
    driver.WaitFor("MessageDialog");
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    driver.Advance(1);

    UserWallet().DebugSetGems(25);
    driver.Tap("ChargeRainbowDialog/Buy");
    driver.WaitGone("ChargeRainbowDialog");
    driver.Advance(0.2);
    EXPECT_EQ(UserWallet().Gems(), 0);
    EXPECT_EQ(Charge(), 8);
    EXPECT_TRUE(Meter()->Activated());
    EXPECT_FALSE(Game().Flow().IsPaused());
}

} // namespace
} // namespace velmora
