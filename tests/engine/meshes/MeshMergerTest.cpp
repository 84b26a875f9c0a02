#include "engine/meshes/MeshMerger.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class MeshMergerTest : public testing::Test {
protected:
    Ref<MeshRenderer> Prop(const Ref<GameObject>& parent, Vec3 position, const Ptr<Material>& material,
                           Ptr<Mesh> mesh = nullptr) {
        Ref<GameObject> object = GameObject::Create("Prop", parent->GetTransform());
        object->GetTransform()->SetLocalPosition(position);
        Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(mesh ? mesh : test::Square());
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    static std::vector<Ref<MeshRenderer>> Merged(const Ref<GameObject>& root) {
        std::vector<Ref<MeshRenderer>> merged;
        for (const Ref<Transform>& child : root->GetTransform()->Children()) {
            if (child->ObjectName() == "Merged_no_collide") {
                merged.push_back(child->GetComponent<MeshRenderer>());
            }
        }
        return merged;
    }

    Ptr<Material> _wood = test::NamedMaterial("wood");
    Ptr<Material> _cloth = test::NamedMaterial("cloth");
};

TEST_F(MeshMergerTest, AFrameAfterItWakesItMergesByMaterialAndKeyThenLeaves) {
    Ref<GameObject> room = GameObject::Create("Room");
    room->GetTransform()->SetPosition({100, 0, 0});
    Ref<MeshRenderer> first = Prop(room, {1, 0, 0}, _wood);
    Ref<MeshRenderer> second = Prop(room, {2, 0, 0}, _wood);
    Ref<MeshRenderer> layered = Prop(room, {3, 0, 0}, _wood);
    layered->GetGameObject()->SetLayer(8);
    Ref<MeshRenderer> ordered = Prop(room, {4, 0, 0}, _wood);
    ordered->SetSortingOrder(2);
    Prop(room, {5, 0, 0}, _cloth);
    Ref<MeshMerger> merger = room->AddComponent<MeshMerger>();
    EXPECT_TRUE(Merged(room).empty());

    test::StepFrames(2);
    EXPECT_FALSE(merger);
    const std::vector<Ref<MeshRenderer>> merged = Merged(room);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0]->SharedMaterial(), _wood);
    EXPECT_EQ(merged[0]->SharedMesh()->VertexCount(), 8);
    // In world space, under an object at the world's origin.
    EXPECT_EQ(merged[0]->SharedMesh()->Vertices()[4], Vec3(102, 0, 0));
    EXPECT_EQ(merged[0]->GetTransform()->Position(), Vec3(0));
    EXPECT_EQ(merged[1]->SortingOrder(), 2);
    EXPECT_EQ(merged[2]->GetGameObject()->Layer(), 8);
    EXPECT_EQ(merged[3]->SharedMaterial(), _cloth);
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(second->Enabled());

    room->SetActive(false);
    room->SetActive(true);
    test::StepFrames(2);
    EXPECT_EQ(Merged(room).size(), 4u);
}

TEST_F(MeshMergerTest, RenderersThatDoNotQualifyKeepDrawingThemselves) {
    Ref<GameObject> room = GameObject::Create("Room");
    Ptr<Mesh> twoParts = test::Square();
    twoParts->SetSubMeshCount(2);
    Ref<MeshRenderer> split = Prop(room, {}, _wood, twoParts);
    Ref<MeshRenderer> leveled = Prop(room, {}, _wood);
    room->AddComponent<LODGroup>()->SetLODs({{0.5f, 0, {leveled}}});
    Ref<MeshRenderer> animated = Prop(room, {}, _wood);
    animated->GetGameObject()->AddComponent<Animator>();
    Ptr<Mesh> gpuOnly = test::Square();
    gpuOnly->SetReadable(false);
    Ref<MeshRenderer> unreadable = Prop(room, {}, _wood, gpuOnly);
    Ref<MeshRenderer> bare = Prop(room, {}, nullptr);
    room->AddComponent<MeshMerger>();
    test::StepFrames(2);
    EXPECT_TRUE(Merged(room).empty());
    for (const Ref<MeshRenderer>& renderer : {split, leveled, animated, unreadable, bare}) {
        EXPECT_TRUE(renderer->Enabled());
    }
}

TEST_F(MeshMergerTest, ATreeMarkedDoNotBatchIsNeverMerged) {
    Ref<GameObject> room = GameObject::Create("Room");
    Ref<MeshRenderer> prop = Prop(room, {}, _wood);
    Ref<GameObject> marked = GameObject::Create("Marked", prop->GetTransform());
    marked->SetTag("DoNotBatch");
    marked->SetActive(false);
    Ref<MeshMerger> merger = room->AddComponent<MeshMerger>();
    test::StepFrames(2);
    EXPECT_TRUE(merger);
    EXPECT_TRUE(Merged(room).empty());
    EXPECT_TRUE(prop->Enabled());
}

TEST_F(MeshMergerTest, ManyPiecesMergeIntoOneMeshWithThirtyTwoBitIndices) {
    Ref<GameObject> room = GameObject::Create("Room");
    Ptr<Mesh> piece = New<Mesh>();
    piece->SetVertices(std::vector<Vec3>(200));
    std::vector<uint32_t> indices;
    for (uint32_t i = 2; i < 200; ++i) {
        indices.insert(indices.end(), {0, i - 1, i});
    }
    piece->SetTriangles(indices);
    for (int i = 0; i < 400; ++i) {
        Prop(room, {}, _wood, piece);
    }
    room->AddComponent<MeshMerger>();
    test::StepFrames(2);
    const std::vector<Ref<MeshRenderer>> merged = Merged(room);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->SharedMesh()->VertexCount(), 80000);
    EXPECT_EQ(merged[0]->SharedMesh()->GetIndexFormat(), IndexFormat::UInt32);
}

TEST_F(MeshMergerTest, ARunWithAnotherMaterialIsLoggedAndLeftAlone) {
    Ref<GameObject> room = GameObject::Create("Room");
    Ref<MeshRenderer> prop = Prop(room, {}, _wood);
    MeshMerger::Merge(room, {{0, 0, 0, 0, _wood, prop->SharedMesh(), Mat4(1), prop}}, 0, 0, 0, _cloth);
    EXPECT_TRUE(test::Logged("This shouldn't have happened!"));
    EXPECT_TRUE(prop->Enabled());
    EXPECT_TRUE(Merged(room).empty());
}

} // namespace
} // namespace velmora
