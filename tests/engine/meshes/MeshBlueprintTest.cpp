/*
 * Follows blueprints from the makers that produce them, through packing into bytes, to the child
 * renderers built from them. A maker hands a generated object to its subclass, which builds a
 * blueprint below it with a MeshArchitect and passes that back through KeepBlueprint. While
 * baking, makers are also listed with the construction system and with the filters they use.
 * Making happens only while the application is not playing, so the maker tests switch playing off
 * first.
 */
#include "engine/meshes/MeshBlueprint.h"

#include "engine/app/Application.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBlueprintData.h"
#include "engine/meshes/MeshBlueprintFilter.h"
#include "engine/meshes/MeshBlueprintMaker.h"
#include "engine/meshes/MeshConstructionSystem.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::At;
using test::ListOf;
using test::Piece;

/// Makes a blueprint of one square wherever it is asked, and counts how often.
class SquareMaker : public MeshBlueprintMaker {
    DESCRIBED(SquareMaker, MeshBlueprintMaker)

public:
    int made = 0;

protected:
    void OnMakeBlueprint(const Ref<GameObject>& generatedObject) override {
        ++made;
        MeshArchitect architect({});
        architect.AddCustomMesh(*test::Square(), test::NamedMaterial("leaves"), {}, Quat(), Vec3(1), 0);
        // The blueprint must go under the generated object, because that is what a later make
        // replaces; the maker's own filters travel with it.
        KeepBlueprint(architect.CreateMeshBlueprint(generatedObject->GetTransform(), filters));
    }
};

DESCRIBE(SquareMaker) {}

class MeshBlueprintTest : public testing::Test {
protected:
    // The playing switch belongs to the whole application, so a test that turned it off would
    // otherwise leave it off beyond its own end.
    void TearDown() override { Application::SetPlaying(true); }
};

TEST_F(MeshBlueprintTest, PointsAndBoundsFollowEveryPlacedPiece) {
    Ref<GameObject> object = GameObject::Create("Hedge");
    object->GetTransform()->SetPosition({10, 0, 0});
    object->GetTransform()->SetLocalScale(Vec3(3));
    Ref<MeshBlueprint> blueprint = object->AddComponent<MeshBlueprint>();
    // Without instances the local bounds are a single point at the origin, and the world bounds
    // are that point moved to the object's position.
    EXPECT_EQ(blueprint->LocalBounds().center, Vec3(0));
    EXPECT_EQ(blueprint->LocalBounds().extents, Vec3(0));
    EXPECT_EQ(blueprint->GetBounds().center, Vec3(10, 0, 0));

    blueprint->meshAssets.Set(0, ListOf({Piece(3, nullptr, At({0, 1, 0}))}));
    // The last instance names asset 4, which is not there, and is passed over: 2 copies of 3
    // vertices give 6 points. The copy on level 2 counts like the one on level 0.
    blueprint->instances = {{0, At({1, 0, 0}), 0}, {0, At({-1, 0, 0}), 2}, {4, At({50, 0, 0}), 0}};
    const std::vector<Vec3> points = blueprint->GetPoints();
    ASSERT_EQ(points.size(), 6u);
    // The copy's offset (1, 0, 0) and the piece's own offset (0, 1, 0) add up.
    EXPECT_EQ(points[0], Vec3(1, 1, 0));
    EXPECT_EQ(points[3], Vec3(-1, 1, 0));
    const Bounds local = blueprint->LocalBounds();
    EXPECT_NEAR(local.Min().x, -1, 1e-6);
    // The piece itself reaches 0.02 along x, so the copy placed at 1 ends at 1.02.
    EXPECT_NEAR(local.Max().x, 1.02, 1e-6);
    // Moved, neither turned nor scaled.
    EXPECT_NEAR(blueprint->GetBounds().center.x, local.center.x + 10, 1e-5);
    EXPECT_EQ(blueprint->GetBounds().extents, local.extents);
}

TEST_F(MeshBlueprintTest, ABlueprintBuildsAgainFromScratchWithItsFiltersOnEveryLevel) {
    Ref<GameObject> object = GameObject::Create("Hedge");
    Ref<MeshBlueprint> blueprint = object->AddComponent<MeshBlueprint>();
    blueprint->lodData = {{0.06f}, {0.04f}};
    blueprint->meshAssets.Set(0, ListOf({Piece(4, test::NamedMaterial("leaves"))}));
    blueprint->instances = {{0, At({}), 0}, {0, At({}), 1}};
    Ref<GameObject> centre = GameObject::Create("Centre");
    centre->GetTransform()->SetPosition({0, 0, -10});
    Ref<MeshSpherizeNormalsFilter> filter = centre->AddComponent<MeshSpherizeNormalsFilter>();
    // The null entry must be passed over without keeping the filter after it from running.
    blueprint->filters = {nullptr, filter};

    blueprint->Build(true);
    // The second build replaces the children of the first: two levels give two children, not four.
    blueprint->Build(true);
    test::StepFrames();
    ASSERT_EQ(object->GetTransform()->ChildCount(), 2);
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        // Every normal now points away from the filter, toward +Z.
        const std::vector<Vec3>& normals = child->GetComponent<MeshRenderer>()->SharedMesh()->Normals();
        EXPECT_GT(normals.at(0).z, 0.99f);
    }

    // Without the further levels only level 0 is built, so the child of level 1 has to disappear
    // too.
    blueprint->Build(false);
    test::StepFrames();
    EXPECT_EQ(object->GetTransform()->ChildCount(), 1);
}

TEST_F(MeshBlueprintTest, APackedBlueprintBuildsWhenItWakesInTheGame) {
    Ref<GameObject> source = GameObject::Create("Source");
    Ref<MeshBlueprint> original = source->AddComponent<MeshBlueprint>();
    original->lodData = {{0.06f}};
    // The list holds a null second piece on purpose: it has to keep its slot through packing, as
    // the checks on the decoded list show.
    original->meshAssets.Set(0, ListOf({Piece(5, nullptr, At({0, 2, 0})), nullptr}));
    original->instances = {{0, At({1, 0, 0}), 0}};
    original->metadata = {true, 7, 3};

    Ptr<MeshBlueprintData> data = MeshBlueprintData::Decode(MeshBlueprintData::Encode(*original));
    Ptr<GameObject> held = New<GameObject>("Packed", New<Transform>());
    Ref<MeshBlueprint> packed = held->AddComponent<MeshBlueprint>();
    packed->SetData(data);
    // ApplyTo puts the decoded tables on the component, so they can be compared with the original
    // without building any renderers.
    data->ApplyTo(*packed);
    EXPECT_EQ(packed->GetPoints(), original->GetPoints());
    EXPECT_EQ(packed->instances, original->instances);
    EXPECT_TRUE(packed->metadata.isOptimized);
    EXPECT_EQ(packed->metadata.originalTriangleCount, 7);
    EXPECT_EQ(packed->meshAssets.Get(0)->list.size(), 2u);
    EXPECT_FALSE(packed->meshAssets.Get(0)->list[1]);

    Bytes cut = MeshBlueprintData::Encode(*original);
    // Data that ends 8 bytes early must throw rather than decode into a partly filled blueprint.
    cut.resize(cut.size() - 8);
    EXPECT_THROW(MeshBlueprintData::Decode(cut), std::out_of_range);
    // A material that is not content has no path to be packed under.
    original->meshAssets.Get(0)->list[0]->material = test::NamedMaterial("loose");
    // The null material packed without trouble above; only a material that is set but has no path
    // is refused.
    EXPECT_THROW(MeshBlueprintData::Encode(*original), std::invalid_argument);
}

TEST_F(MeshBlueprintTest, AMakerMakesOnlyWhileBakingAndNeverRemakesAnOptimisedBlueprint) {
    Ref<GameObject> object = GameObject::Create("Bush");
    Ref<SquareMaker> maker = object->AddComponent<SquareMaker>();
    maker->MakeBlueprint();
    // Playing is still on at this point, so the call returns without reaching the subclass.
    EXPECT_EQ(maker->made, 0);

    Application::SetPlaying(false);
    maker->MakeBlueprint();
    maker->MakeBlueprint();
    EXPECT_EQ(maker->made, 2);
    // Both calls reached the subclass, yet one generated child remains, as the second make
    // replaced the first one's object.
    ASSERT_EQ(object->GetTransform()->ChildCount(), 1);
    const Ref<Transform> generated = object->GetTransform()->GetChild(0);
    // The identity in the name ties the generated object to its maker, which is how a copied maker
    // later finds what to clear.
    EXPECT_EQ(generated->ObjectName(), "Generated_" + maker->GUID());
    EXPECT_EQ(generated->GetChild(0)->ObjectName(), "MeshBlueprint");
    // One square is 2 triangles with 1 material.
    EXPECT_EQ(maker->Stats(), (MeshArchitect::Stats{2, 1}));
    EXPECT_FALSE(maker->IsDirty());

    maker->GetMeshBlueprint()->metadata.isOptimized = true;
    // The optimised mark stops the call before the subclass runs, so the count stays at 2 and the
    // optimised result is kept.
    maker->MakeBlueprint();
    EXPECT_EQ(maker->made, 2);
}

TEST_F(MeshBlueprintTest, ACopiedMakerClearsWhatItsOldIdentityNamedAndTakesANewOne) {
    Application::SetPlaying(false);
    Ref<GameObject> object = GameObject::Create("Bush");
    Ref<SquareMaker> maker = object->AddComponent<SquareMaker>();
    EXPECT_TRUE(maker->IsDirty());
    maker->MakeBlueprint();
    const std::string before = maker->GUID();
    ASSERT_EQ(object->GetTransform()->ChildCount(), 1);

    // A copy carries the stored identity, but is a new component.
    Ref<GameObject> copyObject = GameObject::Create("Bush copy");
    GameObject::Create("Generated_" + before, copyObject->GetTransform());
    GameObject::Create("Collider_" + before, copyObject->GetTransform());
    GameObject::Create("Keep", copyObject->GetTransform());
    Ptr<SquareMaker> copy = New<SquareMaker>();
    // The stored identity has to be set before the component is added, because joining an object
    // is the moment when the copy clears up and renames itself.
    copy->SetField("guid", Value(before));
    copyObject->AddComponent(copy);
    // Both children named after the old identity are gone without a frame being stepped, while the
    // one without it stays.
    ASSERT_EQ(copyObject->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(copyObject->GetTransform()->GetChild(0)->ObjectName(), "Keep");
    EXPECT_NE(copy->GUID(), before);
    // Only the copy changes; a new identity for the original would cut it off from the object it
    // has already generated.
    EXPECT_EQ(maker->GUID(), before);
}

TEST_F(MeshBlueprintTest, TheSystemRegistersEnabledMakersAndRebuildsInactiveOnesToo) {
    Application::SetPlaying(false);
    // Asking does not create the system; adding the first enabled maker does.
    EXPECT_FALSE(MeshConstructionSystem::HasInstance());
    Ref<GameObject> root = GameObject::Create("Garden");
    Ref<SquareMaker> shown = GameObject::Create("Shown", root->GetTransform())->AddComponent<SquareMaker>();
    Ref<GameObject> hiddenObject = GameObject::Create("Hidden", root->GetTransform());
    Ref<SquareMaker> hidden = hiddenObject->AddComponent<SquareMaker>();
    hiddenObject->SetActive(false);
    ASSERT_TRUE(MeshConstructionSystem::HasInstance());
    // The hidden maker was enabled when it was added, so deactivating its object must have taken
    // it off the list.
    EXPECT_EQ(MeshConstructionSystem::Instance()->Nodes(), (std::vector<Ref<MeshBlueprintMaker>>{shown}));

    MeshConstructionSystem::Instance()->ReconstructAll();
    EXPECT_EQ(shown->made, 1);
    // Rebuilding reaches further than the list of nodes, which no longer holds this maker.
    EXPECT_EQ(hidden->made, 1);
    EXPECT_TRUE(test::Logged("MeshConstructionSystem - Reconstructed all planties!"));
}

TEST_F(MeshBlueprintTest, AMakerThatUsesAFilterIsListedThereOnce) {
    Application::SetPlaying(false);
    Ref<MeshNoiseFilter> filter = GameObject::Create("Noise")->AddComponent<MeshNoiseFilter>();
    Ptr<SquareMaker> maker = New<SquareMaker>();
    // The filters are set before the maker joins an object, so that they are known when it is
    // enabled and lists itself. The null is passed over and the repeated filter lists the maker
    // once.
    maker->filters = {filter, nullptr, filter};
    Ref<GameObject> object = GameObject::Create("Bush");
    object->AddComponent(maker);
    EXPECT_EQ(filter->AssociatedMakers().size(), 1u);
    // Validating goes through the filters again and must not add a second entry.
    maker->OnValidate();
    EXPECT_EQ(filter->AssociatedMakers().size(), 1u);
    object->SetActive(false);
    // Deactivation takes the maker off the filter's list, so the filter no longer refers to a
    // maker that is out of use.
    EXPECT_TRUE(filter->AssociatedMakers().empty());
}

} // namespace
} // namespace velmora
