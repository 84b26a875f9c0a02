/*
 * Sets the parlour's cells directly and checks the task list at two levels: the model that
 * RoomTaskListDataBuilder makes from them, and the dialog that RoomTaskListView presents. Tests of
 * the dialog often build a model of their own as well, to know which cell or cost to expect on the
 * screen. A model is built afresh after cells change, and the tests that go on to read open tasks
 * refresh the phase before that. The last tests buy from the dialog, once with the camera moving
 * and once with too few coins.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/graphics/Camera.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "hud/tasks/RoomTaskListModel.h"
#include "hud/tasks/RoomTaskListView.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"

#include <set>

namespace velmora::test {
namespace {

class RoomTaskList : public GameFixture {
protected:
    // Option 1 marks a cell as decorated; an untouched cell reads 0. The phase is not refreshed
    // here, so this suits checks of the room's counts; tests that read the open tasks refresh it
    // themselves.
    static void Decorate(std::initializer_list<int64_t> cells) {
        for (const int64_t cell : cells) {
            UserCells().InternalSetCellOption(cell, 1, false);
        }
    }

    // Waits for the list's "Tasks" object before asking for the view. Callers use the result
    // without a check, so the dialog must be able to open in the state they have set up.
    Ref<RoomTaskListView> Open() {
        RoomTaskListView::Present();
        driver.WaitFor("Tasks");
        return ViewManager::Main()->GetViewComponent<RoomTaskListView>();
    }
};

TEST_F(RoomTaskList, CountsTheRoomsCellsAndShowsTheProgressInTheDialog) {
    Decorate({462001, 462002, 462003, 462004});
    const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(kParlour);
    EXPECT_EQ(model.completedTasks, 4);
    EXPECT_EQ(model.totalTasks, 8);

    const Ref<RoomTaskListView> view = Open();
    // The name "Progress" is searched for twice: from the view it leads to the object with the
    // slider, and from that object to the one with the text. Four cells of eight give "4/8" and a
    // slider at 0.5.
    const Ref<GameObject> meter = FindRecursively(view->GetGameObject(), "Progress");
    EXPECT_EQ(FindRecursively(meter, "Progress")->GetComponent<FontController>()->GetText(), "4/8");
    EXPECT_FLOAT_EQ(meter->GetComponent<Slider>()->GetValue(), 0.5f);
    EXPECT_FALSE(FindRecursively(view->GetGameObject(), "AllDone")->ActiveSelf());
}

TEST_F(RoomTaskList, ListsOnlyOpenCellsInTheirOrderAndMarksALoneOneAsTheLast) {
    // The cells are not reset between rounds, so each list repeats those before it and the room
    // only moves forward, with none, one and then four cells done.
    for (const auto& done : std::vector<std::vector<int64_t>>{{}, {462001}, {462001, 462002, 462003, 462004}}) {
        SCOPED_TRACE(done.size());
        for (const int64_t cell : done) {
            UserCells().InternalSetCellOption(cell, 1, false);
        }
        // The cells were written directly, so the phase is brought up to date by hand before the
        // model is built from it.
        UserCells().RefreshPhase(kParlour);
        const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(kParlour);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(model.tasks.empty());
        EXPECT_LE(model.tasks.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(model.tasks, {}, &TaskItemData::order));
        EXPECT_TRUE(std::ranges::none_of(model.tasks, &TaskItemData::isCompleted));
        EXPECT_EQ(model.remainingTasksForPhase, static_cast<int>(model.tasks.size()));
        // The mark is expected exactly when one task is open; with two or three, the first must
        // not carry it.
        EXPECT_EQ(model.tasks.front().isLastTask, model.tasks.size() == 1);
        EXPECT_EQ(model.tasks.front().currencyIconPath, RoomTaskListDataBuilder::kCoinIcon);
    }
}

TEST_F(RoomTaskList, EachTasksPriceButtonShowsWholeInsideTheListAtEitherShape) {
    OnEachShape([&](DeviceShape) {
        const Ref<RoomTaskListView> view = Open();
        driver.Advance(1);
        const auto bounds = [](const Ref<GameObject>& object) {
            return RectUtility::ScreenBounds(*object->GetComponent<RectTransform>());
        };
        const Rect list = bounds(FindRecursively(view->GetGameObject(), "Viewport"));
        // Counted so that a list without a single "Buy" button fails, where the loop alone would
        // pass without having compared anything.
        int buttons = 0;
        for (const Ref<Button>& button : view->GetGameObject()->GetComponentsInChildren<Button>()) {
            if (button->GetGameObject()->Name() == "Buy") {
                ++buttons;
                const Rect buy = bounds(button->GetGameObject());
                // Only the left and right edges are compared, with one pixel of slack for
                // rounding.
                EXPECT_GE(buy.x, list.x - 1);
                EXPECT_LE(buy.XMax(), list.XMax() + 1) << "not cut off by the list's edge";
            }
        }
        EXPECT_GE(buttons, 1);
    });
}

// One or two open tasks used to sit at the top of a well sized for three, over an empty band. The room is
// decorated a task at a time, so that the list goes through its numbers of rows.
TEST_F(RoomTaskList, TheWellOfTasksEndsUnderItsLastRowAtEitherShape) {
    OnEachShape([&](DeviceShape) {
        std::set<size_t> rowCounts;
        // Each pass decorates one cell, so a room of eight runs out of tasks before twelve passes;
        // the limit keeps the loop finite if a cell does not take.
        for (int step = 0; step < 12; ++step) {
            const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(kParlour);
            if (model.tasks.empty()) {
                break;
            }
            const Ref<RoomTaskListView> view = Open();
            driver.Advance(1);
            const auto rows = view->GetGameObject()->GetComponentsInChildren<RoomTaskItemView>();
            rowCounts.insert(rows.size());
            const auto bounds = [](const GameObject& object) {
                return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
            };
            const Rect viewport = bounds(*FindRecursively(view->GetGameObject(), "Viewport"));
            // Screen y grows upwards, so a rect's y is its bottom edge. The search starts at the
            // viewport's top and goes down: rows ending at 500, 400 and 300 give 300, which must
            // lie within 2 of the viewport's bottom. With no rows it stays at the top and the
            // check fails.
            float lowest = viewport.YMax();
            for (const Ref<RoomTaskItemView>& row : rows) {
                lowest = std::min(lowest, bounds(*row->GetGameObject()).y);
            }
            EXPECT_NEAR(lowest, viewport.y, 2) << rows.size() << " rows end where the well does";
            // The dialog is closed before the cell changes, and the next pass opens it anew with
            // the remaining tasks.
            view->Hide();
            driver.Advance(1);
            UserCells().InternalSetCellOption(model.tasks.front().cellId, 1, false);
            UserCells().RefreshPhase(kParlour);
        }
        // The set is new for each shape, so the room has to pass through both counts at each of
        // them. Without this, the loop could pass having seen only full lists.
        EXPECT_TRUE(rowCounts.contains(1) && rowCounts.contains(2)) << "the room went through one and two rows";
    });
}

TEST_F(RoomTaskList, AnUnknownRoomHasNoTasksAndNoProgress) {
    const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(123456);
    EXPECT_TRUE(model.tasks.empty());
    // One sum checks all three counts, as none of them goes below zero.
    EXPECT_EQ(model.completedTasks + model.totalTasks + model.notificationCount, 0);
}

// The camera refuses to focus while it moves; the task's cell is then offered at once instead of never.
TEST_F(RoomTaskList, BuyingATaskWhileTheCameraMovesStillBuysTheCell) {
    // The camera rig is reached through the HomeController, so the room has to be loaded first.
    driver.WaitUntil([] { return HomeController::Instance()->Loaded(); }, "the room");
    const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(kParlour);
    ASSERT_FALSE(model.tasks.empty());
    const int64_t cell = model.tasks.front().cellId;
    const Ref<RoomTaskListView> view = Open();
    driver.WaitFor("Buy");
    HomeCamera& camera = HomeController::Instance()->GetHomeCameraRig();
    const Transform& now = *camera.camera->GetTransform();
    camera.AnimateTo(now.Position() + Vec3(0, 0.5f, 0), now.Rotation(), false, true, 3, false, {});
    // Makes sure that the camera is still moving when the buy comes; otherwise the test would only
    // cover the ordinary focus.
    ASSERT_TRUE(camera.IsAnimating());
    // Calls the row's handler directly instead of tapping the screen. The first row found is taken
    // to be the model's first task, whose cell is checked below.
    view->GetComponentInChildren<RoomTaskItemView>()->OnBuyButtonTapped();
    driver.Advance(1);
    // The cell is bought at once, or its choice of options is offered.
    EXPECT_TRUE(UserCells().GetCellOption(cell) > 0 || ViewPresentationManager::Instance().IsPresenting());
}

TEST_F(RoomTaskList, ATaskThePlayerCannotPayForSaysWhatItCostsAndLeavesTheListOpen) {
    driver.WaitUntil([] { return HomeController::Instance()->Loaded(); }, "the room");
    const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(kParlour);
    ASSERT_FALSE(model.tasks.empty());
    const TaskItemData& task = model.tasks.front();
    // One coin short is the narrowest case: a task that costs 50 would leave 49 in the wallet. It
    // is set before the dialog opens, so that the button is drawn for that balance.
    UserWallet().SetCoins(task.cost - 1);
    Open();
    driver.WaitFor("Buy");
    EXPECT_FALSE(Driver::Find("Buy")->GetComponent<Button>()->Interactable()) << "the button stays grey";
    // The tap goes to "Unlocked/Short", since the "Buy" button itself is not interactable.
    driver.Tap("Unlocked/Short");
    driver.Advance(0.3);
    const Ref<GameObject> need = Driver::Find("FloatingTextIconNeed/Text");
    ASSERT_TRUE(need) << "the need toast is on screen";
    // The toast names the full cost, not the one coin that is missing, in the number format of the
    // current language.
    EXPECT_EQ(need->GetComponent<FontController>()->GetText(),
              LocalizationManager::Instance().GetStringForNumber(task.cost));
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<RoomTaskListView>()) << "the list stays for another choice";
    EXPECT_EQ(UserCells().GetCellOption(task.cellId), 0);
}

} // namespace
} // namespace velmora::test
