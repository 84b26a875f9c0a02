/*
 * Checks where tutorial dialogs are placed, first as plain geometry and then in the running game.
 * The geometry tests feed made-up rooms and obstacles to the placement functions. The game tests
 * enter levels and let PlayTheLesson carry out each step, handing the open dialog to a fault
 * function that answers a text, empty when all is well. Those functions compare rectangles in
 * screen coordinates, so the same checks serve phones and tablets.
 */
#include "puzzle/tutorial/TutorialDialogPlacement.h"
#include "app/content/AppContext.h"
#include "core/extensions/DictionaryExtensions.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "support/GameFixture.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A board of 4 by 3 cells of 100 pixels from (100, 300), in a room of 600 by 800.
TutorialDialogRoom Room(const std::vector<IntVector2>& taught, const std::vector<IntVector2>& goals) {
    TutorialDialogRoom room{.bounds = {0, 0, 600, 800}};
    const auto among = [](const std::vector<IntVector2>& cells, IntVector2 cell) {
        return std::ranges::find(cells, cell) != cells.end();
    };
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Each cell goes into one list, and a cell that is both taught and a goal counts as
            // taught. Cell (1,1) is the square from (200, 400) to (300, 500).
            const Rect cell{100.f + 100 * x, 300.f + 100 * y, 100, 100};
            (among(taught, {x, y}) ? room.taught : among(goals, {x, y}) ? room.goals : room.cells).push_back(cell);
        }
    }
    return room;
}

TEST(TutorialDialogPlacement, KeepsOffTheTaughtCellsAndOnTheScreen) {
    // Places are centres, with y growing upwards. In the third case the box spans 380 to 580, over
    // the board's 300 to 600; going up to 700 is a shift of 220, going down to 200 one of 280, so
    // it goes up. In the fourth, 0.85 of 340 is 289, which fits into the 300 below the board. In
    // the last two the box is 400 wide at 0.8: centred on 200 it spares the right column, centred
    // on 400 the left one, where the goals are.
    const struct {
        const char* what;
        Vec2 preferred;
        Vec2 size;
        std::vector<IntVector2> taught;
        TutorialDialogPlace expected;
        std::vector<IntVector2> goals{};
    } cases[] = {
        {"a clear place is kept", {300, 150}, {400, 200}, {{0, 0}}, {{300, 150}, 1}},
        {"off the screen, it comes back on", {300, -50}, {400, 200}, {{0, 0}}, {{300, 100}, 1}},
        {"over the cells it moves off the board, to the nearer side",
         {300, 480},
         {400, 200},
         {{1, 1}},
         {{300, 700}, 1}},
        {"it shrinks rather than cover a row", {300, 150}, {400, 340}, {{1, 1}}, {{300, 150}, 0.85f}},
        {"with no room off the board it covers as few untaught cells as it can",
         {250, 450},
         {500, 440},
         {{0, 0}, {1, 0}},
         {{200, 587}, 0.8f}},
        {"of the untaught cells it would rather cover those without a goal's piece",
         {250, 450},
         {500, 440},
         {{0, 0}, {1, 0}},
         {{400, 587}, 0.8f},
         {{0, 1}, {0, 2}}},
    };
    for (const auto& c : cases) {
        const TutorialDialogPlace place = PlaceTutorialDialog(c.preferred, c.size, 1, Room(c.taught, c.goals));
        // The expected centres are rounded to whole pixels, hence the tolerance of one.
        EXPECT_NEAR(place.centre.x, c.expected.centre.x, 1) << c.what;
        EXPECT_NEAR(place.centre.y, c.expected.centre.y, 1) << c.what;
        EXPECT_FLOAT_EQ(place.scale, c.expected.scale) << c.what;
    }
}

// An obstacle costs the full strip on its side, even where it spans only part of it: the bar at
// the foot is 300 wide, yet the room starts at 120 across all 600. The last obstacle begins at
// 600, where the screen ends, and merely touching takes nothing.
TEST(TutorialDialogPlacement, TheRoomKeepsToTheWidestSideOfWhatStandsInIt) {
    const Rect screen{0, 0, 600, 800};
    const struct {
        const char* what;
        std::vector<Rect> obstacles;
        Rect expected;
    } cases[] = {
        {"a bar along the foot leaves the room above it", {{100, 0, 300, 120}}, {0, 120, 600, 680}},
        {"a column at the right leaves the room to its left", {{480, 200, 120, 500}}, {0, 0, 480, 800}},
        {"counters along the top and a bar along the foot leave the band between",
         {{0, 640, 180, 160}, {200, 640, 240, 160}, {100, 0, 300, 120}},
         {0, 120, 600, 520}},
        {"what stands beside the room takes nothing of it", {{600, 0, 100, 800}}, screen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoomClearOf(screen, c.obstacles), c.expected) << c.what;
    }
}

// Collects the puzzles of one schedule that have a tutorial with steps, in order and without
// repeats, since a puzzle can be in several sets. A missing schedule or set counts as empty.
std::vector<int> TeachingPuzzles() {
    std::vector<int> ids;
    for (const int set : GetValueOrDefault(App::Context()->puzzleSchedules, 507, {})) {
        for (const int id : GetValueOrDefault(App::Context()->puzzleSets, set, {})) {
            const Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(id, 0, 0, -1);
            if (level && level->tutorial && !level->tutorial->steps.empty() &&
                std::ranges::find(ids, id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

/// Empty when the dialog of the step lies on the screen and hides none of the cells it teaches.
std::string DialogFault(const TutorialStep& step) {
    // The step must have its dialog open; PlayTheLesson checks that before it calls.
    const Ref<Transform> panel = step.dialog->dialog->GetTransform()->Find("Panel");
    const Ref<ViewManager> views = ViewManager::Main();
    const Rect shown = Rect::FromMinMax(ViewManagerExtensions::ScreenRectMin(views, &RectTransform::Of(*panel)),
                                        ViewManagerExtensions::ScreenRectMax(views, &RectTransform::Of(*panel)));
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // Cutting the dialog to the screen leaves it unchanged only if it lies wholly inside.
    if (shown.Intersection(screen) != shown) {
        return "the dialog runs off the screen";
    }
    // Half the distance between two neighbouring cells as they appear on the screen, so the check
    // follows the board's size on each device.
    const float halfCell = glm::length(PuzzleDriver::ScreenPoint({1, 0}) - PuzzleDriver::ScreenPoint({0, 0})) / 2;
    for (const Ref<Slot>& slot : step.highlightedSlots) {
        const Vec2 centre = PuzzleDriver::ScreenPoint({slot->X, slot->Y});
        // Three pixels are taken off each side, so a dialog that just touches the edge of a cell
        // does not count. With a half cell of 50, the square tested is 94 wide.
        const float inner = halfCell - 3;
        if (shown.Overlaps({centre.x - inner, centre.y - inner, 2 * inner, 2 * inner})) {
            return Concat("the dialog hides the taught cell ", slot->X, ",", slot->Y);
        }
    }
    return "";
}

Rect ShownRect(GameObject& object) {
    const Ref<ViewManager> views = ViewManager::Main();
    RectTransform& rect = RectTransform::Of(*object.GetTransform());
    return Rect::FromMinMax(ViewManagerExtensions::ScreenRectMin(views, &rect),
                            ViewManagerExtensions::ScreenRectMax(views, &rect));
}

/// Plays the tutorial of the level entered, step by step as a player does, with each step's dialog in view for a
/// moment, and expects `fault` to find nothing wrong with any of them.
template <typename Fault>
void PlayTheLesson(Driver& driver, Fault&& fault) {
    PuzzleDriver puzzle(driver);
    GameController& game = GameController::Instance();
    // Carrying out a step's action is what moves the tutorial on, so the current step is fetched
    // afresh on each round.
    for (int stepNumber = 1; game.Moves().InTutorial(); ++stepNumber) {
        const Ref<TutorialStep> step = game.Game().GetTutorial()->CurrentStep();
        ASSERT_TRUE(step);
        // A step without a dialog passes at once; one with a dialog waits until it has been
        // created.
        driver.WaitUntil([&] { return !step->dialog || step->dialog->dialog; }, "the step's dialog");
        // Gives the dialog time to come to rest, since its rectangle is measured right after.
        driver.Advance(0.5);
        if (step->dialog && step->dialog->dialog) {
            EXPECT_EQ(fault(*step), "") << "step " << stepNumber;
        }
        const TutorialActionMessage& action = *step->stepMessage->action;
        if (step->action->ActionType() == TutorialActionType::Swap && action.swap) {
            puzzle.Swap({action.swap->slot1X, action.swap->slot1Y}, {action.swap->slot2X, action.swap->slot2Y});
        } else if (step->action->ActionType() == TutorialActionType::Dialog) {
            puzzle.CloseTutorialDialog();
        } else {
            // Other actions are not played here, so the lesson ends at such a step, after its
            // dialog has been checked.
            break;
        }
    }
}

using TutorialDialogs = GameFixture;

/// Empty when the step's dialog leaves the level's boosts, its pause button and the cells it teaches in sight.
std::string HidesTheBarOrTheLesson(const TutorialStep& step) {
    const Rect shown = ShownRect(*step.dialog->dialog->GetTransform()->Find("Panel")->GetGameObject());
    for (const char* control : {"Controls/Boosts", "Controls/RightBoosts", "Controls/Pause"}) {
        const Ref<GameObject> found = Driver::Find(control);
        // A control that the level lacks or does not show cannot be covered, so it is passed over.
        if (found && found->ActiveInHierarchy() && shown.Overlaps(ShownRect(*found))) {
            return Concat("the dialog covers ", control);
        }
    }
    return DialogFault(step);
}

// Upright on a phone, the first level's box stood under the board, over the top of the booster bar.
TEST_F(TutorialDialogs, TheFirstLevelsLessonsLeaveTheBoostsAndTheTaughtCellsInSightHoweverTheDeviceIsHeld) {
    constexpr int kLastEarlyLevel = 5;
    for (const HeldShape held : kHeldShapes) {
        SCOPED_TRACE(EnumName(held));
        LaunchHeld(held);
        // The game is launched first and turned afterwards, then given time to lay itself out
        // again.
        if (held == HeldShape::PhoneOnItsSide) {
            Screen::SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
            driver.Advance(2);
        }
        PuzzleDriver puzzle(driver);
        for (int level = 1; level <= kLastEarlyLevel; ++level) {
            SCOPED_TRACE(Concat("level ", level));
            puzzle.EnterLevel(level);
            driver.Advance(1);
            PlayTheLesson(driver, HidesTheBarOrTheLesson);
        }
    }
}

TEST_F(TutorialDialogs, AGreyedStepDimsTheWholeHeadsUpDisplayOnEitherShape) {
    constexpr int kFirstKeepsakeLevel = 21;
    OnEachShape([&](DeviceShape) {
        PuzzleDriver(driver).EnterLevel(kFirstKeepsakeLevel);
        // The shade belongs to a step with a dialog, so that step has to be up before anything is
        // measured.
        ASSERT_TRUE(PuzzleDriver::WaitsForTutorialDialog());
        driver.Advance(1);
        const Rect shade = ShownRect(*driver.WaitFor("Status/Shade"));
        for (const char* name : {"Moves", "Goals", "Character"}) {
            const Rect shown = ShownRect(*driver.WaitFor(Concat("Status/", name)));
            // The overlap equals the element only if the shade covers all of it; a partly covered
            // one fails.
            EXPECT_EQ(shown.Intersection(shade), shown) << name << " stays bright beside the dimmed rest";
        }
    });
}

TEST_F(TutorialDialogs, NoStepOfAPackagedLevelHidesWhatItTeachesOnEitherShape) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        // The fixture already runs on its default shape, so only the other one needs a launch. Its
        // own data folder keeps it from starting with the progress of the first run.
        if (shape != DefaultOptions().device) {
            LaunchOptions options = DefaultOptions();
            options.device = shape;
            options.dataFolder /= "other-shape";
            Launch(options);
        }
        PuzzleDriver puzzle(driver);
        const std::vector<int> ids = TeachingPuzzles();
        // Without this, an empty or shrunken list would let the loop below pass with little or
        // nothing checked.
        ASSERT_GT(ids.size(), 30u);
        for (const int id : ids) {
            SCOPED_TRACE(Concat(shape == DeviceShape::Phone ? "phone" : "tablet", ", puzzle ", id));
            puzzle.EnterPuzzle(id, 1, 1);
            PlayTheLesson(driver, [](const TutorialStep& step) { return DialogFault(step); });
        }
    }
}

} // namespace
} // namespace velmora::test
