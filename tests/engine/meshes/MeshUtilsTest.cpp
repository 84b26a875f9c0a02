#include "engine/meshes/MeshUtils.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/SerializableMap.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <clocale>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::HasSubstr;

/// Ten vertices whose first coordinate is their index; sub-mesh 1 uses 7, 3 and 9.
Ptr<Mesh> TwoParts() {
    Ptr<Mesh> mesh = New<Mesh>();
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (int i = 0; i < 10; ++i) {
        vertices.emplace_back(static_cast<float>(i), 0, 0);
        uvs.emplace_back(static_cast<float>(i), 1);
    }
    mesh->SetVertices(vertices);
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        mesh->SetUvs(channel, uvs);
    }
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({7, 3, 9, 9, 3, 7}, 1);
    return mesh;
}

TEST(MeshUtilsTest, ASubMeshIsCutOutWithOnlyTheVerticesItUsesInTheOrderFirstUsed) {
    Ptr<Mesh> cut = MeshUtils::GetSubmeshAsMesh(TwoParts(), 1);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Vertices(), (std::vector<Vec3>{{7, 0, 0}, {3, 0, 0}, {9, 0, 0}}));
    EXPECT_EQ(cut->Triangles(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(cut->SubMeshCount(), 1);
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        EXPECT_EQ(cut->Uvs(channel).size(), 3u) << channel;
    }
    EXPECT_TRUE(cut->Colors().empty());
    EXPECT_TRUE(cut->Normals().empty());
}

TEST(MeshUtilsTest, ASubMeshThatIsNotThereIsAnErrorAndNothing) {
    EXPECT_FALSE(MeshUtils::GetSubmeshAsMesh(TwoParts(), 2));
    EXPECT_TRUE(test::Logged("GetSubmeshAsMesh failed for "));
    EXPECT_FALSE(MeshUtils::GetSubmeshAsMesh(TwoParts(), -1));
}

TEST(MeshUtilsTest, ACutMeshHasThirtyTwoBitIndicesFromVertex65536On) {
    for (const auto& [count, format] : {std::pair{65535, IndexFormat::UInt16}, std::pair{65536, IndexFormat::UInt32}}) {
        Ptr<Mesh> mesh = New<Mesh>();
        mesh->SetIndexFormat(IndexFormat::UInt32);
        mesh->SetVertices(std::vector<Vec3>(count));
        std::vector<uint32_t> indices;
        for (int i = 0; i < count; ++i) {
            indices.push_back(static_cast<uint32_t>(i));
        }
        indices.resize(indices.size() - indices.size() % 3);
        indices.insert(indices.end(), {0, 0, static_cast<uint32_t>(count - 1)});
        mesh->SetTriangles(std::move(indices));
        Ptr<Mesh> cut = MeshUtils::GetSubmeshAsMesh(mesh, 0);
        EXPECT_EQ(cut->VertexCount(), count);
        EXPECT_EQ(cut->GetIndexFormat(), format) << count;
    }
}

TEST(MeshUtilsTest, ObjTextNumbersEachCornerFromOneAndIgnoresTheLanguage) {
    Ptr<GameObject> holder = New<GameObject>("Leaf", New<Transform>());
    Ref<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{0.5f, 0, 0}, {1, 0, 0}, {0, 1.25f, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {0, 1}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    renderer->SetSharedMesh(mesh);
    Ptr<Material> material = New<Material>();
    material->SetName("leaves");
    renderer->SetSharedMaterial(material);

    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = before ? before : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = MeshUtils::MeshToString(*renderer);
    std::setlocale(LC_NUMERIC, kept.c_str());

    EXPECT_THAT(text, HasSubstr("g Leaf\nv 0.5 0 0\nv 1 0 0\nv 0 1.25 0\n\nvn "));
    EXPECT_THAT(text, HasSubstr("\nvt 0 1\n\nusemtl leaves\nusemap leaves\nf 1/1/1 2/2/2 3/3/3\n"));
}

TEST(MeshUtilsTest, APlacementSplitsBackIntoItsParts) {
    const Quat turn = EulerRotation({10, 20, 30});
    for (const auto& [rotation, scale] : {std::pair{Quat(), Vec3(2, 3, 4)}, std::pair{turn, Vec3(0.5f, 1, 7)}}) {
        Vec3 position;
        Quat found;
        Vec3 size;
        Matrix4x4Utils::GetTransform(Matrix4x4Utils::TRS({1, 2, 3}, rotation, scale), position, found, size);
        EXPECT_NEAR(glm::length(position - Vec3(1, 2, 3)), 0, 1e-5);
        EXPECT_NEAR(glm::length(size - scale), 0, 1e-5);
        EXPECT_NEAR(std::abs(glm::dot(found, rotation)), 1, 1e-5);
    }
}

TEST(SerializableMapTest, KeysKeepTheirFirstPlaceAndAMissingKeyGivesNothing) {
    SerializableMap<int, Ptr<Object>> map;
    Ptr<Object> first = New<Object>();
    Ptr<Object> second = New<Object>();
    map.Set(5, first);
    map.Set(2, first);
    map.Set(5, second);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Keys(), (std::vector<int>{5, 2}));
    EXPECT_EQ(map.Get(5), second);
    EXPECT_EQ(map.Get(7), nullptr);
    Ptr<Object> found = first;
    EXPECT_FALSE(map.TryGetValue(7, found));
    EXPECT_EQ(found, nullptr);

    std::vector<Ptr<Object>> values = map.Values();
    values[0] = nullptr;
    EXPECT_EQ(map.Get(5), second);
}

} // namespace
} // namespace velmora
