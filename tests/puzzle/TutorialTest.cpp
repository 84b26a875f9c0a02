/*
 * Plays levels through the running game, and tutorial actions on a bare board, to pin down what a
 * tutorial lets the player do and what it shows. A level is entered from XML text or by number,
 * touched through the puzzle driver, and judged by the game controller's moves, flow and board.
 * Order matters in the two-step lesson: the taught swap has to be made, or passed over, before the
 * second step's dialog can be expected, and closing that dialog ends the tutorial. Cells are
 * written (x, y), with y counted down from the top row.
 */
#include <gtest/gtest.h>

#include "core/extensions/RectTransformExtensions.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestBoard.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/tutorial/SlotTutorialOverlay.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialActions.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "puzzle/tutorial/TutorialSwapHand.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

GameController& Game() {
    return GameController::Instance();
}

// Looked up again on every call, so that no test holds on to a tutorial across a change of step or
// level.
Ref<Tutorial> Teacher() {
    return Game().Game().GetTutorial();
}

/// Two 1s in the third row wait for the 1 above its third cell; the bottom row has a move of its own.
constexpr std::string_view kLesson = R"(<Level id="901" ruleset="Arctic" moves="9" colors="1 2 3 4">
  <Goal color="1" amount="30"/>
  <Grid>
    3 4 2 4 3
    4 2 1 3 4
    1 1 3 4 2
    3 4 2 3 4
    2 3 2 2 3
    4 2 3 2 2
  </Grid>
  <tutorial seed="5">
    <steps grayOutBoard="true" slotsToHighlight="0,2 1,2 2,2 2,1">
      <action actionType="Swap" swap="slot1X=2 slot1Y=1 slot2X=2 slot2Y=2"/>
      <components types="Dialog"><dialog text="Swap!"/></components>
    </steps>
    <steps>
      <action actionType="Dialog"/>
      <components types="Dialog"><dialog text="LOCALIZED:TUTORIAL:FIRST_GOAL"/></components>
    </steps>
  </tutorial>
</Level>)";

class TutorialTest : public test::PuzzleLevelTest {
protected:
    // Returns the board as one string, its rows joined by '/', so that a test can compare it later
    // and see whether any tile has moved.
    std::string Enter(std::string_view xml) {
        puzzle.EnterText(xml);
        return Join(PuzzleDriver::Rows(), "/");
    }
};

// The first step asks for (2, 1) and (2, 2): the 1 above the third row drops into 1 1 3 and makes
// 1 1 1. The second step is a dialog without greying. One free move follows, so the moves left run
// 9, 8, 7.
TEST_F(TutorialTest, OnlyTheTaughtSwapIsTakenAndTheDialogHoldsTheBoardUntilClosed) {
    const std::string start = Enter(kLesson);
    ASSERT_TRUE(Game().Moves().InTutorial());
    const PuzzleBoard& board = Game().Board();
    // An active overlay means a covered cell. (0, 2) and (2, 1) are listed in slotsToHighlight and
    // stay bright, while (4, 4) is not listed and stands for the covered rest.
    EXPECT_FALSE(board.SlotAt(0, 2)->TutorialOverlayActive());
    EXPECT_FALSE(board.SlotAt(2, 1)->TutorialOverlayActive());
    EXPECT_TRUE(board.SlotAt(4, 4)->TutorialOverlayActive());
    EXPECT_TRUE(Game().GetBoardController().GetBorderController()->TutorialBorder());
    EXPECT_TRUE(Teacher()->GetComponentInChildren<TutorialSwapHand>());

    // Swapping the 2 at (2, 4) with the 3 below it turns the bottom row into 4 2 2 2 2, a real
    // match. Checking this first shows that the refusal below comes from the tutorial and not from
    // a swap that would fail anyway.
    EXPECT_TRUE(board.IsValidMove({board.SlotAt(2, 4), board.SlotAt(2, 5)}));
    puzzle.Swap({2, 4}, {2, 5});
    puzzle.Swap({2, 1}, {3, 1});
    EXPECT_EQ(Join(PuzzleDriver::Rows(), "/"), start) << "a swap the tutorial does not ask for was made";
    EXPECT_EQ(Game().Moves().MovesLeft(), 9);

    // The cells come in the opposite order to the action's slot1 and slot2, which must make no
    // difference.
    puzzle.Swap({2, 2}, {2, 1});
    EXPECT_EQ(Game().Moves().MovesLeft(), 8);
    ASSERT_TRUE(PuzzleDriver::WaitsForTutorialDialog());
    EXPECT_FALSE(Game().Moves().CanCurrentlyMakeMoves());
    EXPECT_FALSE(board.SlotAt(4, 4)->TutorialOverlayActive());
    EXPECT_FALSE(Game().GetBoardController().GetBorderController()->TutorialBorder());
    EXPECT_EQ(Teacher()->CurrentStep()->dialog->body->GetText(),
              TutorialComponentDialog::TextOf(*Teacher()->CurrentStep()->dialog->message));
    // The comparison above would also hold if both sides were the bare LOCALIZED key. The word
    // "goals" does not occur in that key, so finding it shows that the text was looked up.
    EXPECT_NE(Teacher()->CurrentStep()->dialog->body->GetText().find("goals"), std::string::npos);

    puzzle.CloseTutorialDialog();
    EXPECT_FALSE(Game().Moves().InTutorial());
    EXPECT_EQ(puzzle.PlayBot(1), 1);
    EXPECT_EQ(Game().Moves().MovesLeft(), 7);
}

TEST_F(TutorialTest, AStepThatTheBoardCannotMakeIsPassedOverRatherThanHoldingThePlayer) {
    std::string level(kLesson);
    // 35 is the length of the old swap text, so the whole attribute value is exchanged. The new
    // cells, (0, 0) and (4, 5), are opposite corners of the board and no swap can join them.
    level.replace(level.find("slot1X=2 slot1Y=1 slot2X=2 slot2Y=2"), 35, "slot1X=0 slot1Y=0 slot2X=4 slot2Y=5");
    Enter(level);
    ASSERT_TRUE(PuzzleDriver::WaitsForTutorialDialog()) << "the unplayable swap step was not passed over";
    puzzle.CloseTutorialDialog();
    EXPECT_FALSE(Game().Moves().InTutorial());
}

TEST_F(TutorialTest, TheDialogThatAStepHidesOnLeavingDoesNotCloseTheNextStep) {
    Enter(kLesson);
    puzzle.Swap({2, 1}, {2, 2});
    // Time for the first step's dialog to finish going away. If its closing were taken for an
    // answer to the second step, the tutorial would be over by the end of this wait.
    driver.Advance(2);
    EXPECT_TRUE(PuzzleDriver::WaitsForTutorialDialog());
    EXPECT_TRUE(Game().Moves().InTutorial());
}

TEST_F(TutorialTest, ADialogPlacedPastTheScreensEdgeIsKeptWhollyInView) {
    for (const char* place : {"portraitY=-9.5", "portraitY=9.5"}) {
        SCOPED_TRACE(place);
        // The first literal stops inside the component attribute and the last one begins with its
        // closing quote, so the value reads, for example, "portraitX=0 portraitY=-9.5".
        Enter(Concat(R"(<Level id="902" ruleset="Arctic" moves="9" colors="1 2 3 4">
          <Goal color="1" amount="30"/>
          <Grid>
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
          </Grid>
          <tutorial>
            <steps>
              <action actionType="Dialog"/>
              <components types="Dialog"><dialog text="Clear the ice!" component="portraitX=0 )",
                     place, R"("/></components>
            </steps>
          </tutorial>
        </Level>)"));
        ASSERT_TRUE(PuzzleDriver::WaitsForTutorialDialog());
        driver.Advance(1);
        const Ref<GameObject> panel = driver.WaitFor("TutorialDialog/Panel");
        // The panel is measured with the camera of its own canvas, which puts its corners in the
        // same units as Screen::Size().
        const Rect shown = GetScreenRect(&RectTransform::Of(*panel->GetTransform()),
                                         Canvas::Of(*panel->GetTransform())->EventCamera());
        // Only y is compared, because portraitY is the offset pushed out of range, once to each
        // side.
        EXPECT_GE(shown.Min().y, 0);
        EXPECT_LE(shown.Max().y, Screen::Size().y);
        // The button is checked as well as the panel, since the player would be held in the step
        // if it could not be reached.
        EXPECT_TRUE(Driver::CanBeTapped(*driver.WaitFor("TutorialDialog/Okay")));
        puzzle.CloseTutorialDialog();
    }
}

TEST_F(TutorialTest, TheHudPauseButtonStillPausesDuringAGreyedStep) {
    Enter(kLesson);
    Game().GetPuzzleViewController()->PauseGameplay();
    driver.WaitFor("LevelPauseDialog");
    EXPECT_TRUE(Game().Flow().IsPaused());
}

TEST_F(TutorialTest, LeavingTheLevelTakesTheStepWithIt) {
    Enter(kLesson);
    // Without this check the wait for the dialog to go would pass at once when no dialog had ever
    // opened.
    ASSERT_TRUE(Driver::Find("TutorialDialog"));
    Game().Flow().ShowEarlyExit(false);
    driver.WaitGone("TutorialDialog");
    EXPECT_FALSE(Game().Moves().InTutorial());
    EXPECT_FALSE(Game().Board().SlotAt(4, 4)->TutorialOverlayActive());
    driver.Tap("LevelStartDialogLandscape/Play");
    // InTutorial() is asked first, so the current step is read only once the restarted level has a
    // tutorial under way.
    driver.WaitUntil([] { return Game().Moves().InTutorial() && Teacher()->CurrentStep(); },
                     "the tutorial to start again");
}

TEST_F(TutorialTest, TheGreyingRoundsTheEdgesBetweenCoveredAndBrightCells) {
    Enter(R"(<Level id="902" ruleset="Arctic" moves="9" colors="1 2 3 4">
      <Goal color="1" amount="30"/>
      <Grid>
        # . . . . .
        . . . . . .
        . . . . . .
        . . . . . .
        . . . . . .
      </Grid>
    </Level>)");
    PuzzleBoard& board = Game().Board();
    // Bright: the ring round (2, 2), and a corner of three at (4, 3), (5, 3) and (4, 4); the rest is covered.
    const auto bright = [](const Slot& slot) {
        const bool ring = std::abs(slot.X - 2) <= 1 && std::abs(slot.Y - 2) <= 1 && !(slot.X == 2 && slot.Y == 2);
        const bool corner =
            (slot.X == 4 || slot.X == 5) && (slot.Y == 3 || slot.Y == 4) && !(slot.X == 5 && slot.Y == 4);
        return ring || corner;
    };
    // The covers are set in one pass and shaped in a second. A cell's shape depends on the cells
    // around it, so shaping it before its neighbours have their flags would read a half-made
    // pattern.
    for (const Ref<Slot>& slot : board.VisibleSlots()) {
        slot->SetTutorialOverlayActive(!bright(*slot));
    }
    for (const Ref<Slot>& slot : board.VisibleSlots()) {
        slot->UpdateTutorialOverlay(board);
    }
    // The lookup has to find inactive overlays too, because the checks on (0, 0) and on the
    // cleared board read ActiveSelf() as false through it.
    const auto overlay = [&](int x, int y) {
        return board.SlotAt(x, y)->GetComponentInChildren<SlotTutorialOverlay>(true);
    };

    EXPECT_EQ(overlay(2, 2)->CenterShape(), 5) << "a covered cell ringed by bright ones opens all four corners";
    EXPECT_EQ(overlay(4, 4)->CenterShape(), -1);
    // (4, 4) is bright and lies in the last row. Its neighbours (3, 4) and (5, 4) are covered and
    // nothing lies below, so both lower corners are enclosed, while the bright (4, 3) keeps the
    // upper two open.
    EXPECT_EQ(overlay(4, 4)->CornerAngles(), (std::vector<float>{90, 180})) << "cells off the board count as covered";
    EXPECT_EQ(overlay(5, 4)->CenterShape(), 1) << "only the corner towards the three bright cells opens";
    EXPECT_EQ(overlay(1, 0)->CenterShape(), 0) << "the blocked and missing cells count as covered";
    EXPECT_FALSE(overlay(0, 0)->GetGameObject()->ActiveSelf()) << "a blocked cell shows no cover";
    // Three neighbours of this corner cell, (4, 0), (4, 1) and (5, 1), are covered and the others
    // are off the board, so no corner opens.
    EXPECT_EQ(overlay(5, 0)->CenterShape(), 0);

    // Clearing the flag alone must hide the cover; no second shaping pass is made here.
    for (const Ref<Slot>& slot : board.VisibleSlots()) {
        slot->SetTutorialOverlayActive(false);
    }
    EXPECT_FALSE(overlay(2, 2)->GetGameObject()->ActiveSelf());
}

// The actions are asked directly, without a level or a running tutorial. All of them share one
// host object, and each is given its message before its first question.
TEST(TutorialActions, EachAcceptsOnlyWhatItsMessageLists) {
    const test::TestBoard board(Ruleset::Arctic, {"12121", "21212", "12121", "21212", "12121", "21212"});
    const auto at = [&](int x, int y) { return board.At(x, y); };
    const Ref<GameObject> host = GameObject::Create("Actions");

    const auto swap = host->AddComponent<TutorialActionSwap>();
    auto swapMessage = New<TutorialActionSwapMessage>();
    swapMessage->slot1X = 2;
    swapMessage->slot1Y = 3;
    swapMessage->slot2X = 2;
    swapMessage->slot2Y = 4;
    swap->SetupWithMessage(swapMessage);
    // Both listed cells are needed, in either order. One listed cell with a stranger fails, and so
    // does the right pair with a third cell added.
    EXPECT_TRUE(swap->ValidMove({at(2, 4), at(2, 3)}));
    EXPECT_FALSE(swap->ValidMove({at(2, 3), at(3, 3)}));
    EXPECT_FALSE(swap->ValidMove({at(2, 3), at(2, 4), at(2, 2)}));

    const auto tap = host->AddComponent<TutorialActionTap>();
    auto tapMessage = New<TutorialActionTapMessage>();
    // The lists pair up by index, giving (4, 1), (4, 2) and (3, 2). The first pair is special: the
    // accepted swaps below contain (4, 1), on either side, and the listed pair without it is
    // refused.
    tapMessage->x = {4, 4, 3};
    tapMessage->y = {1, 2, 2};
    tapMessage->swapAllowed = true;
    tap->SetupWithMessage(tapMessage);
    const struct {
        int x1, y1, x2, y2;
        bool tapped, swapped;
    } taps[] = {
        {4, 1, 4, 2, true, true},  // first listed cell, and one in its column
        {3, 2, 4, 1, false, true}, // off the first cell's column, but a listed partner of it
        {4, 2, 3, 2, true, false}, // neither is the first listed cell
    };
    for (const auto& c : taps) {
        EXPECT_EQ(tap->ValidTap(at(c.x1, c.y1)), c.tapped) << c.x1 << "," << c.y1;
        EXPECT_EQ(tap->ValidMove({at(c.x1, c.y1), at(c.x2, c.y2)}), c.swapped) << c.x1 << "," << c.y1;
    }
    // The message is changed after the action was set up with it and no new setup follows, so the
    // refusal shows that the action reads the shared message when asked.
    tapMessage->swapAllowed = false;
    EXPECT_FALSE(tap->ValidMove({at(4, 1), at(4, 2)}));
    tap->SetupWithMessage(New<TutorialActionTapMessage>());
    EXPECT_FALSE(tap->ValidTap(at(4, 1))) << "an empty list accepts nothing";

    const auto target = host->AddComponent<TutorialActionUseBoostOnSlot>();
    auto targetMessage = New<TutorialActionUseBoostOnSlotMessage>();
    targetMessage->slotX = 3;
    targetMessage->slotY = 3;
    // Further cells may be listed beside slotX and slotY, and each of them is accepted just as the
    // main one is.
    targetMessage->slots.push_back(New<PuzzlePointMessage>(IntVector2{3, 4}));
    target->SetupWithMessage(targetMessage);
    EXPECT_TRUE(target->ValidBoostSlotSelected(at(3, 3)));
    EXPECT_TRUE(target->ValidBoostSlotSelected(at(3, 4)));
    EXPECT_FALSE(target->ValidBoostSlotSelected(at(4, 4)));
}

TEST_F(TutorialTest, TheFirstBubbleWaitsForTheBoardToFadeIn) {
    puzzle.WaitForApplication();
    SkipHomeIntroductions(driver);
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    // The wait ends as soon as the dialog is found, so the idle check belongs to that moment.
    // Advancing any further would let the fade finish and hide a bubble that came too early.
    driver.WaitUntil([] { return bool(Driver::Find("TutorialDialog")); }, "the first step's dialog");
    EXPECT_TRUE(Game().BoardIsIdle()) << "the bubble shows over a board that is still fading in";
}

TEST_F(TutorialTest, TheFirstLevelTeachesTheFirstSwapAndIsWonByTouch) {
    puzzle.EnterLevel(1);
    ASSERT_TRUE(Game().Moves().InTutorial());
    ASSERT_EQ(Teacher()->CurrentStep()->action->ActionType(), TutorialActionType::Swap);
    // The cells are read from the suggested match instead of being written out here, and they are
    // read before the swap, while the match still describes the board.
    const Ptr<Match> taught = Game().State().suggestedMatch;
    ASSERT_TRUE(taught && taught->HasSlotsToSwap());
    puzzle.Swap(taught->slot1ToSwap->Position(), taught->slot2ToSwap->Position());
    puzzle.CloseTutorialDialog();
    EXPECT_FALSE(Game().Moves().InTutorial());
    puzzle.PlayBot();
    EXPECT_EQ(Game().Flow().FlowState(), GameFlowState::Won);
}

using TutorialOnEachShape = test::GameFixture;

// On a screen on its side the band above the board is short, and the second level's tip lay on the board's top row.
TEST_F(TutorialOnEachShape, TheSecondLevelsTipHidesNoCellOfTheBoard) {
    OnEachShape([&](DeviceShape) {
        // Made anew for each shape, because this fixture offers only the general driver.
        PuzzleDriver puzzle(driver);
        puzzle.EnterLevel(2);
        driver.Advance(3);
        const Ref<GameObject> panel = driver.WaitFor("TutorialDialog/Panel");
        const Rect tip = GetScreenRect(&RectTransform::Of(*panel->GetTransform()),
                                       Canvas::Of(*panel->GetTransform())->EventCamera());
        const Ref<Camera> camera = Game().MainCamera();
        // A cell is measured as 0.9 by 0.9 world units round its position, so a tip that merely
        // grazes the outer rim of a cell does not count as covering it.
        constexpr float kHalfCell = 0.45f;
        for (const Ref<Slot>& slot : Game().Board().VisibleSlots()) {
            // Both corners go through the main camera, since the tip's rectangle is already in
            // screen space and the two can be compared only there.
            const Vec3 low = camera->WorldToScreenPoint(slot->WorldPosition() - Vec3(kHalfCell, kHalfCell, 0));
            const Vec3 high = camera->WorldToScreenPoint(slot->WorldPosition() + Vec3(kHalfCell, kHalfCell, 0));
            EXPECT_FALSE(tip.Overlaps(Rect::FromMinMax(Vec2(low), Vec2(high))))
                << "the tip covers the cell " << slot->X << "," << slot->Y;
        }
    });
}

} // namespace
} // namespace velmora
