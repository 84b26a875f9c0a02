/*
 * Plays real levels through the game's interface and checks how boosts are made, aimed, paid for
 * and given back. The fixture joins a driver that taps named widgets with a puzzle driver for the
 * cells of the board, and adds short cuts to the controller, the owned items and the level state.
 * Most tests enter a level first, then compare three records: the owned quantity, the lists of
 * used and paid items, and the board. Some kill and restart the game to see what was saved.
 */
#include "config/experiments/Experiments.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/boosts/BoardAnimationBoostStrike.h"
#include "puzzle/animations/boosts/BoardAnimationPreGameBoostEnter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/RandomBoosts.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/views/ViewManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using testing::Contains;
using testing::Not;

// The widget names tapped in the tests contain these ids as well, such as "Boost1750" for the
// hammer, so a changed id has to be changed in those strings too.
constexpr int kHammer = 1750;
constexpr int kBomb = 1720;
constexpr int kRocket = 1710;
constexpr int kFiveMoves = 1080;

class Boosts : public GameFixture {
protected:
    static BoostController& Controller() { return BoostController::Instance(); }
    static Ptr<Boost> BoostOf(int itemId) { return Controller().GetBoostForItemId(itemId, true); }
    static int Owned(int itemId) { return PuzzleManager::Instance().GetItemQuantity(FindPuzzleItem(itemId)); }
    static void Give(int itemId, int quantity) { PuzzleManager::Instance().AddItem(FindPuzzleItem(itemId), quantity); }
    static BoardLevelState& Level() { return LevelState(); }

    void EnterLevel(int number) { puzzle.EnterLevel(number, 1); }
    /// From home into the next level under the gem drip, with gems enough to buy moves, its board settled.
    void StartUnderGemDrip() {
        // The variant is pinned before enrolling, and both come before the level is started, so
        // the level begins with the experiment in force.
        Experiment::Pin(792, Experiment792_ArcticGemDrip::kTestVariant);
        Experiment792_ArcticGemDrip::Instance().Enroll();
        UserWallet().DebugSetGems(1000);
        driver.Tap("PlayLevel");
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
    }
    /// Plays the level to its end on its last move, up to the offer of more moves.
    void LoseToTheOffer() {
        // Adds the difference that leaves exactly one move: with 20 left it adds -19. The bot then
        // uses the last move, and the level ends in the offer if it is not won by it.
        LevelMoves::OfLevel().AddMovesToGame(1 - LevelMoves::OfLevel().MovesLeft());
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog/Buy");
    }
    void BuyTheOfferedMoves() {
        // The dialog has to be gone before the board is given time to settle, since the bought
        // moves and boosts arrive on the board after it.
        driver.Tap("LevelLoseUpsellDialog/Buy");
        driver.WaitGone("LevelLoseUpsellDialog");
        puzzle.Settle();
    }
    /// Into the level that was being played.
    void KillAndReopen() {
        // Ends the running game and starts it again on what it had saved, then gives it time to
        // get back into the level.
        Kill();
        Start(DefaultOptions());
        driver.Advance(8);
    }

    PuzzleDriver puzzle{driver};
};

// Asks for each item twice. A boost that was made must come back as the same object. For an item
// without a boost, the second request shows whether the first answer was remembered.
TEST_F(Boosts, AnItemMakesTheBoostOfItsKindAndOnlyANonBoostIsRememberedAsNone) {
    EnterLevel(6);
    struct Case {
        BonusType type;
        bool makesBoost;
        /// Still none once the item has become a hammer, because the none was cached.
        bool noneCached;
    };
    const Case cases[] = {
        {BonusType::Gems, false, true},
        {BonusType::ChargeRainbow, false, false},
        {BonusType::RandomRocket, true, false},
        {BonusType::TileRemover, true, false},
    };
    // A new id for each case, 9101 to 9104, keeps an answer remembered for one item from being
    // given to the next.
    int id = 9100;
    for (const Case& c : cases) {
        const auto item = New<PuzzleItemMessage>();
        item->id = ++id;
        item->bonusType = c.type;
        const Ptr<Boost> boost = Controller().GetBoostForItem(item, true);
        EXPECT_EQ(static_cast<bool>(boost), c.makesBoost) << EnumName(c.type);
        if (boost) {
            EXPECT_EQ(Controller().GetBoostForItem(item, true), boost) << EnumName(c.type);
            continue;
        }
        // The item now has the hammer's type. If none was remembered, as for Gems, the answer is
        // still none; if it was not, as for ChargeRainbow, a boost is made now.
        item->bonusType = BonusType::TileRemover;
        EXPECT_EQ(!Controller().GetBoostForItem(item, true), c.noneCached) << EnumName(c.type);
    }
}

TEST_F(Boosts, FreeUnitsGoFirstAndOnlyOwnedOnesAreRecordedAsPaid) {
    EnterLevel(6);
    const Ptr<Boost> hammer = BoostOf(kHammer);
    // AddBoost gives 2 free units and Give adds 3 owned ones, so 5 are available. The first two
    // uses take the free units and leave 3 owned; only the third lowers that to 2 and enters the
    // item among the paid ones.
    Controller().AddBoost(hammer, 2, true);
    Give(kHammer, 3);
    EXPECT_EQ(Controller().QuantityOfBoost(hammer), 5);

    Controller().RemoveSingleBoost(hammer);
    Controller().RemoveSingleBoost(hammer);
    EXPECT_FALSE(Controller().HasFreeItem(BonusType::TileRemover));
    EXPECT_EQ(Owned(kHammer), 3);
    EXPECT_THAT(Level().allItemsUsed, Contains(kHammer));
    EXPECT_THAT(Level().allPaidItemsUsed, Not(Contains(kHammer)));

    Controller().RemoveSingleBoost(hammer);
    EXPECT_EQ(Owned(kHammer), 2);
    EXPECT_THAT(Level().allPaidItemsUsed, Contains(kHammer));
}

TEST_F(Boosts, LeavingBeforeTheFirstMoveGivesBackThePaidUnitsOnly) {
    EnterLevel(6);
    const Ptr<Boost> hammer = BoostOf(kHammer);
    // One free and two owned units: two uses take the free one and one owned, leaving 1. Leaving
    // early must bring that to 2; 3 would mean that the free unit was turned into an owned one.
    Controller().AddBoost(hammer, 1, true);
    Give(kHammer, 2);
    Controller().RemoveSingleBoost(hammer);
    Controller().RemoveSingleBoost(hammer);
    ASSERT_EQ(Owned(kHammer), 1);

    GameFlow::OfLevel().ShowEarlyExit(false);
    driver.Step(5);
    ASSERT_EQ(GameFlow::OfLevel().FlowState(), GameFlowState::Lost);
    EXPECT_EQ(Owned(kHammer), 2);
}

TEST_F(Boosts, ABoostsTrailCutShortInFlightGoesWithItsStrike) {
    EnterLevel(6);
    Ref<Slot> target;
    // Takes the first visible slot; where on the board the strike lands makes no difference here.
    for (const Ref<Slot>& slot : LevelBoard().VisibleSlots()) {
        target = target ? target : slot;
    }
    ASSERT_TRUE(target);
    for (const BonusType type :
         {BonusType::RowBlaster, BonusType::ColumnBlaster, BonusType::CrossBlaster, BonusType::TypeDestroyer}) {
        LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationBoostStrike::Create(type, target));
    }
    // Finds the trails by the start of their name among the children of the main view, because
    // they are not part of the board.
    const auto trails = [] {
        std::vector<std::string> flying;
        for (const Ptr<GameObject>& child : ViewManager::Main()->GetGameObject()->ChildObjects()) {
            if (child->Name().starts_with("BoostTrail")) {
                flying.push_back(child->Name());
            }
        }
        return flying;
    };
    // Past the cell's highlight, the trails are on their way from the bar to the board (in some rulesets the row and
    // column boosts are tools on the board instead).
    driver.Advance(0.3);
    // Of the four strikes, the row and column ones need not have a trail, so at least the other
    // two must be in the air. Without this check the empty list at the end would prove nothing.
    ASSERT_GE(trails().size(), 2u);

    // The trails fly over the board's views, on the canvas that outlives the level; a level left meanwhile (its
    // pause holding them in the air) ends its animations as it goes.
    for (const auto& animation : LevelAnimations::OfLevel().GetAnimationsOfType<IBoardAnimation>()) {
        animation->Destroy();
    }
    driver.Step(2);
    EXPECT_THAT(trails(), testing::IsEmpty());
}

TEST_F(Boosts, ARandomBombFollowsTheSeedAvoidsMarkedCellsAndWaitsWhenNoneIsFree) {
    EnterLevel(6);
    // The cast to a reference throws if the bomb is not a random boost, which ends the test at
    // once.
    auto& bomb = dynamic_cast<RandomBoost&>(*BoostOf(kBomb));
    ASSERT_TRUE(bomb.InitializeTargets());
    const Ref<Slot> first = bomb.TargetSlots()->front();
    EXPECT_TRUE(first->NoRandomBoost()) << "the chosen cell is reserved";
    // The reservation has to be lifted first, or the cell would be avoided. The same cell then
    // comes up again, so the choice follows the seed and not the number of earlier draws.
    first->SetNoRandomBoost(false);
    ASSERT_TRUE(bomb.InitializeTargets());
    EXPECT_EQ(bomb.TargetSlots()->front(), first);

    for (const Ref<Slot>& slot : LevelBoard().VisibleSlots()) {
        slot->SetNoRandomBoost(true);
    }
    EXPECT_FALSE(bomb.InitializeTargets());
    // Finding no free cell gives a list that exists but is empty, which is different from having
    // no list.
    ASSERT_TRUE(bomb.TargetSlots());
    EXPECT_TRUE(bomb.TargetSlots()->empty());

    Give(kBomb, 1);
    // With each visible cell still marked, the staged bomb cannot be placed. It stays pending and
    // is not spent, and when the boosts are cleared at the end the player still owns it.
    Controller().StagePregameBoosts({BoostOf(kBomb)});
    EXPECT_FALSE(Controller().ApplyPendingBoosts());
    EXPECT_EQ(Controller().PendingPregameBoosts().size(), 1u);
    Controller().ClearAllBoosts();
    EXPECT_TRUE(Controller().PendingPregameBoosts().empty()) << "a boost that found no cell ends with its level";
    EXPECT_EQ(Owned(kBomb), 1);
}

TEST_F(Boosts, TheHammerWaitsForATapOnTheBoardAndIsSpentOnce) {
    EnterLevel(6);
    Give(kHammer, 2);
    const int moves = LevelMoves::OfLevel().MovesLeft();

    // The first tap picks the hammer, the second puts it back, and the third picks it again for
    // the strike.
    driver.Tap("Boost1750");
    ASSERT_EQ(Controller().PendingBoost(), BoostOf(kHammer));
    driver.Tap("Boost1750");
    EXPECT_FALSE(Controller().PendingBoost());

    driver.Tap("Boost1750");
    // TapAt takes a point on the screen, here outside the board, while puzzle.Tap below takes a
    // cell.
    driver.TapAt({2, 2});
    EXPECT_EQ(Controller().PendingBoost(), BoostOf(kHammer)) << "a touch off the board keeps the boost waiting";
    // The rows are read just before the strike so that the change can be put down to it. The
    // strike costs one of the two hammers and no move.
    const std::vector<std::string> before = PuzzleDriver::Rows();
    puzzle.Tap({4, 3});
    EXPECT_FALSE(Controller().PendingBoost());
    EXPECT_EQ(Owned(kHammer), 1);
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), moves);
    EXPECT_NE(PuzzleDriver::Rows(), before);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

TEST_F(Boosts, ABoughtPackIsPaidOnceAndSurvivesAKillAtOnce) {
    EnterLevel(6);
    // 200 gems pay for the single pack but not for the larger one, so the first attempt must
    // change neither the gems nor the hammers.
    UserWallet().DebugSetGems(200);
    driver.Tap("Boost1750");
    driver.Tap("Pack1");
    driver.Advance(0.5);
    EXPECT_EQ(UserWallet().Gems(), 200) << "the pack of 3 costs more, and the shop offline cannot sell gems";
    EXPECT_EQ(Owned(kHammer), 0);
    driver.WaitFor("MessageDialog");
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    driver.Advance(1);

    driver.Tap("Pack0");
    // The price is taken from the item, so the test follows a changed price as long as one unit
    // costs no more than 200 gems.
    EXPECT_EQ(UserWallet().Gems(), 200 - FavorCost(*FindPuzzleItem(kHammer)));
    EXPECT_EQ(Owned(kHammer), 1);
    // No time is advanced between the tap and the kill, so the payment and the hammer must both
    // have been saved with the purchase itself.
    KillAndReopen();
    EXPECT_EQ(UserWallet().Gems(), 200 - FavorCost(*FindPuzzleItem(kHammer)));
    EXPECT_EQ(Owned(kHammer), 1);
    EXPECT_GE(UserWallet().Gems(), 0);
}

TEST_F(Boosts, AKilledStrikeIsEitherAllSavedOrNotAtAll) {
    EnterLevel(6);
    Give(kHammer, 1);
    driver.Tap("Boost1750");
    puzzle.Tap({4, 3});
    // The board is described straight after the strike. After the restart it must look the same
    // and the hammer must be gone; a spent hammer with the old board, or the new board with the
    // hammer back, would be half a save.
    const std::string board = PuzzleDriver::Describe();
    KillAndReopen();
    EXPECT_EQ(Owned(kHammer), 0);
    EXPECT_EQ(PuzzleDriver::Describe(), board);
}

TEST_F(Boosts, ChosenPreGameBoostsArriveOnTheBoardAndAreSpent) {
    // Owned moves are otherwise spotlighted first.
    UserTutorials().Complete(Tutorials::BonusTypeExtraMoves);
    Give(kBomb, 1);
    Give(kRocket, 1);
    Give(kFiveMoves, 1);
    // The first plain level that offers both.
    DebugLevels::SetLevel(34);
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Boost1720");
    driver.Tap("LevelStartDialogLandscape/Boost1710");
    driver.Tap("LevelStartDialogLandscape/Boost1080");
    driver.Tap("LevelStartDialogLandscape/Play");
    // The animation shows that the boosts are on their way in; the counts are right only after the
    // board has settled.
    driver.WaitFor("BoardAnimationPreGameBoostEnter");
    puzzle.Settle();
    // The bought moves are added to the level's own amount and leave no mark on the board, while
    // the other two boosts are looked for among the cells.
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), LevelPuzzle()->resourceAmount + 5);
    EXPECT_EQ(Owned(kFiveMoves), 0);

    std::string cells;
    for (const std::string& row : PuzzleDriver::Rows()) {
        cells += row;
    }
    // Exactly one of each mark is expected, so a boost that was placed twice fails as well as one
    // that never arrived.
    EXPECT_EQ(std::ranges::count(cells, '*'), 1);
    EXPECT_EQ(std::ranges::count(cells, '^'), 1);
    EXPECT_EQ(Owned(kBomb), 0);
    EXPECT_EQ(Owned(kRocket), 0);
    EXPECT_TRUE(Controller().PendingPregameBoosts().empty());
}

TEST_F(Boosts, PaidMovesUnderGemDripBringTheirBonusBoostOnceAndMovesGoThroughTheController) {
    StartUnderGemDrip();
    ASSERT_TRUE(Experiment792_ArcticGemDrip::Enabled());
    // The first round sets up the second: the first purchase brings only the 5 moves, and the
    // boost comes with the next one.
    LoseToTheOffer();
    BuyTheOfferedMoves();
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), 5);
    EXPECT_EQ(std::ranges::count(Level().allItemsUsed, kRocket), 0) << "the first purchase brings no boost";

    LoseToTheOffer();
    BuyTheOfferedMoves();
    // The rocket is recorded as used once and none is owned afterwards, so it was not kept as a
    // spare. The extra moves of the second purchase must also stand once in the paid list.
    EXPECT_EQ(std::ranges::count(Level().allItemsUsed, kRocket), 1);
    EXPECT_EQ(Owned(kRocket), 0) << "granted and spent by the entry";
    EXPECT_EQ(std::ranges::count(Level().allPaidItemsUsed, ItemIds::ExtraMovesPaidEndGame2ItemId), 1);
}

TEST_F(Boosts, TheLoseDialogListsTheBoostsThatComeWithTheMovesOnOfferBesideTheirPrice) {
    // The whole course is repeated for each device shape, so each one starts again from home and
    // buys the first moves itself.
    OnEachShape([&](DeviceShape) {
        StartUnderGemDrip();
        constexpr std::string_view kNote = "Boosts come with these moves";
        LoseToTheOffer();
        EXPECT_THAT(Driver::Texts("LevelLoseUpsellDialog"), testing::Not(testing::HasSubstr(kNote)))
            << "the first moves bring no boost";
        BuyTheOfferedMoves();

        LoseToTheOffer();
        // The note is looked for inside the offer, where the price is. Rewards are numbered from
        // 1, so Reward1 without Reward2 means exactly one boost in the list.
        EXPECT_THAT(Driver::Texts("LevelLoseUpsellDialog/Offer"), testing::HasSubstr(kNote));
        EXPECT_TRUE(Driver::Find("LevelLoseUpsellDialog/Boosts/List/Reward1"));
        EXPECT_FALSE(Driver::Find("LevelLoseUpsellDialog/Boosts/List/Reward2")) << "the second moves bring one boost";
    });
}

} // namespace
} // namespace velmora::test
