/*
 * Plays the parlour's drag dialog with injected pointer input and checks what a drop, a dismissal
 * or a change of screen leads to. SetUp fills the wallet and opens the dialog of the first cell,
 * so a test starts with an icon to drag and a ring to drop it in. The helpers look the dialog up
 * afresh at each call, so they follow it as it moves, closes or is opened for another cell. Input
 * and commands take effect as the driver steps the game, which is why the tests advance time
 * before they read an outcome. A purchase shows as the list of options, a dismissal as an empty
 * View().
 */
#include "config/player/PlayerWallet.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "home/HomeCells.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeHUDControl.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/DragUIObject.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/options/CellOptionListView.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "support/NewPlayerHome.h"
#include "ui/behaviours/FollowTransformUIObject.h"

namespace velmora::test {
namespace {

/// The real game at home with the drag dialog of the parlour's first cell open.
class Decurse : public NewPlayerHome {
protected:
    // The assertion is fatal, so gtest skips the test body when no dialog has opened. The bodies
    // rely on that, because Icon() and Ring() dereference View() without a check. The sum of
    // 100000 is also what the test of a missed drop compares the wallet with afterwards.
    void SetUp() override {
        NewPlayerHome::SetUp();
        UserWallet().SetCoins(100000);
        driver.Run("cell 462001");
        driver.Advance(0.5);
        ASSERT_TRUE(View());
    }
    // Gives an empty reference when no dialog is active, so a test can use View() itself as the
    // check that the dialog is open.
    static Ref<SingleDragActionView> View() {
        const Ptr<DecurseViewController> dialog = Home().DecurseViews().ActiveDecurseView();
        return dialog ? dialog->View() : Ref<SingleDragActionView>();
    }
    // Both points are screen positions at the moment of the call and need an open dialog. A drag
    // moves the icon, so tests that need its starting place store it first.
    static Vec2 Icon() { return Driver::ScreenCentre(*View()->DragView()->GetGameObject()); }
    static Vec2 Ring() { return Driver::ScreenCentre(*View()->DropTarget()->GetGameObject()); }
    static bool ListShows() { return static_cast<bool>(Driver::Find("CellOptionListView")); }
};

TEST_F(Decurse, AnIconDroppedOnTheCellItselfBuysItLikeOneDroppedInTheRing) {
    const Ref<Renderer> boxes =
        Home().RoomCells().GetCellForId(kTidyUp)->OldItems().front()->GetComponentInChildren<Renderer>();
    const Vec2 onTheBoxes(Home().GetHomeCamera()->WorldToScreenPoint(boxes->WorldBounds().center));
    // Were the boxes inside the ring, the drop would count as an ordinary hit and the test would
    // prove nothing about the cell itself.
    ASSERT_FALSE(View()->IsPositionInTarget(onTheBoxes, nullptr)) << "the boxes lie outside the ring";
    driver.Drag(Icon(), onTheBoxes, 12);
    driver.Advance(0.5);
    EXPECT_TRUE(ListShows()) << "the cell moves on to the choice of its option";
    EXPECT_FALSE(Home().DecurseViews().ActiveDecurseView());
}

TEST_F(Decurse, TheHintToTapTheFirstCellGivesWayToItsDialogAndComesBackWhenItIsPutAway) {
    EXPECT_FALSE(Home().HUDControl().IsShowingTutorialFTUE());
    Home().DecurseViews().DeactivateDecurseView(true);
    driver.Step(2);
    EXPECT_TRUE(Home().HUDControl().IsShowingTutorialFTUE());
}

TEST_F(Decurse, TheHintToTapTheFirstCellStaysAwayWhileTheCellsOptionsAreChosen) {
    driver.Drag(Icon(), Ring(), 12);
    driver.Advance(0.5);
    ASSERT_TRUE(ListShows());
    EXPECT_FALSE(Home().HUDControl().IsShowingTutorialFTUE()) << "the spot is tapped; the list is what it led to";
}

TEST_F(Decurse, AnIconDroppedElsewhereGoesBackAndBuysNothing) {
    const Vec2 start = Icon();
    // A share of the screen rather than fixed pixels: on a screen of 1000 by 500 this is the point
    // (750, 400).
    const Vec2 onTheBareWall = Screen::Size() * Vec2(0.75f, 0.8f);
    driver.Drag(start, onTheBareWall, 12);
    driver.Advance(0.5);
    EXPECT_FALSE(ListShows());
    EXPECT_TRUE(View()) << "the dialog stays for another try";
    // Measured against the place stored before the drag, with less than one pixel allowed for
    // rounding.
    EXPECT_LT(glm::distance(Icon(), start), 1.0f) << "the icon is back in its place";
    EXPECT_EQ(UserWallet().Coins(), 100000);
}

TEST_F(Decurse, WhileTheIconIsCarriedNothingOfItsCardStaysBehind) {
    const Ref<Transform> card = View()->GetTransform()->Find("Follow/Panel");
    ASSERT_TRUE(card);
    const Vec2 from = Icon();
    Input::InjectPointerDown(from);
    driver.Step();
    // Six of twelve steps carry the icon exactly half way, since 6 / 12 = 0.5, and the pointer
    // stays down so that the card can be looked at in mid-drag. The cast matters: in whole numbers
    // every step below 12 would divide to 0 and the pointer would not move.
    for (int frame = 1; frame <= 6; ++frame) {
        Input::InjectPointerMove(Lerp(from, Ring(), static_cast<float>(frame) / 12));
        driver.Step();
    }
    for (const Ref<Image>& image : card->GetComponentsInChildren<Image>()) {
        EXPECT_FALSE(image->GetGameObject()->ActiveInHierarchy())
            << image->GetGameObject()->Name() << " shows without the card around it";
    }
    // Released at the same half-way point that the last move reached, so letting go adds no
    // further movement.
    Input::InjectPointerUp(Lerp(from, Ring(), 0.5f));
    driver.Advance(0.5);
    EXPECT_TRUE(Driver::Find("WellBack")) << "the well comes back with the card";
}

TEST_F(Decurse, LettingTheDialogGoWhileTheIconIsHeldOverTheRingBuysAsAReleaseWould) {
    const Vec2 from = Icon();
    const Vec2 to = Ring();
    Input::InjectPointerDown(from);
    driver.Step();
    for (int frame = 1; frame <= 12; ++frame) {
        Input::InjectPointerMove(Lerp(from, to, static_cast<float>(frame) / 12));
        driver.Step();
    }
    // Must hold before the dialog is let go, otherwise the purchase below could not be put down to
    // the icon being over the ring.
    ASSERT_TRUE(Home().DecurseViews().ActiveDecurseView()->TargetAcquired()) << "the ring lights up under the icon";
    // The dialog goes while the pointer is still down. The pointer is lifted only afterwards, so
    // the purchase has to come from this call and not from an ordinary drop.
    Home().DecurseViews().DeactivateDecurseView(true);
    Input::InjectPointerUp(to);
    driver.Advance(0.5);
    EXPECT_TRUE(ListShows());
}

TEST_F(Decurse, TheFirstCellsDialogStaysForATapBesideItAndForTheBackKeyWhereALaterCellsGoes) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a tap beside it", [&] { driver.TapAt(Screen::Size() * Vec2(0.02f, 0.02f)); }},
        {"the back key", [&] { driver.Back(); }},
    };
    // Both ways are tried on one and the same dialog, which works because the first is expected to
    // leave it open.
    for (const auto& [way, leave] : ways) {
        leave();
        driver.Advance(0.5);
        EXPECT_TRUE(View()) << way << " on the first cell's dialog";
    }
    Home().RoomCells().GetCellForId(kTidyUp)->CompleteCell(1, true);
    // Completing the cell may start conversations one after another. Each one found is skipped,
    // and the loop ends once two seconds pass without a new one, so that none lies over the next
    // dialog.
    while (driver.TryWaitUntil(&HomeConversations::IsShowingConversation, 2)) {
        driver.Run("skip");
    }
    for (const auto& [way, leave] : ways) {
        // Opened anew in each pass, because the way tried before is expected to have closed it.
        Home().RoomCells().GetCellForId(kWalls)->ShowDecurse();
        driver.Advance(0.5);
        ASSERT_TRUE(View());
        leave();
        driver.Advance(0.5);
        EXPECT_FALSE(View()) << way << " on the next cell's dialog";
    }
}

TEST_F(Decurse, TheGhostShowsTheWayUntilFourCellsAreDone) {
    EXPECT_TRUE(Driver::Find("Ghost"));
    // The ghost was there with no cell done. Completing these four reaches the limit, so the
    // dialog of the fifth cell is the first that should come without it.
    for (const int64_t id : {462001, 462002, 462003, 462004}) {
        Home().RoomCells().GetCellForId(id)->CompleteCell(1, true);
    }
    Home().RoomCells().GetCellForId(462005)->ShowDecurse();
    driver.Advance(0.5);
    EXPECT_FALSE(Driver::Find("Ghost"));
}

TEST_F(Decurse, TheCardStaysOnScreenAndClearOfThePieceItSellsAtBothShapes) {
    OnEachShape([&](DeviceShape) {
        // Coins and dialog are set up again for each shape, so the check does not depend on what
        // the previous shape left behind.
        UserWallet().SetCoins(100000);
        driver.Run("cell 462001");
        driver.Advance(0.5);
        ASSERT_TRUE(View());
        const Bounds boxes = Home()
                                 .RoomCells()
                                 .GetCellForId(kTidyUp)
                                 ->OldItems()
                                 .front()
                                 ->GetComponentInChildren<Renderer>()
                                 ->WorldBounds();
        // The limits start reversed so that the first corner replaces both. lowest() is needed for
        // the upper one, because min() of a float is the smallest positive value and would hide
        // negative coordinates.
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        // The three bits of the number choose the side on each axis: corner 5 is binary 101, which
        // gives +x, -y and +z. All eight are projected because the camera's view decides which of
        // them end up outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point =
                boxes.center + boxes.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onScreen(Home().GetHomeCamera()->WorldToScreenPoint(point));
            low = glm::min(low, onScreen);
            high = glm::max(high, onScreen);
        }
        const Rect piece{low.x, low.y, high.x - low.x, high.y - low.y};
        const Ref<Transform> panel = View()->GetTransform()->Find("Follow/Panel");
        ASSERT_TRUE(panel);
        const Rect card = RectUtility::ScreenBounds(*panel.As<RectTransform>());
        EXPECT_FALSE(card.Overlaps(piece)) << "the boxes stay in view beside the card";
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.XMax() <= Screen::Size().x && card.YMax() <= Screen::Size().y)
            << "the card lies wholly on the screen";
    });
}

// A cell's point at the screen's corner: the ring stays whole on the screen, in the corner, and the card beside it.
TEST_F(Decurse, ACardThatWouldHangOffTheScreenSlidesBackOntoIt) {
    const Ref<FollowTransformUIObject> follow =
        View()->GetTransform()->Find("Follow")->GetGameObject()->GetComponent<FollowTransformUIObject>();
    ASSERT_TRUE(follow);
    const Vec2 from = Ring();
    follow->SetOffset({100, 100, 0});
    driver.Step(2);
    // The trial offset of 100 units shows how many pixels one unit makes on each axis. A ring that
    // goes from (500, 300) to (700, 500) gives (200, 200) / 100 = 2 pixels a unit. The sum takes
    // the offset as zero at the start and needs the trial move to stay clear of the screen's edge.
    const Vec2 pixelsPerUnit = (Ring() - from) / 100.0f;
    const Vec2 corner = Screen::Size() - Vec2(40);
    // Turns the wanted pixels back into units. On a screen of 1334 by 750 the corner point is
    // (1294, 710), so from (500, 300) at 2 pixels a unit the offset becomes (397, 205).
    follow->SetOffset(Vec3((corner - from) / pixelsPerUnit, 0));
    driver.Step(2);
    const Rect ring = RectUtility::ScreenBounds(*View()->DropTarget());
    const auto onScreen = [](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.XMax() <= Screen::Size().x && box.YMax() <= Screen::Size().y;
    };
    EXPECT_TRUE(onScreen(ring)) << "the ring stays whole on the screen";
    EXPECT_LT(glm::distance(ring.Max(), Vec2(Screen::Size())), ring.width / 2) << "in the screen's upper right corner";
    const Rect card = RectUtility::ScreenBounds(*View()->GetTransform()->Find("Follow/Panel").As<RectTransform>());
    EXPECT_TRUE(onScreen(card));
}

TEST_F(Decurse, ABottomMenuTabPutsTheDialogAwayBeforeItsScreenOpens) {
    const Ref<HUDView> hud = HUDView::AtHome();
    ASSERT_TRUE(hud && hud->BottomMenuHUD());
    // Calls the tab's handler directly, so the test does not depend on where the tab lies on the
    // screen or on what covers it.
    hud->BottomMenuHUD()->OnCareerTapped();
    driver.Advance(1);
    EXPECT_FALSE(Home().DecurseViews().ActiveDecurseView());
    EXPECT_FALSE(View());
    EXPECT_TRUE(Driver::Find("EpisodeView")) << "the list of rooms opens in its place";
}

} // namespace
} // namespace velmora::test
