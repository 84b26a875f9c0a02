/*
 * Checks how templates and custom meshes become numbered mesh assets, and how placed copies refer
 * to them by id and level. A template is taken apart into pieces, adding a copy records only an
 * instance, and adding a custom mesh records an asset and its instance together. The resulting
 * tables are then read back, thinned out by position or copied into a blueprint under a parent
 * object.
 */
#include "engine/meshes/MeshArchitect.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Square;

// Returns the renderer so that a caller can switch it off in the same statement.
Ref<MeshRenderer> AddRenderer(const Ref<GameObject>& object, Ptr<Mesh> mesh, Ptr<Material> material) {
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

class MeshArchitectTest : public testing::Test {
protected:
    Ptr<Material> _leaves = test::NamedMaterial("leaves");
};

TEST_F(MeshArchitectTest, ATemplateGivesAPieceForEachSubMeshOfEachLiveMeshRenderer) {
    Ref<GameObject> tree = GameObject::Create("Tree");
    Ptr<Mesh> twoParts = Square();
    // The renderer carries one material for two sub-meshes, so the piece of sub-mesh 1 comes out
    // with a null material and a log entry instead of being dropped.
    twoParts->SetSubMeshCount(2);
    twoParts->SetTriangles({0, 2, 3}, 1);
    AddRenderer(tree, twoParts, _leaves);
    tree->GetTransform()->SetLocalPosition({5, 0, 0});

    Ref<GameObject> off = GameObject::Create("Off", tree->GetTransform());
    AddRenderer(off, Square(), _leaves)->SetEnabled(false);
    Ref<GameObject> hidden = GameObject::Create("Hidden", tree->GetTransform());
    AddRenderer(hidden, Square(), _leaves);
    hidden->SetActive(false);
    Ref<GameObject> sprite = GameObject::Create("Sprite", tree->GetTransform());
    sprite->AddComponent<SpriteRenderer>();
    Ref<GameObject> trunk = GameObject::Create("Trunk", tree->GetTransform());
    trunk->GetTransform()->SetLocalPosition({0, 2, 0});
    AddRenderer(trunk, Square(), _leaves);

    const std::vector<Ptr<MeshAsset>> assets = MeshArchitect::GetMeshAssets(tree);
    // Two pieces come from Tree and one from Trunk; the disabled renderer, the inactive object and
    // the sprite give none.
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0]->material, _leaves);
    EXPECT_EQ(assets[0]->meshData.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(assets[1]->material, nullptr);
    // Sub-mesh 1 uses only corners 0, 2 and 3, and its piece keeps just the vertices its triangles
    // need.
    EXPECT_EQ(assets[1]->meshData.vertices.size(), 3u);
    EXPECT_TRUE(test::Logged("Material was not part of meshes: 1/1, Tree"));
    EXPECT_EQ(Vec3(assets[0]->localTransformMatrix[3]), Vec3(5, 0, 0));
    // Relative to its own parent, not to the template's root.
    EXPECT_EQ(Vec3(assets[2]->localTransformMatrix[3]), Vec3(0, 2, 0));

    EXPECT_TRUE(MeshArchitect::GetMeshAssets(nullptr).empty());
}

TEST_F(MeshArchitectTest, PlacedCopiesNameTheirTemplatesAndCustomMeshesTakeTheNextId) {
    Ref<GameObject> tree = GameObject::Create("Tree");
    AddRenderer(tree, Square(), _leaves);
    // A template given twice takes two ids, 0 and 1, and a null one still takes id 2. Id 3 is
    // therefore the first out of range, and the one the first custom mesh receives.
    MeshArchitect architect({tree, tree, nullptr});
    architect.Add(1, {1, 0, 0}, Quat(), Vec3(1), 0);
    architect.Add(3, {1, 0, 0}, Quat(), Vec3(1), 0);
    EXPECT_TRUE(test::Logged("Failed to find mesh asset for mesh reference 3"));
    architect.AddCustomMesh(*Square(), _leaves, {}, Quat(), Vec3(1), 1);
    architect.AddCustomMesh(*Square(), _leaves, {}, Quat(), Vec3(1), 2);
    const std::vector<MeshAssetInstance> instances = architect.AssetInstances();
    // The refused copy leaves no instance behind: one placed copy and two custom meshes make
    // three.
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[1].meshAssetId, 3);
    EXPECT_EQ(instances[2].meshAssetId, 4);
    EXPECT_EQ(instances[2].lod, 2);

    MeshArchitect empty({});
    empty.AddCustomMesh(*Square(), _leaves, {}, Quat(), Vec3(1), 0);
    EXPECT_EQ(empty.AssetInstances().at(0).meshAssetId, 0);
}

TEST_F(MeshArchitectTest, RemovingByPlaceKeepsTheOthersInOrder) {
    // A null template is enough here, since its id is valid for placing; the level serves to tell
    // the instances apart afterwards.
    MeshArchitect architect({nullptr});
    for (int lod = 0; lod < 3; ++lod) {
        architect.Add(0, {}, Quat(), Vec3(1), lod);
    }
    architect.RemoveInstancesByIndex({});
    EXPECT_EQ(architect.AssetInstances().size(), 3u);
    // Places refer to the list as it was before the call. The repeated 0 counts once and 5 is past
    // the end, so only level 0 goes; erasing twice at 0 would take level 1 as well.
    architect.RemoveInstancesByIndex({0, 0, 5});
    const std::vector<MeshAssetInstance> kept = architect.AssetInstances();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].lod, 1);
    EXPECT_EQ(kept[1].lod, 2);
}

TEST_F(MeshArchitectTest, ABlueprintCopiesTheTablesWithTheStandardLevels) {
    Ref<GameObject> holder = GameObject::Create("Generated");
    holder->SetLayer(5);
    MeshArchitect nothing({nullptr});
    // An asset slot without instances is not enough for a blueprint: the result is null and no
    // child is left under the parent.
    EXPECT_FALSE(nothing.CreateMeshBlueprint(holder->GetTransform(), {}));
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);

    Ref<GameObject> tree = GameObject::Create("Tree");
    AddRenderer(tree, Square(), _leaves);
    MeshArchitect architect({tree});
    architect.Add(0, {1, 0, 0}, Quat(), Vec3(1), 0);
    architect.Add(0, {2, 0, 0}, Quat(), Vec3(1), 1);
    Ref<MeshBlueprint> blueprint = architect.CreateMeshBlueprint(holder->GetTransform(), {});
    ASSERT_TRUE(blueprint);
    EXPECT_EQ(blueprint->ObjectName(), "MeshBlueprint");
    // The layer is taken from the parent, which was put on 5 above.
    EXPECT_EQ(blueprint->GetGameObject()->Layer(), 5);
    ASSERT_EQ(blueprint->lodData.size(), 4u);
    const std::vector<float> heights{0.06f, 0.04f, 0.025f, 0.01f};
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_FLOAT_EQ(blueprint->lodData[i].screenRelativeTransitionHeight, heights[i]);
    }
    EXPECT_EQ(blueprint->instances.size(), 2u);

    // Two copies of one 12-index piece: 8 triangles, one material.
    blueprint->meshAssets.Get(0)->list[0]->meshData.triangles = std::vector<int>(12, 0);
    // Each copy has 12 / 3 = 4 triangles, and the copies count together although they are on
    // different levels.
    EXPECT_EQ(MeshArchitect::GetStats(*blueprint), (MeshArchitect::Stats{8, 1}));
}

TEST_F(MeshArchitectTest, AMeshThatCannotBeSplitGivesNoPieces) {
    // A null mesh gives no list at all, which a caller can tell from a list of empty parts.
    EXPECT_FALSE(MeshLibrary::GetSubMeshes(nullptr));
    Ptr<Mesh> mesh = Square();
    mesh->SetSubMeshCount(3);
    const std::optional<std::vector<Ptr<Mesh>>> parts = MeshLibrary::GetSubMeshes(mesh);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->size(), 3u);
    // Sub-mesh 2 has no triangles but still yields a mesh, so a part's position in the list stays
    // its sub-mesh number.
    EXPECT_EQ(parts->at(2)->VertexCount(), 0);
}

} // namespace
} // namespace velmora
