/*
 * Checks the effects that go with changing a cell in the home: which particles play and where,
 * which pieces spring, how a wall is wiped, and how the blueprint look is put on and taken back.
 * The rules that depend on names are tried by renaming a loaded cell and asking it again, without
 * playing anything. The other tests place or preview real options, step the game into the middle
 * of the effect and again past its end, and compare the two moments. Effects are recognised by the
 * names of the objects that they add under the cell.
 */
#include "config/player/PlayerCells.h"
#include "config/player/PlayerWallet.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Skybox.h"
#include "home/HomeController.h"
#include "home/RoomLooks.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/Undoables.h"
#include "home/techart/WipeTransitionManager.h"
#include "messages/content/CellMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/NewPlayerHome.h"

namespace velmora::test {
namespace {

/// The real game at home in the parlour, whose cells are renamed to try the rules that names decide.
class CellEffects : public NewPlayerHome {
protected:
    // Looks at the cell's child objects by the start of their names, so a longer prefix is needed
    // to tell the burst from the spring's controller, which both begin with "pfx_home_item_".
    static int EffectsUnder(const Ref<CellBehaviour>& cell, std::string_view prefix) {
        int count = 0;
        for (const Ptr<GameObject>& child : cell->GetGameObject()->ChildObjects()) {
            count += child->Name().starts_with(prefix) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CellEffects, TheCellsNameChoosesItsParticlesAndWhereTheyPlay) {
    struct Case {
        std::string_view name;
        std::string_view prefix;
        Vec3 position;
    };
    const Ref<CellBehaviour> cell = Cell(kTidyUp);
    // Read once before the renaming, so each case is compared with the same point.
    const Vec3 centre = cell->FurnitureBounds().center;
    for (const Case& c : {
             // Prefix and place are separate choices: "Floor Rug" and "Floor Decor" share their
             // particles, but only the first plays near the origin, 0.2 above it. "Big Rug" falls
             // back to the general item, so containing the word Rug is not enough.
             Case{"Floor Rug", "pfx_home_floor_", {0, 0.2f, 0}},
             Case{"Wall Decor", "pfx_home_wall_art_", centre},
             Case{"Walls", "pfx_home_wall_", centre},
             Case{"Mirror", "pfx_home_wall_art_", centre},
             Case{"Ceiling", "pfx_home_ceiling_", {0, -0.2f, 0}},
             Case{"Floor Decor", "pfx_home_floor_", centre},
             Case{"Rug", "pfx_home_rug_", centre},
             Case{"Big Rug", "pfx_home_item_", centre},
             Case{"Sofa", "pfx_home_item_", centre},
         }) {
        cell->Cell()->name = std::string(c.name);
        EXPECT_EQ(cell->GetParticleType(PlacementParticles::None), c.prefix) << c.name;
        EXPECT_EQ(cell->GetPositionForParticles(), c.position) << c.name;
    }
    // The cell is still called "Sofa" from the last case, so a type that is passed in takes
    // precedence over the name.
    EXPECT_EQ(cell->GetParticleType(PlacementParticles::SuperSmallWall), "pfx_home_super_small_wall_");
    // The two functions order the words differently for the same type, \"super_small_wall\"
    // against \"wall_super_small\", so their results cannot be exchanged.
    EXPECT_EQ(cell->GetPlacementParticleType(PlacementParticles::SuperSmallWall), "pfx_home_wall_super_small_");
    EXPECT_EQ(cell->GetPlacementParticleType(PlacementParticles::Plants), "pfx_vur_plants_");
}

TEST_F(CellEffects, CalmAndLargeSetsFollowTheNameAndTheSize) {
    const Ref<CellBehaviour> cell = Cell(kTidyUp);
    // The match depends on case, as the two spellings of the window cell show.
    for (const auto& [name, calm] : std::initializer_list<std::pair<std::string_view, bool>>{{"Window_cell", true},
                                                                                             {"window_cell", false},
                                                                                             {"Wall Art", true},
                                                                                             {"Front Door", true},
                                                                                             {"Sofa", false}}) {
        cell->Cell()->name = std::string(name);
        EXPECT_EQ(cell->ShouldUseCalmAnimationSet(), calm) << name;
    }
    EXPECT_TRUE(Cell(kWalls)->ShouldUseLargeAnimationSet()) << "walls span the room";
    EXPECT_FALSE(Cell(kTidyUp)->ShouldUseLargeAnimationSet()) << "a few boxes do not";
    EXPECT_TRUE(Cell(kFloor)->ShouldUseExtraLargeParticles()) << "the floor is 8 by 6";
    EXPECT_FALSE(Cell(kTidyUp)->ShouldUseExtraLargeParticles());
}

TEST_F(CellEffects, PlacingAPieceSpringsItAndBurstsItsParticlesOnTheCell) {
    // Exactly the price of this cell, so the purchase leaves nothing over.
    UserWallet().SetCoins(Cell(kTidyUp)->GetCellCost());
    Cell(kTidyUp)->DisplayOption(2);
    // Gives whatever the preview starts time to end, so the counts below belong to the placing.
    driver.Advance(2);
    Cell(kTidyUp)->CompleteCell(2, false);
    driver.Step(2);
    EXPECT_EQ(EffectsUnder(Cell(kTidyUp), "pfx_home_item_placed"), 1) << "the particles of a piece";
    EXPECT_EQ(EffectsUnder(Cell(kTidyUp), "pfx_home_item_controller"), 1) << "and the controller of its spring";
    const Ref<GameObject> placed = Cell(kTidyUp)->GetActiveObject();
    // Short enough to catch the spring in motion; the two seconds further down are for its end.
    driver.Advance(0.1);
    EXPECT_NE(placed->GetTransform()->LocalScale(), Vec3(1)) << "the piece squashes as it lands";
    driver.Advance(2);
    // An exact comparison, so the spring has to finish on a scale of 1 and not merely close to it.
    EXPECT_EQ(placed->GetTransform()->LocalScale(), Vec3(1)) << "and settles";
    EXPECT_EQ(EffectsUnder(Cell(kTidyUp), "pfx_home_item_placed"), 0) << "the burst goes once it has played";
}

TEST_F(CellEffects, ANewKitchenTableMakesTheChairsAtItSpringWithIt) {
    // `held` and the saved entry point to the same message, so setting the id below changes what
    // is saved. The room and its cells are filled in before the visit, so that it loads with its
    // pieces in place.
    const auto held = Saved().expansions[kKitchen] = New<UserExpansionMessage>();
    held->id = kKitchen;
    for (int cell = 1; cell <= 5; ++cell) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(kKitchen, cell), 1, false);
    }
    driver.Run(Concat("visit ", kKitchen));
    driver.Advance(2);
    const Ref<CellBehaviour> table = Cell(CellMessage::IdInExpansion(kKitchen, 4));
    const Ref<CellBehaviour> chairs = Cell(CellMessage::IdInExpansion(kKitchen, 5));
    // Taken from the chairs before the table changes. Only the table gets a new option, so any
    // movement of this object was passed on from it.
    const Ref<GameObject> seat = chairs->GetActiveObject();
    table->UpdateCellOption(2);
    driver.Advance(0.1);
    EXPECT_EQ(EffectsUnder(chairs, "pfx_home_item_controller"), 1) << "the chairs spring";
    EXPECT_NE(seat->GetTransform()->LocalScale(), Vec3(1));
    // The contrast to the chairs: it would fail if a change made every piece in the room spring.
    EXPECT_EQ(EffectsUnder(Cell(CellMessage::IdInExpansion(kKitchen, 1)), "pfx_home_item_controller"), 0)
        << "the cabinets, which stand apart, do not";
}

TEST_F(CellEffects, AWallChangesByTheWipeFromTheFinishThatWasThere) {
    UserWallet().SetCoins(100000);
    Cell(kTidyUp)->CompleteCell(1, false);
    const Ref<CellBehaviour> walls = Cell(kWalls);
    const Ref<WipeTransitionManager> wipe = walls->GetComponentInChildren<WipeTransitionManager>(true);
    ASSERT_TRUE(wipe) << "the back wall carries a wipe mesh";
    walls->DisplayOption(2);
    driver.Step(2);
    const Ptr<Material> material = wipe->WipeMaterial();
    // Read after only two steps, while the value is still strictly between -3 and 3. One second
    // later it must equal the resting value exactly.
    const float early = material->GetFloat("_Wipe");
    EXPECT_LT(early, 3);
    EXPECT_GT(early, -3) << "the old paint is being wiped away";
    // Compared with the first wipe material, which carries the earlier finish, and not with the
    // option that has just been chosen.
    EXPECT_EQ(material->GetTexture("_MainTex"), wipe->wipeMaterials[0]->GetTexture("_MainTex"))
        << "the wipe shows the finish that was there: the old one";
    driver.Advance(1);
    EXPECT_EQ(material->GetFloat("_Wipe"), WipeTransitionManager::kRestingWipe);
    EXPECT_FALSE(material->GetTexture("_MainTex")) << "and lets go of it at the end";
}

TEST_F(CellEffects, TheBlueprintModeShowsTheRoomAsADrawingAndItsRevertPutsEverythingBack) {
    HomeController& home = *HomeController::Instance();
    const Ref<CellBehaviour> boxes = Cell(kTidyUp);
    const Ref<GameObject> old = boxes->OldItems().front();
    ASSERT_TRUE(old->ActiveSelf());
    const Vec3 where = boxes->GetTransform()->Position();
    const Ref<Skybox> sky = home.GetHomeCamera()->GetComponent<Skybox>();
    ASSERT_TRUE(sky) << "the room's camera has a sky";
    ASSERT_FALSE(sky->material) << "which is empty: the camera's clear colour shows behind the room";
    // Each pass ends with a revert, so the second one starts from the original room, and both
    // settings are tested from the same state.
    for (const bool showOld : {true, false}) {
        home.Looks().SetBlueprintMode(showOld);
        ASSERT_TRUE(sky->material);
        EXPECT_EQ(sky->material, Assets::Load<Material>("Effects/blueprintV2_grid_mat"))
            << "grid paper behind the drawing";
        // The old object follows the flag, while the new options look the same in both passes: the
        // first is shown and the other two are hidden.
        EXPECT_EQ(old->ActiveSelf(), showOld);
        EXPECT_TRUE(boxes->NewItems()[0]->ActiveSelf()) << "a cell without a blueprint object shows its first option";
        EXPECT_FALSE(boxes->NewItems()[1]->ActiveSelf() || boxes->NewItems()[2]->ActiveSelf());
        home.Looks().RevertTemporaryModifications();
        EXPECT_FALSE(sky->material);
        EXPECT_TRUE(old->ActiveSelf()) << "the revert brings the old boxes back";
        // Compared without tolerance, because the revert is expected to restore the stored place
        // and not to work it out again.
        EXPECT_EQ(boxes->GetTransform()->Position(), where);
    }
    home.Looks().RevertTemporaryModifications();
    EXPECT_TRUE(old->ActiveSelf()) << "a second revert does nothing";
}

TEST_F(CellEffects, ACellPlacedAtTheOriginWithoutContainersRevertsWithNoEdits) {
    const Ref<CellBehaviour> walls = Cell(kWalls);
    EXPECT_TRUE(walls->GetRevertToTemplateModifications().empty());
    EXPECT_TRUE(walls->GetOutroModeModifications().empty());
    // One edit for each old object, one for each option and one more for the first option as
    // blueprint: a cell with 1 old object and 3 options would have 1 + 3 + 1 = 5. An edit of
    // position or container would raise the count and fail here.
    EXPECT_EQ(walls->GetBlueprintModeModifications(true).size(),
              walls->OldItems().size() + walls->NewItems().size() + 1)
        << "only the switches of its objects, and its first option again as its blueprint";
}

} // namespace
} // namespace velmora::test
