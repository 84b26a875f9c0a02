/*
 * Checks how a blueprint's instances are merged by cluster, level and material, and how the merged
 * meshes become child objects with a level group. GetMergedMeshes goes through the instances in
 * order and starts a mesh when a combination is first met. BuildMergedMeshes takes that result,
 * creates renderers under the blueprint and fills its LODGroup. Clustering depends on whether the
 * application is playing, so the same blueprint can merge differently in the game and while
 * baking.
 */
#include "engine/meshes/MeshBuilder.h"

#include "engine/app/Application.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::At;
using test::ListOf;
using test::Piece;

class MeshBuilderTest : public testing::Test {
protected:
    Ref<MeshBlueprint> NewBlueprint() {
        Ref<GameObject> object = GameObject::Create("MeshBlueprint");
        object->SetLayer(3);
        Ref<MeshBlueprint> blueprint = object->AddComponent<MeshBlueprint>();
        // The four heights all differ, so a level that was given a neighbour's height would be
        // noticed.
        for (float height : {0.06f, 0.04f, 0.025f, 0.01f}) {
            blueprint->lodData.push_back({height});
        }
        return blueprint;
    }

    // Collects the renderers in child order, which the level test relies on to match them with the
    // entries of the group. A wrong name is reported without ending the collection.
    static std::vector<Ref<MeshRenderer>> Built(const MeshBlueprint& blueprint) {
        std::vector<Ref<MeshRenderer>> built;
        for (const Ref<Transform>& child : blueprint.GetTransform()->Children()) {
            EXPECT_EQ(child->ObjectName(), "no_collide");
            built.push_back(child->GetComponent<MeshRenderer>());
        }
        return built;
    }

    Ptr<Material> _leaves = test::NamedMaterial("leaves");
    Ptr<Material> _bark = test::NamedMaterial("bark");
};

TEST_F(MeshBuilderTest, PiecesMergeByClusterLevelAndMaterialInTheOrderFirstMet) {
    Ref<MeshBlueprint> blueprint = NewBlueprint();
    // Four slots hold two usable pieces, since the one without a material and the null one are
    // left out. With two levels in use that gives 2 * 2 = 4 merged meshes.
    blueprint->meshAssets.Set(0, ListOf({Piece(4, _leaves), Piece(3, _bark), Piece(3, nullptr), nullptr}));
    blueprint->instances = {{0, At({1, 0, 0}), 1}, {0, At({2, 0, 0}), 0}, {0, At({3, 0, 0}), 1}};
    const std::vector<Ptr<MeshInstance>> merged = MeshBuilder::GetMergedMeshes(*blueprint);
    ASSERT_EQ(merged.size(), 4u);
    // Level 1 leads because the first instance is on it; the levels are not sorted.
    const std::vector<std::pair<int, Material*>> order{
        {1, _leaves.Get()}, {1, _bark.Get()}, {0, _leaves.Get()}, {0, _bark.Get()}};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(merged[i]->lod, order[i].first) << i;
        EXPECT_EQ(merged[i]->material.Get(), order[i].second) << i;
        EXPECT_EQ(merged[i]->layer, 3);
        EXPECT_EQ(merged[i]->parent, Ref<Transform>(blueprint->GetTransform()));
    }
    // Both copies at level 1 share one mesh, each moved to its place.
    ASSERT_EQ(merged[0]->mesh->VertexCount(), 8);
    EXPECT_EQ(merged[0]->mesh->Vertices()[0], Vec3(1, 0, 0));
    // Vertex 4 is the first one of the second level 1 copy, placed at x = 3. The level 0 copy
    // between them in the list goes to another mesh.
    EXPECT_EQ(merged[0]->mesh->Vertices()[4], Vec3(3, 0, 0));
    EXPECT_EQ(merged[0]->mesh->SubMeshCount(), 1);
}

TEST_F(MeshBuilderTest, BadCopiesAreLoggedAndLeftOutAndTheRestIsBuilt) {
    Ref<MeshBlueprint> blueprint = NewBlueprint();
    blueprint->meshAssets.Set(0, ListOf({Piece(3, _leaves)}));
    blueprint->meshAssets.Set(1, nullptr);
    // Asset 2 is past the end of the table and asset 1 is null. The good copy comes last, so a
    // merge that stopped at the first bad one would return nothing.
    blueprint->instances = {{2, At({}), 0}, {1, At({}), 0}, {0, At({}), 0}};
    const std::vector<Ptr<MeshInstance>> merged = MeshBuilder::GetMergedMeshes(*blueprint);
    EXPECT_TRUE(test::Logged("Mesh asset id too large!"));
    EXPECT_TRUE(test::Logged("Mesh asset list was null!"));
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->mesh->VertexCount(), 3);

    EXPECT_TRUE(MeshBuilder::GetMergedMeshes(*NewBlueprint()).empty());
}

TEST_F(MeshBuilderTest, AMergedMeshHasThirtyTwoBitIndicesFrom65535VerticesOn) {
    // The sum decides, not either piece alone: 32767 + 32767 = 65534 vertices stay at 16 bits, and
    // 32767 + 32768 = 65535 move to 32.
    for (const auto& [second, format] :
         {std::pair{32767, IndexFormat::UInt16}, std::pair{32768, IndexFormat::UInt32}}) {
        Ref<MeshBlueprint> blueprint = NewBlueprint();
        blueprint->meshAssets.Set(0, ListOf({Piece(32767, _leaves)}));
        blueprint->meshAssets.Set(1, ListOf({Piece(second, _leaves)}));
        blueprint->instances = {{0, At({}), 0}, {1, At({}), 0}};
        const std::vector<Ptr<MeshInstance>> merged = MeshBuilder::GetMergedMeshes(*blueprint);
        ASSERT_EQ(merged.size(), 1u);
        EXPECT_EQ(merged[0]->mesh->VertexCount(), 32767 + second);
        EXPECT_EQ(merged[0]->mesh->GetIndexFormat(), format);
    }
}

TEST_F(MeshBuilderTest, InTheGameHeavyFarApartCopiesFormClustersWhileBakingTheyAreOne) {
    Ref<MeshBlueprint> blueprint = NewBlueprint();
    blueprint->meshAssets.Set(0, ListOf({Piece(2500, _leaves)}));
    // Four copies of 2500 vertices make 10000 in all, at x = 0, 33, 66 and 99. In the game each
    // becomes a cluster of its own, although level and material are the same.
    for (int i = 0; i < 4; ++i) {
        blueprint->instances.push_back({0, At({static_cast<float>(i) * 33, 0, 0}), 0});
    }
    EXPECT_EQ(MeshBuilder::GetMergedMeshes(*blueprint).size(), 4u);
    Application::SetPlaying(false);
    EXPECT_EQ(MeshBuilder::GetMergedMeshes(*blueprint).size(), 1u);
    // Playing has to be on again for the last check, and this fixture does not restore it by
    // itself.
    Application::SetPlaying(true);

    blueprint->instances = {{0, At({0, 0, 0}), 0}, {0, At({3, 0, 0}), 0}};
    // Two copies only 3 apart, with 5000 vertices together, stay in one mesh even in the game.
    EXPECT_EQ(MeshBuilder::GetMergedMeshes(*blueprint).size(), 1u);
}

TEST_F(MeshBuilderTest, EachLevelGetsItsEntryInTheLevelGroup) {
    // A row gives the level of each copy, whether further levels are built, and the expected
    // number of children and heights. The heights are empty when a single level is built, as there
    // is nothing to switch between.
    struct Case {
        std::vector<int> levels;
        bool includeLODs;
        size_t objects;
        std::vector<float> heights;
    };
    const std::vector<Case> cases{
        {{0, 1}, true, 2, {0.06f, 0.04f}},
        {{0, 1}, false, 1, {}},
        {{0}, true, 1, {}},
        // A level that skips a number keeps its own height, and its renderers belong to an entry.
        {{0, 1, 3}, true, 3, {0.06f, 0.04f, 0.01f}},
    };
    for (const Case& c : cases) {
        // Each row needs its own blueprint, or children built for an earlier row would be counted
        // again.
        Ref<MeshBlueprint> blueprint = NewBlueprint();
        blueprint->meshAssets.Set(0, ListOf({Piece(3, _leaves)}));
        for (int level : c.levels) {
            blueprint->instances.push_back({0, At({}), level});
        }
        MeshBuilder::BuildMergedMeshes(MeshBuilder::GetMergedMeshes(*blueprint), *blueprint, c.includeLODs);
        const std::vector<Ref<MeshRenderer>> built = Built(*blueprint);
        EXPECT_EQ(built.size(), c.objects);
        Ref<LODGroup> group = blueprint->GetComponent<LODGroup>();
        // The group is present even when it ends up without entries.
        ASSERT_TRUE(group);
        ASSERT_EQ(group->GetLODs().size(), c.heights.size());
        for (size_t i = 0; i < c.heights.size(); ++i) {
            EXPECT_FLOAT_EQ(group->GetLODs()[i].screenRelativeTransitionHeight, c.heights[i]);
            ASSERT_EQ(group->GetLODs()[i].renderers.size(), 1u);
            // For levels 0, 1 and 3 the third entry holds the third child with height 0.01, taken
            // from level 3, and not the 0.025 of the unused level 2.
            EXPECT_EQ(group->GetLODs()[i].renderers[0], Ref<Renderer>(built[i]));
        }
        for (const Ref<MeshRenderer>& renderer : built) {
            EXPECT_EQ(renderer->SharedMaterial(), _leaves);
            EXPECT_EQ(renderer->GetGameObject()->Layer(), 3);
        }
    }
}

} // namespace
} // namespace velmora
