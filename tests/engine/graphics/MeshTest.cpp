/*
 * Checks how a mesh stores indices per submesh, groups triangles into bounded runs, chooses its
 * index width and merges other meshes. Most cases start from a strip whose vertex x equals its
 * number plus an offset, so expected bounds and indices follow directly from the vertex count.
 */
#include "engine/graphics/Mesh.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A row of `count` vertices, each with its own triangle back to the first two.
Ptr<Mesh> Strip(int count, Vec3 offset = {}) {
    Ptr<Mesh> mesh = New<Mesh>();
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i < count; ++i) {
        vertices.push_back(offset + Vec3(static_cast<float>(i), 0, 0));
        // The first two vertices complete no triangle, so a count of 4 yields 0, 1, 2, 0, 1, 3.
        if (i >= 2) {
            indices.insert(indices.end(), {0, 1, static_cast<uint32_t>(i)});
        }
    }
    // With 65536 vertices the highest index is 65535, which still fits sixteen bits; one more
    // vertex needs the wider format.
    if (count > 0xFFFF + 1) {
        mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

TEST(MeshTest, SubMeshesKeepTheirOwnIndicesAndDrawTogether) {
    Ptr<Mesh> mesh = Strip(4);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({1, 2, 3}, 1);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(std::vector<uint32_t>(mesh->Indices(0).begin(), mesh->Indices(0).end()),
              (std::vector<uint32_t>{0, 1, 2, 0, 1, 3}));
    EXPECT_EQ(std::vector<uint32_t>(mesh->Indices(1).begin(), mesh->Indices(1).end()),
              (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(mesh->Triangles().size(), 9u);
    EXPECT_THROW(mesh->Indices(2), std::out_of_range);

    Ptr<Mesh> copy = mesh->Clone();
    EXPECT_EQ(copy->SubMeshCount(), 2);
    EXPECT_EQ(copy->Indices(1)[0], 1u);
}

TEST(MeshTest, TrianglesComeInRunsEachBoxedByItsOwnCornersAndFollowTheVertices) {
    // Seventy triangles, the n-th from the first two vertices to vertex n + 2.
    Ptr<Mesh> mesh = Strip(72);
    // The 70 triangles split into runs of 32, 32 and 6, hence 96, 96 and 18 indices. The middle
    // run ends with triangle 63, whose last corner is vertex 65, while its minimum stays 0 because
    // every triangle uses vertex 0.
    ASSERT_EQ(mesh->TriangleRuns().size(), 3u);
    const TriangleRun& middle = mesh->TriangleRuns()[1];
    EXPECT_EQ(middle.firstIndex, 96u);
    EXPECT_EQ(middle.indexCount, 96u);
    EXPECT_EQ(middle.bounds.Min().x, 0);
    EXPECT_EQ(middle.bounds.Max().x, 65);
    EXPECT_EQ(mesh->TriangleRuns()[2].firstIndex, 192u);
    EXPECT_EQ(mesh->TriangleRuns()[2].indexCount, 18u);

    // Only the positions change here, yet the bounds must follow: 65 + 10 = 75.
    mesh->SetVertices(Strip(72, {10, 0, 0})->Vertices());
    EXPECT_EQ(mesh->TriangleRuns()[1].bounds.Max().x, 75);
    mesh->SetTriangles({0, 1, 2});
    ASSERT_EQ(mesh->TriangleRuns().size(), 1u);
    EXPECT_EQ(mesh->TriangleRuns()[0].bounds.Max().x, 12);
    EXPECT_TRUE(New<Mesh>()->TriangleRuns().empty());
}

TEST(MeshTest, AnIndexPastSixteenBitsWidensTheIndicesInsteadOfWrapping) {
    Ptr<Mesh> mesh = New<Mesh>();
    // The mesh has no vertices, so the width follows from the index values alone.
    mesh->SetTriangles({0, 1, 65535});
    EXPECT_EQ(mesh->GetIndexFormat(), IndexFormat::UInt16);
    mesh->SetTriangles({0, 1, 65536});
    EXPECT_EQ(mesh->GetIndexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(mesh->Triangles()[2], 65536u);
    // Narrowing would turn 65536 into 0, so the request is refused while such an index is present.
    EXPECT_THROW(mesh->SetIndexFormat(IndexFormat::UInt16), std::invalid_argument);
}

TEST(MeshTest, TextureChannelsBeyondTheFirstAreKept) {
    Ptr<Mesh> mesh = Strip(3);
    mesh->SetUvs(3, {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(mesh->Uvs(3)[2], Vec2(5, 6));
    // An unset channel within range reads as empty; channel 4 is out of range and throws.
    EXPECT_TRUE(mesh->Uvs(1).empty());
    EXPECT_EQ(mesh->Clone()->Uvs(3).size(), 3u);
    EXPECT_THROW(mesh->Uvs(4), std::out_of_range);
}

TEST(MeshTest, CombiningPlacesEachPieceAndTurnsItsNormals) {
    Ptr<Mesh> piece = Strip(3);
    piece->SetNormals({kForward, kForward, kForward});
    Ptr<Mesh> bare = Strip(3);
    const Mat4 moved = glm::translate(Mat4(1), Vec3(0, 10, 0));
    const Mat4 turned = glm::mat4_cast(AngleAxis(90, kUp));

    Mesh combined;
    std::vector<CombineInstance> pieces{{piece, 0, moved}, {piece, 0, turned}, {bare, 0, Mat4(1)}};
    combined.CombineMeshes(pieces);
    ASSERT_EQ(combined.VertexCount(), 9);
    EXPECT_EQ(combined.Vertices()[1], Vec3(1, 10, 0));
    // Normal 3 is the first of the turned piece: a quarter turn about up carries forward onto x,
    // with some rounding.
    EXPECT_NEAR(combined.Normals()[3].x, 1, 1e-5);
    // The piece without normals is filled in, so the lists stay a vertex long.
    EXPECT_EQ(combined.Normals()[8], Vec3(0));
    EXPECT_EQ(combined.SubMeshCount(), 1);
    // Indices shift by the vertices placed before their piece, so the second starts at 3 and the
    // third at 6.
    EXPECT_EQ(combined.Triangles()[3], 3u);

    // Passing false keeps one submesh per piece, and the indices still address the shared vertex
    // list.
    combined.CombineMeshes(pieces, false);
    EXPECT_EQ(combined.SubMeshCount(), 3);
    EXPECT_EQ(combined.Indices(2)[0], 6u);
}

TEST(MeshTest, CombiningWidensTheIndicesPastWhatSixteenBitsCanName) {
    // Each piece fits sixteen bits alone, but together they hold 66000 vertices, so the last index
    // is 65999. Two pieces of 30000 end at 59999 and stay narrow.
    std::vector<CombineInstance> pieces{{Strip(40000), 0, Mat4(1)}, {Strip(26000), 0, Mat4(1)}};
    Mesh combined;
    combined.CombineMeshes(pieces);
    EXPECT_EQ(combined.GetIndexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(combined.Triangles().back(), 65999u);

    Mesh small;
    pieces = {{Strip(30000), 0, Mat4(1)}, {Strip(30000), 0, Mat4(1)}};
    small.CombineMeshes(pieces);
    EXPECT_EQ(small.GetIndexFormat(), IndexFormat::UInt16);
}

} // namespace
} // namespace velmora
