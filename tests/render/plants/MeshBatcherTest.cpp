/*
 * Checks the merging of plant meshes into one mesh per material, and the camera that frames plants
 * for an imposter picture. The helpers make strips of a chosen vertex count, named materials and
 * child renderers, so that sizes and names can be followed into the merged result. GetBatches is
 * tried on bare mesh descriptors, then Batch on a scene hierarchy, where it also has to switch off
 * the renderers it replaces.
 */
#include "render/plants/MeshBatcher.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A strip of triangles over that many vertices.
Ptr<Mesh> Strip(int vertices) {
    Ptr<Mesh> mesh = New<Mesh>();
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    for (int i = 0; i < vertices; ++i) {
        // Vertices zigzag between x = 0 and x = 1 and climb one unit every second vertex, as i / 2
        // is an integer division.
        points.emplace_back(static_cast<float>(i % 2), static_cast<float>(i / 2), 0);
        // A triangle needs two earlier vertices, so a strip of n has n - 2 triangles and its last
        // index is n - 1.
        if (i >= 2) {
            indices.insert(indices.end(),
                           {static_cast<uint32_t>(i - 2), static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)});
        }
    }
    mesh->SetVertices(std::move(points));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

Ptr<Material> Named(std::string name) {
    Ptr<Material> material = New<Material>();
    material->SetName(std::move(name));
    return material;
}

Ref<MeshRenderer> Piece(const Ref<GameObject>& parent, Ptr<Mesh> mesh, Ptr<Material> material, Vec3 at = {}) {
    const Ref<GameObject> object = GameObject::Create("Piece", parent->GetTransform());
    // The position is set after the object is given its parent.
    object->GetTransform()->SetPosition(at);
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

TEST(MeshBatcher, MergesByMaterialAndWidensItsIndicesAtSixtyFiveThousandFiveHundredAndThirtyFiveVertices) {
    const Ptr<Material> a = Named("a");
    const Ptr<Material> b = Named("b");
    struct Case {
        int last;
        IndexFormat format;
    };
    // The totals are 60000 + 5535 = 65535, which already takes 32-bit indices, and 65534, the
    // largest count here that still fits in 16 bits.
    for (const Case c : {Case{5535, IndexFormat::UInt32}, Case{5534, IndexFormat::UInt16}}) {
        const std::vector<MeshBatcher::MeshDescriptor> merged =
            MeshBatcher::GetBatches({{Strip(30000), a}, {Strip(30000), a}, {Strip(c.last), a}});
        ASSERT_EQ(merged.size(), 1u);
        EXPECT_EQ(merged[0].mesh->GetIndexFormat(), c.format) << c.last;
        EXPECT_EQ(merged[0].mesh->VertexCount(), 60000 + c.last);
    }
    // The two strips of material a are not neighbours in the list, yet they end up in one batch.
    const std::vector<MeshBatcher::MeshDescriptor> mixed =
        MeshBatcher::GetBatches({{Strip(3), a, test::At({0, 0, 5})}, {Strip(4), b}, {Strip(5), a}});
    ASSERT_EQ(mixed.size(), 2u);
    // Batches come in the order in which their materials first appear. The first has 3 + 5 = 8
    // vertices, and its first vertex has moved to z = 5 because each strip's matrix is applied to
    // its points.
    EXPECT_EQ(mixed[0].material, a);
    EXPECT_EQ(mixed[0].mesh->VertexCount(), 8);
    EXPECT_EQ(mixed[0].mesh->Vertices()[0].z, 5);
    EXPECT_EQ(mixed[1].material, b);
}

TEST(MeshBatcher, BatchesLooseRenderersUnderFourEmptyLevelsAndLeavesTheUnfitAlone) {
    const Ref<GameObject> hedge = GameObject::Create("Hedge");
    const Ptr<Material> leaves = Named("leaves");
    // Together past what 16-bit indices can name.
    const Ref<MeshRenderer> first = Piece(hedge, Strip(40000), leaves);
    const Ref<MeshRenderer> second = Piece(hedge, Strip(40000), leaves, {0, 0, 2});
    Ptr<Mesh> twoParts = Strip(6);
    // Two submeshes make this piece unfit for merging; its 6 vertices must not show up in the
    // merged count of 80000.
    twoParts->SetSubMeshCount(2);
    const Ref<MeshRenderer> unfit = Piece(hedge, twoParts, leaves);

    const Ref<GameObject> root = MeshBatcher::Batch(hedge, 9);
    ASSERT_TRUE(root);
    const Ref<LODGroup> group = root->GetComponent<LODGroup>();
    ASSERT_EQ(group->GetLODs().size(), 4u);
    const float heights[] = {0.3f, 0.2f, 0.1f, 0.05f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(group->GetLODs()[i].screenRelativeTransitionHeight, heights[i]);
        // The levels have their heights but no renderers yet; the merged mesh hangs beside them
        // under Batch.
        EXPECT_TRUE(group->GetLODs()[i].renderers.empty());
    }
    // The merged object is named after its material.
    const Ref<Transform> merged = root->GetTransform()->Find("Batch/leaves");
    ASSERT_TRUE(merged);
    const Ptr<Mesh>& mesh = merged->GetComponent<MeshRenderer>()->SharedMesh();
    EXPECT_EQ(mesh->VertexCount(), 80000);
    EXPECT_EQ(mesh->GetIndexFormat(), IndexFormat::UInt32);
    // The second strip's indices are shifted by the 40000 vertices before it, so its last one is
    // 40000 + 39999.
    EXPECT_EQ(mesh->Triangles().back(), 79999u);
    // The merged mesh now shows these two, and leaving them enabled would draw them twice.
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(second->Enabled());
    EXPECT_TRUE(unfit->Enabled());
}

TEST(ImposterRenderer, FramesTheBoxAndSeesOnlyItsOwnLayer) {
    // An empty list gives a box of no size.
    EXPECT_EQ(ImposterRenderer::GetBounds({}).extents, Vec3());
    const Ref<GameObject> bush = GameObject::Create("Bush");
    const Ref<MeshRenderer> leaves = Piece(bush, Mesh::Quad(), Named("leaves"), {2, 0, 0});
    const Ref<GameObject> sparks = GameObject::Create("Sparks");
    // The particle system stands far off at x = 50, so the box's centre would move away from 2 if
    // particles were counted.
    sparks->GetTransform()->SetPosition({50, 0, 0});
    sparks->AddComponent<ParticleSystem>();
    const Bounds box = ImposterRenderer::GetBounds({leaves, sparks->GetComponent<ParticleSystem>()});
    EXPECT_EQ(box.center, Vec3(2, 0, 0));

    const Ref<Camera> camera =
        ImposterRenderer::GetTemporaryCamera({{0, 0, 0}, {1, 2, 2}}, nullptr, {0, 0, 1}, Color::White(), 1);
    // The vector (1, 2, 2) is 3 long, and the expected numbers follow from that: the camera stands
    // at 2 * 3 = 6, its far plane is at 4 * 3 = 12, and 2 * atan(3 / 6) is 53.13 degrees.
    EXPECT_NEAR(glm::distance(camera->GetTransform()->Position(), Vec3(0, 0, 6)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 12);
    EXPECT_NEAR(camera->fieldOfView, 53.13f, 0.01f);
    // A single bit is set, so the camera draws layer 31 and no other.
    EXPECT_EQ(camera->cullingMask, 1u << 31);
    // Without a shadow camera nothing is drawn.
    EXPECT_FALSE(ImposterRenderer::Render({leaves}, nullptr, {0, 0, 1}, Color::White(), 1));
}

} // namespace
} // namespace velmora
