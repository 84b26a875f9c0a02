/*
 * Tests how a room's scene tree becomes the cells a player decorates, from reading object names to
 * showing the chosen option. Most tests write a small tree as XML, let HomeBuilder::AttachCells
 * build its cells against hand-made content, and check the result. A choice is stored with
 * SetCellOption and shows after Refresh, while DisplayOption previews an option with nothing
 * stored first. Object names, content entries and stored choices meet in one cell id, so all three
 * must agree on it.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Template.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/HomeBuilder.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/user/UserStateMessage.h"
#include "render/techart/AnimationOverride.h"
#include "render/techart/LightVectors.h"
#include "render/techart/SceneLighting.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

// A cell's id is the room times 1000 plus the number in its name, so cell02 of this room is
// 207002. The tests spell these ids out and must change along with this value.
constexpr int64_t kRoom = 207;

/// A room of hand-made content and a scene tree that names its cells as a room scene does.
class CellsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // One cell for each phase listed, numbered from 1: 207001 and 207002 are of phase 1,
        // 207003 of phase 2.
        room = AddRoom(kRoom, {1, 1, 2});
        Hold(kRoom);
        home = GameObject::Create("Home")->AddComponent<HomeController>();
    }

    /// Builds the cells of a tree under a root, as the home does once a room's scene has loaded.
    std::vector<Ref<CellBehaviour>> Attach(std::string_view children) {
        // The tree is kept in the fixture because tests search it after the build for objects that
        // are not cells.
        root = Instantiate(Template::FromXml(Concat(R"(<Object name="Room">)", children, "</Object>")));
        std::vector<Ref<CellBehaviour>> cells;
        HomeBuilder::AttachCells(cells, kRoom, root, nullptr);
        return cells;
    }

    // Only the child's own active flag counts, not its parents'. A missing child also answers
    // false, so a negative check proves something only when the tree has that child.
    static bool Shows(const Ref<CellBehaviour>& cell, std::string_view child) {
        const Ref<Transform> found = cell->GetTransform()->Find(child);
        return found && found->GetGameObject()->ActiveSelf();
    }

    // Tests change this content before they build the cells, since the build looks each cell up in
    // it.
    Ptr<ExpansionMessage> room;
    Ref<HomeController> home;
    Ref<GameObject> root;
};

// The names of the options are their ids. They start at 1, as 0 is what ActiveOption answers when
// no option shows.
constexpr std::string_view kOptions = R"(
    <Object name="Old"><c:MeshRenderer/></Object><Object name="1"><c:MeshRenderer/></Object>
    <Object name="2"><c:MeshRenderer/></Object><Object name="3"><c:MeshRenderer/></Object>)";

TEST(HomeBuilder, ReadsTheCellNumberFromTheStartOfAName) {
    // In room 7, cell12 gives 7 * 1000 + 12 = 7012, whatever follows the digits. Of a longer
    // number the last three digits count, so 1005 gives 7005. An answer of 0 means no usable
    // number, which is why cell0 is not 7000.
    const std::pair<std::string_view, int64_t> cases[] = {
        {"cell12", 7012},   {"cell 12", 7012}, {"cell12_blue", 7012}, {"cell12 (1)", 7012},
        {"cell1005", 7005}, {"cell0", 0},      {"cellX", 0},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(HomeBuilder::GetIDFromName(7, name), id) << name;
    }
    // Of the names above only cellX has no digits; the failure is logged and answered with 0, not
    // thrown.
    EXPECT_TRUE(Logged("FormatException: X"));
    // The highest set bit gives the layer: 6 is binary 110, so bit 2 wins over bit 1. Zero and
    // negative masks give 31.
    for (const auto& [mask, layer] : {std::pair{1, 0}, {2, 1}, {4, 2}, {6, 2}, {0, 31}, {-3, 31}}) {
        EXPECT_EQ(HomeBuilder::ToLayer(mask), layer) << mask;
    }
}

// Runs only the search by name, without building cells. Cells inside a container are found too,
// and the sofa is passed over, so 207006 is not among the ids.
TEST_F(CellsTest, TheNamesOfTheTreeSayWhatBelongsToWhichCell) {
    root = Instantiate(Template::FromXml(R"(<Object name="Room">
        <Object name="cell02_Rug_cta"/>
        <Object name="cell02_Rug"><Object name="Old"/><Object name="1"/><Object name="Before"/></Object>
        <Object name="cell02_Rug_cta" pos="1 2 3"/>
        <Object name="cameraFromTheAuthor"/>
        <Object name="container_left"><Object name="cell03_Lamp"><Object name="1"/></Object></Object>
        <Object name="cell5"><Object name="1"/></Object>
        <Object name="cell5"><Object name="2"/></Object>
        <Object name="minVersion_99.0_cell06_Sofa" active="false"><Object name="1"/></Object>
        <Object name="cellX"/>
    </Object>)"));
    HomeBuilder::CellInfos infos;
    HomeBuilder::FindAllCellObjects(kRoom, root->GetTransform(), infos);

    std::vector<int64_t> ids;
    for (const auto& [id, info] : infos) {
        ids.push_back(id);
    }
    // The comparison depends on the order of the walk; ascending ids and the order in the tree
    // agree here.
    EXPECT_EQ(ids, (std::vector<int64_t>{207002, 207003, 207005}));
    const CellInfo& rug = infos.at(207002);
    ASSERT_TRUE(rug.customCTASpot);
    EXPECT_EQ(rug.customCTASpot->GetTransform()->Position(), Vec3(1, 2, 3)) << "a spot before its cell is ignored";
    // A child's name picks its list: Old and Before each have their own, and a number makes a new
    // item.
    EXPECT_EQ(rug.oldItems.size(), 1u);
    EXPECT_EQ(rug.beforeItems.size(), 1u);
    EXPECT_EQ(infos.at(207005).newItems.size(), 2u) << "two objects of one cell make one";
    EXPECT_TRUE(Logged("Invalid Object Name: cellX"));
    // A removal may wait for the end of the frame, so frames run before the tree is searched for
    // the camera.
    StepFrames();
    EXPECT_FALSE(root->GetTransform()->Find("cameraFromTheAuthor"));
    EXPECT_TRUE(root->GetTransform()->Find("minVersion_99.0_cell06_Sofa")) << "a newer app's cell stays as it was";
}

TEST_F(CellsTest, ACellShowsItsOldStateThenItsChoiceAndNothingOnceAnotherMakesItObsolete) {
    // The list stands on the cell that does the replacing: a choice in cell 2 hides cell 1.
    room->cells.at(207002)->obsoleteIds = {207001};
    const auto cells = Attach(Concat(R"(<Object name="cell01_Sofa">)", kOptions, R"(</Object>
        <Object name="cell01_Sofa_cta" pos="0 2 0"/>
        <Object name="cell02_Wall">)",
                                     kOptions, R"(</Object>
        <Object name="cell09_Unknown"><Object name="1"/></Object>)"));
    // Three cells are named in the tree, but the content has no 207009, so that one is logged and
    // left out.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Logged("Cell 207009 not found"));
    const Ref<CellBehaviour> sofa = cells[0];
    EXPECT_TRUE(Shows(sofa, "Old"));
    EXPECT_FALSE(Shows(sofa, "1"));
    EXPECT_EQ(sofa->ActiveOption(), 0);
    EXPECT_EQ(sofa->CTATransform()->Position(), Vec3(0, 2, 0));
    EXPECT_TRUE(sofa->Customizable());

    UserCells().SetCellOption(207001, 2, false);
    sofa->Refresh();
    EXPECT_FALSE(Shows(sofa, "Old"));
    EXPECT_TRUE(Shows(sofa, "2"));
    EXPECT_FALSE(Shows(sofa, "1") || Shows(sofa, "3"));
    EXPECT_EQ(sofa->ActiveOption(), 2);

    // The sofa's own choice of 2 is not taken back, yet it must report 0: being obsolete outranks
    // a stored option.
    UserCells().SetCellOption(207002, 1, false);
    sofa->Refresh();
    EXPECT_FALSE(Shows(sofa, "Old") || Shows(sofa, "1") || Shows(sofa, "2") || Shows(sofa, "3"));
    EXPECT_EQ(sofa->ActiveOption(), 0);
}

TEST_F(CellsTest, BrowsingPreviewsOneOptionAndTheOptionsAreFoundByName) {
    const auto cells = Attach(Concat(R"(<Object name="cell01_Sofa">)", kOptions, "</Object>"));
    const Ref<CellBehaviour> sofa = cells.at(0);
    sofa->DisplayOption(3);
    EXPECT_TRUE(Shows(sofa, "3"));
    EXPECT_FALSE(Shows(sofa, "Old") || Shows(sofa, "1") || Shows(sofa, "2"));
    EXPECT_EQ(sofa->ActiveOption(), 3);
    EXPECT_EQ(sofa->SelectedOption(), 3);
    // Indexes count from 0 over the options in the tree, without the old state, so option 3 sits
    // at index 2. Both lookups answer 0 on a miss, which for IndexForOption looks the same as
    // finding the first option.
    EXPECT_EQ(sofa->IndexForOption(3), 2);
    EXPECT_EQ(sofa->IndexForOption(8), 0) << "an option that no object carries counts as the first";
    EXPECT_EQ(sofa->OptionIdForIndex(1), 2);
    EXPECT_EQ(sofa->OptionIdForIndex(9), 0);
    EXPECT_EQ(sofa->AvailableOptionsCount(), 3);
}

TEST_F(CellsTest, AnOldStateOfAPhaseShowsOnlyInThatPhaseAndTheRendererCatchesTaps) {
    const auto cells = Attach(R"(<Object name="cell03_Shelf">
        <Object name="PhaseOld"><c:MeshRenderer/></Object><Object name="1"><c:MeshRenderer/></Object>
        <Object name="2"><Object name="no_collide_glow"><c:MeshRenderer/></Object></Object></Object>)");
    const Ref<CellBehaviour> shelf = cells.at(0);
    EXPECT_FALSE(Shows(shelf, "PhaseOld")) << "the cell is of phase 2, the player in phase 1";
    // A hidden object gets its collider as well. A renderer with no_collide in its name gets none,
    // even when it lies below an option.
    EXPECT_TRUE(shelf->GetTransform()->Find("PhaseOld")->GetGameObject()->GetComponent<Collider>());
    EXPECT_FALSE(shelf->GetTransform()->Find("2/no_collide_glow")->GetGameObject()->GetComponent<Collider>());
}

TEST_F(CellsTest, ACellKeepsItsWindowLightAndTheRoomsLightVectorGetsItsFurnitureGizmo) {
    const auto cells = Attach(Concat(R"(<Object name="cell01_Window">
        <c:WindowLightOverride ColorOne="#ff0000" ColorTwo="#00ff00" ColorThree="#0000ff"/>)",
                                     kOptions, R"(</Object>
        <Object name="KeyLight"><c:RotationVector lightDistance="11" lightGamma="0.6"/></Object>)"));
    // The light is read from the built cell, so the component must have been carried over from the
    // scene's object. The gizmo below comes from a separate call over the whole tree, and takes
    // its distance and gamma from the RotationVector beside it.
    const Ref<WindowLightOverride> light = cells.at(0)->GetComponent<WindowLightOverride>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->ColorTwo, Color::FromBytes(0, 255, 0));
    HomeBuilder::AddDIYRotationVectorGizmo(root);
    const Ref<rotationVectorGizmoDIY> gizmo =
        root->GetTransform()->Find("KeyLight")->GetGameObject()->GetComponent<rotationVectorGizmoDIY>();
    ASSERT_TRUE(gizmo);
    EXPECT_EQ(gizmo->lightDistance, 11);
    EXPECT_FLOAT_EQ(gizmo->lightGamma, 0.6f);
}

TEST_F(CellsTest, BrowsingAPondWithASplashSwitchesTheImpactWavesAtOnceAndBackForAnOptionWithout) {
    const auto cells = Attach(R"(<Object name="cell02_Pond">
        <Object name="Old"><c:MeshRenderer/></Object><Object name="1"><c:MeshRenderer/></Object>
        <Object name="2"><c:MeshRenderer/><Object name="Splash"><c:ImpactPositionGizmo/></Object></Object></Object>
        <Object name="Impacts"><c:ImpactPositionController/></Object>)");
    const Ref<CellBehaviour> pond = cells.at(0);
    const Ref<ImpactPositionController> impacts =
        root->GetTransform()->Find("Impacts")->GetGameObject()->GetComponent<ImpactPositionController>();
    // The gizmo is reached through the built cell, so it can be handed over only after the build.
    // No frame runs between the calls below, so DisplayOption itself must switch the flag.
    impacts->impactGizmos = {Ref<GameObject>(pond->GetTransform()->Find("2/Splash")->GetGameObject())};

    pond->DisplayOption(2);
    EXPECT_TRUE(impacts->shouldEnable) << "before the controller's own check of the next frame";
    pond->DisplayOption(1);
    EXPECT_FALSE(impacts->shouldEnable);
}

TEST_F(CellsTest, APiecesOverrideLinksTheCellsThatStandOnItAndAnUnnamedChildLinksNone) {
    // AddRoom made only cells 1 to 3, so the bench needs its own entry or the build would drop it
    // as unknown.
    const auto bench = room->cells[207100] = New<CellMessage>();
    bench->id = 207100;
    bench->expansionID = kRoom;
    bench->phase = 1;
    // Attach is not used because the children have to be linked after the tree is made and before
    // its cells are built.
    root = Instantiate(Template::FromXml(Concat(R"(<Object name="Room">
        <Object name="cell01_Table"><c:AnimationOverride animationType="Calm"/>)",
                                                kOptions, R"(</Object>
        <Object name="cell02_Chairs">)",
                                                kOptions, R"(</Object>
        <Object name="cell100_Bench">)",
                                                kOptions, R"(</Object></Object>)")));
    // The chairs, and a child that the builder cannot name.
    root->GetTransform()->Find("cell01_Table")->GetGameObject()->GetComponent<AnimationOverride>()->childCells = {
        Ref<GameObject>(root->GetTransform()->Find("cell02_Chairs")->GetGameObject()), Ref<GameObject>()};
    std::vector<Ref<CellBehaviour>> cells;
    HomeBuilder::AttachCells(cells, kRoom, root, nullptr);
    ASSERT_EQ(cells.size(), 3u);
    const Ref<AnimationOverride> table = cells[0]->GetComponent<AnimationOverride>();
    ASSERT_TRUE(table) << "the built cell carries the override";
    EXPECT_EQ(table->animationType, PlacementAnimationType::Calm);
    // Links are held as cell ids until every cell has its new object. The empty child becomes 0
    // and keeps its place in the list.
    EXPECT_EQ(table->childCellNumbers, (std::vector<int64_t>{207002, 0}));

    // Turns the ids back into objects, so it needs the finished list of cells. The 0 must find
    // nothing, although 207100 % 100 is 0 too.
    HomeController::FindLinkedCellsForAnimationOverride(cells);
    ASSERT_EQ(table->childCells.size(), 2u);
    EXPECT_EQ(table->childCells[0], Ref<GameObject>(cells[1]->GetGameObject())) << "the chairs' new cell object";
    EXPECT_FALSE(table->childCells[1]) << "not the bench, cell 100, which the last two digits alone would match";
}

TEST_F(CellsTest, ACellKeepsHowItStandsFurnitureAndMovesByThePiecesChosenInTheCellItFollows) {
    // An entry in diyItems is what makes an option a piece of furniture with a category.
    for (const auto& [id, category] : {std::pair{4001, 2}, {4002, 3}}) {
        const auto piece = App::Context()->diyItems[id] = New<DIYItemMessage>();
        piece->id = piece->expansionId = id;
        piece->category = category;
    }
    // The lamp follows cell 2. Expansions and offsets pair up by position, so 4001 goes with 0 1 0
    // and 4003 with 5 5 5, while the single offset is for any piece of category 2.
    const std::vector<Ref<CellBehaviour>> cells = Attach(Concat(R"(
        <Object name="cell01_Lamp"><c:DIYCustomOffsetBehaviour diyCellId="2" diyOffsetCategory="2" offset="0 0 1"
            expansions="4001 4003" offsets="0 1 0; 5 5 5"/>
            <c:DIYCustomBehaviour category="2" quantity="2" offsets="1 0 0; -1 0 0" layer="4"/>)",
                                                                kOptions, R"(</Object>
        <Object name="cell02_Chair">)",
                                                                kOptions, "</Object>"));
    ASSERT_EQ(cells.size(), 2u);
    const DIYPlacement* twoChairs = cells[0]->DIYPlacementFor(2);
    ASSERT_TRUE(twoChairs) << "the cell keeps how it stands its pieces";
    EXPECT_EQ(twoChairs->quantity, 2);
    EXPECT_EQ(twoChairs->offsets, (std::vector<Vec3>{{1, 0, 0}, {-1, 0, 0}}));
    EXPECT_EQ(twoChairs->layer, 4);
    EXPECT_FALSE(cells[0]->DIYPlacementFor(3));
    const Vec3 rest = cells[0]->GetTransform()->LocalPosition();
    // Piece 4001 earns both offsets, 0 0 1 and 0 1 0, which add up to 0 1 1. Option 2 shares its
    // number with the category but is no piece, so it must not move the lamp.
    const std::pair<int, Vec3> cases[] = {
        {4001, rest + Vec3(0, 1, 1)}, // the chairs' category, and this very piece
        {4002, rest},                 // a piece of another category, listed nowhere
        {2, rest},                    // an option of the room's own
    };
    for (const auto& [option, position] : cases) {
        SCOPED_TRACE(option);
        UserCells().SetCellOption(207002, option, false);
        cells[0]->Refresh();
        EXPECT_EQ(cells[0]->GetTransform()->LocalPosition(), position);
        // Moving the lamp 9 away on each axis shows that the new position is worked out from the
        // rest position, not added to the current one.
        cells[0]->GetTransform()->SetLocalPosition(rest + Vec3(9));
        cells[0]->RefreshForDIYOffset(207002, option);
        EXPECT_EQ(cells[0]->GetTransform()->LocalPosition(), position) << "a choice previewed on the chair";
    }
}

// Attach is bound to kRoom, so the build is repeated here for room 1, whose first cell is 1 * 1000
// + 1 = 1001. A stored option of 5 must come out as 3, both on show and in ActiveOption.
TEST_F(CellsTest, TheFirstRoomNeverShowsMoreThanItsThirdOption) {
    AddRoom(1, {1});
    Hold(1);
    root = Instantiate(Template::FromXml(
        Concat(R"(<Object name="Room"><Object name="cell01_Sofa">)", kOptions, R"(</Object></Object>)")));
    std::vector<Ref<CellBehaviour>> cells;
    HomeBuilder::AttachCells(cells, 1, root, nullptr);
    UserCells().SetCellOption(1001, 5, false);
    cells.at(0)->Refresh();
    EXPECT_TRUE(Shows(cells[0], "3"));
    EXPECT_EQ(cells[0]->ActiveOption(), 3);
}

TEST_F(CellsTest, TheRoomToFallBackOnIsTheLastNormalRoomBeforeThisOne) {
    // Rooms 1001 and 1002 are held between 101 and 301, and none of the answers may be one of
    // them.
    for (int64_t id : {101, 1001, 1002, 301}) {
        Hold(id);
    }
    // SetUp already holds kRoom, which could otherwise be the answer itself.
    saved->expansions.erase(kRoom);
    EXPECT_EQ(home->Downloads().PreviousExpansionToTry(301), 101);
    EXPECT_EQ(home->Downloads().PreviousExpansionToTry(101), 301) << "with none before it, the last of the list";
    EXPECT_EQ(home->Downloads().PreviousExpansionToTry(55555), 301);
}

} // namespace
} // namespace velmora::test
