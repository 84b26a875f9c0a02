#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "driver/Driver.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/options/CellOptionListViewController.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "services/input/TappableObject.h"
#include "support/NewPlayerHome.h"
#include "support/ServiceFixture.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora::test {
namespace {

/// The real game at home in the tutorial room, before its first cell.
class CellPurchase : public NewPlayerHome {
protected:
    static int Cost(int64_t id) { return Cell(id)->GetCellCost(); }
};

TEST_F(CellPurchase, ATapOnTheIconPaysTheCellsCostPlacesItAndOffersTheCellsThatItOpens) {
    OnEachShape([&](DeviceShape) {
        const int cost = Cost(kTidyUp);
        ASSERT_GT(cost, 0);
        UserWallet().SetCoins(cost + 40);
        driver.Run("decorate 462001 1");
        EXPECT_EQ(UserWallet().Coins(), 40);
        EXPECT_TRUE(Completed(*Cell(kTidyUp)->Cell()));
        EXPECT_EQ(Cell(kTidyUp)->ActiveOption(), UserCells().GetCellOption(kTidyUp));
        EXPECT_TRUE(Cell(kTidyUp)->GetActiveObject()->ActiveInHierarchy()) << "the cell shows what was bought";
        EXPECT_FALSE(Cell(kTidyUp)->CTAShowing());
        // The cell's closing story comes first, and the icons after it.
        EXPECT_FALSE(Cell(kWalls)->CTAShowing());
        driver.Run("skip");
        EXPECT_TRUE(Cell(kWalls)->CTAShowing() && Cell(kFloor)->CTAShowing()) << "its children are offered next";

        UserWallet().SetCoins(Cost(kWalls) + 40);
        driver.Run("decorate 462002 1");
        EXPECT_EQ(UserWallet().Coins(), 40) << "a second cell costs its own price";
        EXPECT_TRUE(Completed(*Cell(kWalls)->Cell()));
    });
}

TEST_F(CellPurchase, APlayerBuysEveryCellOfTheParlourByTouchesWhereverItsIconStands) {
    OnEachShape([&](DeviceShape) {
        UserWallet().SetCoins(100000);
        for (const Ref<CellBehaviour>& cell : Home().RoomCells().Cells()) {
            const int64_t id = cell->Cell()->id;
            const int option = static_cast<int>(id % 3) + 1;
            driver.Run(Concat("decorate ", id, " ", option));
            driver.Advance(2);
            EXPECT_TRUE(Completed(*cell->Cell())) << id;
            EXPECT_EQ(UserCells().GetCellOption(id), option) << id;
        }
        EXPECT_TRUE(UserRooms().IsExpansionDone(462));
    });
}

TEST_F(CellPurchase, AnIconThatIsYetToPopUpAfterAStoryIsWaitedForAsAFingerWould) {
    UserWallet().SetCoins(100000);
    driver.Run("decorate 462001 1");
    // The icons come back as the story goes, each after a short pause of its own, and the finger is already there.
    driver.Tap("QuestConversationDialog/Chrome/Safe/Skip");
    ASSERT_FALSE(Cell(kFloor)->CTAShowing());
    driver.Run("cell 462003");
    const Ptr<DecurseViewController> dialog = Home().DecurseViews().ActiveDecurseView();
    EXPECT_TRUE(dialog && dialog->Cell() == Cell(kFloor));
}

/// The parlour's first cell bought and its story skipped: the icons pop up again while the camera on a phone still
/// eases back from the cell.
class AnIconJustBack : public CellPurchase {
protected:
    /// Waits until the floor's icon shows, and gives it a frame to grow; it is still popping up then.
    Rect WhereTheFloorsIconPopsUp() {
        // When the icons come back after the story varies by some frames with the draws of the stream for looks, and
        // with it whether the camera still eases back: pinned, the stream no longer hangs on what else the run has
        // shown before, such as the splash. The seed is one whose draws bring the icons back while the camera eases,
        // now that the first cell's icon sparkles with draws of its own; the test asks that of it before it taps.
        Random::Cosmetic().Reseed(2);
        UserWallet().SetCoins(100000);
        driver.Run("decorate 462001 1");
        driver.Tap("QuestConversationDialog/Chrome/Safe/Skip");
        const Ref<CellCTABehaviour> icon = Cell(kFloor)->CTA();
        driver.WaitUntil([&] { return icon && icon->ScreenRect().width > 0; }, "the floor's icon shows");
        driver.Step();
        return icon->ScreenRect();
    }
};

TEST_F(AnIconJustBack, TakesATapWhileItStillPopsUp) {
    OnEachShape([&](DeviceShape) {
        driver.TapAt(WhereTheFloorsIconPopsUp().Center());
        driver.Advance(HomeCamera::kFocusSeconds * 2 + Driver::kFrame * 4);
        const Ptr<DecurseViewController> dialog = Home().DecurseViews().ActiveDecurseView();
        EXPECT_TRUE(dialog && dialog->Cell() == Cell(kFloor)) << "the first tap opens the cell's dialog";
    });
}

TEST_F(AnIconJustBack, ATapKeptForTheCameraGoesWithItsIconWhenTheRoomPutsItAway) {
    const Rect icon = WhereTheFloorsIconPopsUp();
    ASSERT_TRUE(Home().GetHomeCameraRig().IsBusy()) << "the camera still eases back, so that the tap is kept";
    driver.TapAt(icon.Center());
    Home().RoomCells().HideAllCTA();
    driver.Advance(HomeCamera::kFocusSeconds * 2);
    EXPECT_FALSE(Home().DecurseViews().ActiveDecurseView());
    EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting()) << "no later dialog is held back";
}

/// A scripted tap on an icon that opens no dialog says which step let it go, so that a finding names its cause.
TEST_F(CellPurchase, TheScriptedPlayerSaysWhichStepLetATapOnAnIconGo) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> after;
        const char* says;
    };
    const std::vector<Case> cases{
        {"the icons take no touch", [] { TappableObject::SetDisabled(true); },
         [] { TappableObject::SetDisabled(false); }, "the icon did not take the tap"},
        {"a list of options counts as open", [] { CellOptionListViewController::OnCellOptionListViewShow().Invoke(); },
         [] { CellOptionListViewController::OnCellOptionListViewHide().Invoke(); },
         "the icon's flight landed and its cell turned the tap down, the cell counting a list of options as open"},
    };
    UserWallet().SetCoins(Cost(kTidyUp) + 40);
    for (const Case& each : cases) {
        each.before();
        try {
            driver.Run("decorate 462001 1");
            ADD_FAILURE() << each.what << ": the dialog opened";
        } catch (const DriverError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.says)) << each.what;
        }
        each.after();
        Home().Refresh(true, true);
        driver.Advance(1);
    }
    driver.Run("decorate 462001 1");
    EXPECT_TRUE(Completed(*Cell(kTidyUp)->Cell())) << "the same tap goes through once nothing stands in its way";
}

TEST_F(CellPurchase, TooFewCoinsSayHowManyAreNeededAndSpendNothing) {
    const int cost = Cost(kTidyUp);
    UserWallet().SetCoins(cost - 1);
    driver.Run("decorate 462001 1");
    EXPECT_EQ(UserWallet().Coins(), cost - 1);
    EXPECT_FALSE(Completed(*Cell(kTidyUp)->Cell()));
    EXPECT_EQ(UserCells().GetCellOption(kTidyUp), 0);
    const Ref<GameObject> need = Driver::Find("FloatingTextIconNeed/Text");
    ASSERT_TRUE(need) << "the need toast is on screen";
    EXPECT_EQ(need->GetComponent<Text>()->GetText(), LocalizationManager::Instance().GetStringForNumber(cost));
    ASSERT_TRUE(Home().DecurseViews().ActiveDecurseView()) << "the first cell's dialog stays for another try";
    driver.TapAt({4, 4});
    EXPECT_TRUE(Home().DecurseViews().ActiveDecurseView()) << "and cannot be put away";

    UserWallet().SetCoins(cost);
    driver.Run("decorate 462001 1");
    EXPECT_EQ(UserWallet().Coins(), 0) << "the icon takes the next drag";
    EXPECT_TRUE(Completed(*Cell(kTidyUp)->Cell()));

    UserWallet().SetCoins(Cost(kWalls) - 1);
    driver.Run("decorate 462002 1");
    EXPECT_FALSE(Completed(*Cell(kWalls)->Cell()));
    driver.TapAt({4, 4});
    driver.Advance(1);
    EXPECT_FALSE(Home().DecurseViews().ActiveDecurseView()) << "a later cell's dialog goes with a tap beside it";
    EXPECT_TRUE(Cell(kWalls)->CTAShowing()) << "and its icon comes back";
    EXPECT_EQ(UserWallet().Coins(), Cost(kWalls) - 1);
}

/// The parlour with its first cell bought and the walls on offer; then the camera goes back to its place, and the room
/// is refreshed on the way, as when a story ends.
class IconsAfterACameraMove : public CellPurchase {
protected:
    void SetUp() override {
        CellPurchase::SetUp();
        UserWallet().SetCoins(Cost(kTidyUp));
        driver.Run("decorate 462001 1");
        driver.Run("skip");
        driver.Advance(1);
        ASSERT_TRUE(Cell(kWalls)->CTAShowing());
        Home().GetHomeCameraRig().AnimateCameraToDefaultPosition(false);
        Home().Refresh(false, true);
        ASSERT_FALSE(Cell(kWalls)->CTAShowing()) << "no icon while the camera moves";
    }
};

TEST_F(IconsAfterACameraMove, ComeBackOnceAPopupThatCameAsTheCameraCameToRestHasGone) {
    MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
    driver.WaitFor("MessageDialog");
    driver.Advance(1);
    EXPECT_FALSE(Home().GetHomeCameraRig().IsAnimating());
    EXPECT_FALSE(Cell(kWalls)->CTAShowing()) << "nor over the popup";
    driver.Back();
    driver.WaitGone("MessageDialog");
    driver.Advance(0.5);
    EXPECT_TRUE(Cell(kWalls)->CTAShowing()) << "the room offers its next cell again";
}

TEST_F(IconsAfterACameraMove, StayAwayWhenTheRoomPutsThemAwayMeanwhile) {
    Home().RoomCells().HideAllCTA();
    driver.Advance(1);
    EXPECT_FALSE(Cell(kWalls)->CTAShowing());
}

TEST_F(CellPurchase, AGameKilledRightAfterAPurchaseRestartsWithTheCoinsPaidAndTheCellDone) {
    const int cost = Cost(kTidyUp);
    UserWallet().SetCoins(cost + 7);
    Cell(kTidyUp)->CompleteCell(2, false);
    Kill();
    Launch();
    EXPECT_EQ(UserWallet().Coins(), 7);
    EXPECT_GT(UserCells().GetCellOption(kTidyUp), 0);
    ASSERT_TRUE(Cell(kTidyUp));
    EXPECT_TRUE(Completed(*Cell(kTidyUp)->Cell()));
    EXPECT_TRUE(Cell(kWalls)->CTAShowing()) << "the room goes on from the bought cell";
}

TEST_F(CellPurchase, FinishingTheParlourTellsTheAttributionServiceOfTheFirstRoomDone) {
    const size_t before = PlatformLogText().size();
    const auto sent = [&] { return PlatformLogText().substr(before); };
    std::vector<Ref<CellBehaviour>> cells = Home().RoomCells().Cells();
    ASSERT_GE(cells.size(), 2u);
    for (size_t done = 0; done + 1 < cells.size(); ++done) {
        cells[done]->CompleteCell(1, true);
    }
    EXPECT_THAT(sent(), testing::Not(testing::HasSubstr("af_rooms_complete_event_")));
    cells.back()->CompleteCell(1, true);
    ASSERT_TRUE(UserRooms().IsExpansionDone(462));
    EXPECT_THAT(sent(), testing::HasSubstr("af_rooms_complete_event_1"));
    EXPECT_THAT(sent(), testing::HasSubstr("rooms_complete = 1"));
}

} // namespace
} // namespace velmora::test
