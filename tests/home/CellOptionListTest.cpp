/*
 * Runs the home room and the list from which a player picks a cell's look. Most tests first buy
 * the tidy-up cell with a debug command or open its list, then compare three things: the option
 * highlighted in the list, the object shown in the room and the option stored for the player.
 * Touching an option changes the first two as a preview, while the stored one changes on a
 * purchase or swap. Some tests kill and relaunch the game to see what was really saved.
 */
#include "config/player/PlayerCells.h"
#include "config/player/PlayerWallet.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDView.h"
#include "hud/HUDViewController.h"
#include "messages/content/CellMessage.h"
#include "support/NewPlayerHome.h"
#include "tools/debug/DebugLevels.h"

namespace velmora::test {
namespace {

/// The real game at home in the parlour, with the list of a cell's options to choose from.
class CellOptionList : public NewPlayerHome {
protected:
    // Looks the list up afresh at each call and gives a null reference once it has gone, which the
    // waits for its closing rely on.
    static Ref<CellOptionListView> List() {
        const Ref<GameObject> list = Driver::Find("CellOptionListView");
        return list ? list->GetComponent<CellOptionListView>() : Ref<CellOptionListView>();
    }
    void Open(int64_t id) {
        CellOptionListViewController::Present(New<CellOptionListViewController>(Cell(id), 0), false);
        // The view can be found before its controller is set, and the tests use both, so the wait
        // asks for both.
        driver.WaitUntil([] { return List() && List()->Controller(); }, "the list");
        driver.Advance(0.5);
    }
    // Brings the game to the state after the first purchase. It does nothing when the cell is
    // already completed, so a test body repeated for each shape can call it again.
    void BuyFirstCell() {
        if (Completed(*Cell(kTidyUp)->Cell())) {
            return;
        }
        // The wallet gets exactly the cost, so the purchase can be paid for whatever the player
        // held.
        UserWallet().SetCoins(Cell(kTidyUp)->GetCellCost());
        driver.Run("decorate 462001 1");
        ASSERT_TRUE(Completed(*Cell(kTidyUp)->Cell()));
        // The first level is won, as the HUD's pointer at play asks before the room takes more taps.
        DebugLevels::SetLevel(2);
        SkipHomeIntroductions(driver);
        driver.Advance(HUDView::kHeaderSeconds * 2);
    }
};

TEST_F(CellOptionList, AFinishedCellsOptionChangesForFree) {
    OnEachShape([&](DeviceShape) {
        BuyFirstCell();
        // Set after the purchase, so that a swap that charged for the option would show as a
        // change from 55.
        UserWallet().SetCoins(55);
        driver.Run("decorate 462001 3");
        EXPECT_EQ(UserWallet().Coins(), 55) << "nothing is paid for a swap";
        EXPECT_EQ(UserCells().GetCellOption(kTidyUp), 3);
        // The room's objects are named after their option's number, so the name tells which option
        // is placed.
        EXPECT_EQ(Cell(kTidyUp)->GetActiveObject()->Name(), "3");
        EXPECT_TRUE(Cell(kTidyUp)->GetActiveObject()->ActiveInHierarchy());
    });
}

// A cell may have no CTA, so that is checked before its object is asked whether it is active.
bool AnyCellShowsItsIcon() {
    return std::ranges::any_of(HomeController::Instance()->RoomCells().Cells(), [](const Ref<CellBehaviour>& cell) {
        return cell->CTA() && cell->CTA()->GetGameObject()->ActiveInHierarchy();
    });
}

// One skip may lead on to a further conversation, so skipping goes on until none shows, with a
// second of game time after each.
void ReadTheStoryThrough(Driver& driver) {
    while (HomeConversations::IsShowingConversation()) {
        driver.Run("skip");
        driver.Advance(1);
    }
}

// The first cell's closing story, after the first level: no tutorial holds the HUD or the icons meanwhile.
TEST_F(CellOptionList, WhileAStoryShowsTheCellsHaveNoIconAndTheHUDWaitsForItsEnd) {
    // The purchase leaves the cell's closing story on the screen, and the rest of the test depends
    // on it still running.
    BuyFirstCell();
    ASSERT_TRUE(HomeConversations::IsShowingConversation());
    Home().RoomCells().RefreshCells();
    EXPECT_FALSE(AnyCellShowsItsIcon()) << "a refresh of the room under the story";
    // The HUD's root view shown again, as when the title hands over to the game, and done showing.
    const Ptr<HUDViewController> controller = New<HUDViewController>();
    // Showing the view and reporting the end of the show are called by hand, to put the HUD's
    // start under the running story.
    controller->ShowView();
    driver.Advance(1);
    controller->OnViewShowEnd(HUDView::AtHome()->GetGameObject());
    driver.Step();
    EXPECT_FALSE(HUDView::AtHome()->IsShowingHUD());
    EXPECT_FALSE(HUDView::AtHome()->InBackground()) << "nothing waits to bring the HUD in over what follows the story";
    ReadTheStoryThrough(driver);
    driver.Advance(HUDView::kHeaderSeconds * 2);
    EXPECT_TRUE(HUDView::AtHome()->IsShowingHUD());
    EXPECT_TRUE(AnyCellShowsItsIcon()) << "the story's end gives the room its icons back";
}

TEST_F(CellOptionList, TheRoomsBuildsNarrativeButtonClosesTheListAndPlaysTheCellsClosingStory) {
    BuyFirstCell();
    // The story from the purchase must be over first, or the wait below would be met by it and not
    // by the one the button starts.
    ReadTheStoryThrough(driver);
    Open(kTidyUp);
    List()->OnDebugPlayNarrativePressed();
    driver.WaitUntil(&HomeConversations::IsShowingConversation, "the cell's closing story");
    driver.WaitUntil([] { return !List(); }, "the list to go", 2);
}

TEST_F(CellOptionList, ASwapIsSavedAtOnce) {
    BuyFirstCell();
    driver.Run("decorate 462001 3");
    // The game is killed straight after the swap, with no Advance between, so option 3 can come
    // back only if it was already saved.
    Kill();
    Launch();
    EXPECT_EQ(UserCells().GetCellOption(kTidyUp), 3);
    EXPECT_EQ(Cell(kTidyUp)->GetActiveObject()->Name(), "3");
}

TEST_F(CellOptionList, ShowsTheCellsThreeOptionsAndPreviewsEachOneTouchedInTheRoom) {
    Open(kTidyUp);
    const Ref<CellOptionListView> list = List();
    ASSERT_EQ(list->Options().size(), 3u);
    for (int index = 0; index < 3; ++index) {
        const Ref<CellOptionView> option = list->Options()[static_cast<size_t>(index)];
        // Option ids count from 1 and list positions from 0, so position 1 is option 2, and the
        // thumbnails follow the ids.
        EXPECT_EQ(option->Id, index + 1);
        EXPECT_TRUE(Driver::Find(Concat("storage_00", index + 1))) << "option " << index + 1 << " shows its thumbnail";
    }
    EXPECT_EQ(Driver::Texts("CellOptionListView/Header"), "Tidy up") << "the cell's own name";
    EXPECT_TRUE(list->Options()[0]->Highlighted()) << "an open cell starts on its first option";

    driver.TapAt(Driver::ScreenCentre(*list->Options()[1]->GetGameObject()));
    EXPECT_TRUE(list->Options()[1]->Highlighted());
    EXPECT_FALSE(list->Options()[0]->Highlighted());
    // ActiveOption follows the preview, so it reads 2 here although the cell is not completed.
    EXPECT_EQ(Cell(kTidyUp)->ActiveOption(), 2);
    EXPECT_TRUE(Cell(kTidyUp)->NewItems()[1]->ActiveInHierarchy()) << "the room shows the option touched";
    EXPECT_FALSE(Cell(kTidyUp)->OldItems().front()->ActiveInHierarchy());
    EXPECT_FALSE(Completed(*Cell(kTidyUp)->Cell())) << "touching buys nothing";
}

TEST_F(CellOptionList, BeforeTheFirstCellTheListWaitsForAChoiceAndThenForTheConfirmation) {
    Open(kTidyUp);
    const Ptr<CellOptionListViewController> controller = List()->Controller();
    EXPECT_TRUE(controller->InSelectionTutorial());
    EXPECT_FALSE(Driver::Find("CellOptionListView/Less/Close")) << "no way out before the first cell";
    controller->Exit();
    driver.Advance(0.5);
    EXPECT_TRUE(List()) << "closing is refused";

    // Option 1 is highlighted from the start, so this sets the value it already has. The setter
    // must still count it as the player's choice.
    controller->SetSelectedOptionID(1);
    EXPECT_FALSE(controller->InSelectionTutorial()) << "even the option already chosen ends the first step";
    EXPECT_TRUE(controller->InConfirmTutorial());
    EXPECT_TRUE(Driver::Find("CellOptionListView/PlayHand")) << "the hand points at the button";
}

TEST_F(CellOptionList, OnAFinishedCellTheListStartsOnThePlacedOptionAndClosesWithoutChangingIt) {
    BuyFirstCell();
    driver.Run("decorate 462001 2");
    Open(kTidyUp);
    EXPECT_TRUE(List()->Options()[1]->Highlighted());
    driver.TapAt(Driver::ScreenCentre(*List()->Options()[2]->GetGameObject()));
    // GetActiveObject stays on the placed option while another is previewed, so it can tell a
    // preview from a swap.
    EXPECT_EQ(Cell(kTidyUp)->GetActiveObject()->Name(), "2") << "a preview places nothing";
    driver.Advance(0.5);
    driver.Back();
    driver.WaitGone("CellOptionListView");
    driver.Advance(1);
    EXPECT_EQ(UserCells().GetCellOption(kTidyUp), 2);
    EXPECT_EQ(Cell(kTidyUp)->GetActiveObject()->Name(), "2") << "the room goes back to the placed option";
    EXPECT_TRUE(Cell(kTidyUp)->GetActiveObject()->ActiveInHierarchy());
}

TEST_F(CellOptionList, ABuyThatMustBeFinishedCannotBeClosedAndAKillMeanwhileSpendsNothing) {
    BuyFirstCell();
    const int cost = Cell(kWalls)->GetCellCost();
    // The 9 left over keeps the full wallet apart from both an empty one and one that has paid.
    UserWallet().SetCoins(cost + 9);
    Cell(kWalls)->Decurse(true);
    driver.WaitUntil([] { return List() && List()->Controller(); }, "the list");
    // Both ways out are tried, the back key and the list's own Exit, and neither may close it.
    driver.Back();
    List()->Exit();
    driver.Advance(0.5);
    EXPECT_TRUE(List()) << "a purchase with its cost already settled must end in a choice";

    Kill();
    Launch();
    // After the relaunch the full sum is back and the cell has option 0, the value for no choice,
    // so neither half of the purchase was saved without the other.
    EXPECT_EQ(UserWallet().Coins(), cost + 9);
    EXPECT_FALSE(Completed(*Cell(kWalls)->Cell()));
    EXPECT_EQ(UserCells().GetCellOption(kWalls), 0);
}

TEST_F(CellOptionList, LeavingTheRoomWhileTheListIsOpenPutsItAwayAtOnce) {
    Open(kTidyUp);
    // Moves from the tidy-up cell's room to expansion 463 with the list still open. The log line
    // checked below shows that the list was hidden by force and not closed in the usual way.
    Home().SwitchToExpansion(463, false, nullptr, false, {}, false);
    driver.WaitUntil([] { return !List(); }, "the list to go", 2);
    EXPECT_TRUE(Logged("CellOptionListView: Force-hide as room changed or puzzle started"));
}

// Needs no running game, as ScrollTarget is static. The target is the index over count minus one,
// so index 2 of 5 gives 2 / 4 = 0.5. One option or none would make that divisor zero or negative,
// and the answer there is 0.
TEST(CellOptionListScroll, TheScrollTargetIsTheOptionsShareOfTheWayAndAFixedPlaceForASingleOption) {
    struct Case {
        int index;
        int count;
        float target;
    };
    for (const Case& c : {Case{0, 5, 0}, Case{4, 5, 1}, Case{2, 5, 0.5f}, Case{0, 1, 0}, Case{0, 0, 0}}) {
        EXPECT_FLOAT_EQ(CellOptionListView::ScrollTarget(c.index, c.count), c.target) << c.index << " of " << c.count;
    }
}

} // namespace
} // namespace velmora::test
