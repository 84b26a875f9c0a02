/*
 * Covers undoable edits of scene objects, a wall that changes its display with its cell's
 * progress, and the pictures and snapshot names of rooms. An edit does nothing until Do, which
 * also takes the value that Undo puts back, so a series of edits has to be undone from last to
 * first. The wall reads its cell at Setup and again at Refresh.
 */
#include "config/player/PlayerCells.h"
#include "engine/templates/Template.h"
#include "home/HomeController.h"
#include "home/rooms/Room2DAssets.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/Undoables.h"
#include "home/rooms/WallBehaviour.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using RoomEditsTest = PlayerFixture;

TEST_F(RoomEditsTest, EditsUndoneInReverseOrderRestoreTheFirstValue) {
    const Ref<GameObject> lamp = GameObject::Create("Lamp");
    lamp->GetTransform()->SetPosition({1, 0, 0});
    // All the edits are built while the lamp stands at x = 1. The second one must still remember
    // 2, so the old value has to be read in Do and not in the constructor.
    std::vector<Ptr<IUndoable>> edits = {New<UndoableSetPosition>(lamp->GetTransform(), Vec3(2, 0, 0)),
                                         New<UndoableSetPosition>(lamp->GetTransform(), Vec3(3, 0, 0)),
                                         New<UndoableSetName>(lamp, "Blueprint lamp"),
                                         New<UndoableSetActive>(lamp, false)};
    for (const Ptr<IUndoable>& edit : edits) {
        edit->Do();
    }
    EXPECT_EQ(lamp->GetTransform()->Position(), Vec3(3, 0, 0));
    EXPECT_FALSE(lamp->ActiveSelf());
    // Backwards, the position goes from 3 to 2 and then to 1; each Undo finds the state that its
    // own Do left.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        (*edit)->Undo();
    }
    EXPECT_EQ(lamp->GetTransform()->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(lamp->Name(), "Lamp");
    EXPECT_TRUE(lamp->ActiveSelf());

    // Here x goes 1, 2, 3; undoing the first edit gives 1, and undoing the second then puts back
    // the 2 it had found.
    edits[0]->Do();
    edits[1]->Do();
    edits[0]->Undo();
    edits[1]->Undo();
    EXPECT_EQ(lamp->GetTransform()->Position(), Vec3(2, 0, 0)) << "undone in list order, the first edit's value stays";
}

TEST_F(RoomEditsTest, ShowingAnObjectThatWentMeanwhileIsNoFault) {
    const Ref<GameObject> chair = GameObject::Create("Chair");
    UndoableSetActive hide(chair, false);
    hide.Do();
    DestroyImmediate(chair);
    // The edit outlives its target, so Undo has to cope with an object that no longer exists.
    hide.Undo();
    EXPECT_TRUE(Logged("UndoableSetActive.Do() called on Chair with newActive=False"));
}

TEST_F(RoomEditsTest, AWallShowsItsFinalDisplayOnceItsCellIsDone) {
    AddRoom(207, {1});
    Hold(207);
    const Ref<GameObject> wall = Instantiate(
        Template::FromXml(R"(<Object view="WallBehaviour"><Object name="Base"/><Object name="Final"/></Object>)"));
    StepFrames();
    const Ref<WallBehaviour> display = wall->GetComponent<WallBehaviour>();
    EXPECT_TRUE(display->initialDisplay->ActiveSelf() && display->finalDisplay->ActiveSelf())
        << "without a cell both stay as the scene has them";
    // The cell's id is the room's id times 1000 plus the cell's place, so the only cell of room
    // 207 is 207001.
    display->Setup(context->expansions.at(207)->cells.at(207001));
    EXPECT_TRUE(display->initialDisplay->ActiveSelf());
    EXPECT_FALSE(display->finalDisplay->ActiveSelf());
    UserCells().SetCellOption(207001, 1, false);
    // The option was written to the player's data; the wall is then asked to read it again.
    display->Refresh();
    EXPECT_FALSE(display->initialDisplay->ActiveSelf());
    EXPECT_TRUE(display->finalDisplay->ActiveSelf());
}

TEST_F(RoomEditsTest, WithoutARoomThereAreNoPicturesAndTheSnapshotIsNamedForItsRoom) {
    // A home exists but no room was opened in it, so each lookup has to come back empty; the
    // snapshot's path needs only the id.
    GameObject::Create("Home")->AddComponent<HomeController>();
    EXPECT_FALSE(Room2DAssets::Current());
    EXPECT_FALSE(Room2DAssets::GetThumbnailSprite("sofa", 5));
    EXPECT_FALSE(Room2DAssets::GetNarrativeSprite("Blank"));
    EXPECT_EQ(RoomSnapshotter::PathForExpansionSnapshot(462).filename(), "roomSnapshot462.png");
}

} // namespace
} // namespace velmora::test
