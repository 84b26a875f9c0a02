/*
 * Tests the steps that turn a drawing into a mesh, each by itself and then together: tracing
 * outlines round the opaque pixels, cutting them into triangles, and baking a solid piece with a
 * front and a shaded rim. Small drawings made from a rule on x and y give sizes and areas that can
 * be worked out by hand. The last test writes a baked mesh to bytes, reads it back and checks that
 * damaged data is refused.
 */
#include "render/meshes/PaintedPieceBaker.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Mesh.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A clear drawing with opaque pixels where `inside` says.
Bitmap Drawing(int width, int height, const std::function<bool(int, int)>& inside) {
    Bitmap drawing(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inside(x, y)) {
                // Fills all four channels, so the pixel is white and opaque.
                std::fill_n(drawing.At(x, y), 4, uint8_t{255});
            }
        }
    }
    return drawing;
}

// The area is signed: a counter-clockwise triangle adds and a clockwise one subtracts, so a
// triangle wound the wrong way makes the sum too small.
float TriangulatedArea(const std::vector<Vec2>& polygon, const std::vector<uint32_t>& triangles) {
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 a = polygon[triangles[i]];
        const Vec2 b = polygon[triangles[i + 1]];
        const Vec2 c = polygon[triangles[i + 2]];
        area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(PaintedPieceOutline, OfARectangleIsItsFourCornersCounterClockwise) {
    // Columns 5 to 34 and rows 10 to 19 are 30 by 10 pixels. An area of 300 means that the outline
    // runs along the pixels' outer edges; through their centres it would be 29 by 9. Its positive
    // sign is what shows the counter-clockwise order.
    const Bitmap drawing = Drawing(40, 30, [](int x, int y) { return x >= 5 && x < 35 && y >= 10 && y < 20; });
    const std::vector<std::vector<Vec2>> outlines = PaintedPieceBaker::TraceOutlines(drawing, 1);
    ASSERT_EQ(outlines.size(), 1u);
    // The points along the straight sides are merged away and just the corners stay.
    EXPECT_EQ(outlines[0].size(), 4u);
    EXPECT_FLOAT_EQ(PaintedPieceBaker::SignedArea(outlines[0]), 30 * 10);
}

TEST(PaintedPieceOutline, LeavesHolesOutAndDropsSpecks) {
    // The ring is 40 pixels square with a hole of 20 by 20. The expected area is the full 1600,
    // not 1200, so the hole is covered too, and the single pixel at 48, 48 gets no outline.
    const Bitmap drawing = Drawing(50, 50, [](int x, int y) {
        const bool ring = x >= 5 && x < 45 && y >= 5 && y < 45 && !(x >= 15 && x < 35 && y >= 15 && y < 35);
        const bool speck = x == 48 && y == 48;
        return ring || speck;
    });
    const std::vector<std::vector<Vec2>> outlines = PaintedPieceBaker::TraceOutlines(drawing, 1);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_FLOAT_EQ(PaintedPieceBaker::SignedArea(outlines[0]), 40 * 40);
}

TEST(PaintedPieceOutline, OfSeparatePartsIsAnOutlineEach) {
    // The parts touch the left and right borders of the drawing, so the outlines must also close
    // where there is no clear pixel beyond.
    const Bitmap drawing = Drawing(60, 20, [](int x, int y) { return y >= 4 && y < 16 && (x < 20 || x >= 40); });
    EXPECT_EQ(PaintedPieceBaker::TraceOutlines(drawing, 1).size(), 2u);
}

TEST(PaintedPieceTriangles, CoverAConcavePolygonExactly) {
    // An L, a U and a comb: each concave corner is a vertex that is no ear.
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
        {{0, 0}, {5, 0}, {5, 4}, {4, 4}, {4, 1}, {3, 1}, {3, 4}, {2, 4}, {2, 1}, {1, 1}, {1, 4}, {0, 4}},
    };
    for (const std::vector<Vec2>& polygon : polygons) {
        const std::vector<uint32_t> triangles = PaintedPieceBaker::Triangulate(polygon);
        // A simple polygon of n corners splits into n - 2 triangles: 4 for the L, 6 for the U and
        // 10 for the comb, at three indices each. Their areas are 7, 7 and 14.
        EXPECT_EQ(triangles.size(), (polygon.size() - 2) * 3);
        EXPECT_FLOAT_EQ(TriangulatedArea(polygon, triangles), PaintedPieceBaker::SignedArea(polygon));
    }
}

TEST(PaintedPiece, IsTheDrawingsSizeAboutItsPivotWithAFrontFacingTheViewerAndADarkerRim) {
    // At 100 by 50 pixels for 2 by 1 units, a unit is 50 pixels. The 80 opaque columns give 1.6
    // units, 0.8 to either side of the middle pivot, and the 40 rows give 0.8 upwards from the
    // pivot at the lower edge. Row 0 is thus the lowest.
    const Bitmap drawing = Drawing(100, 50, [](int x, int y) { return x >= 10 && x < 90 && y < 40; });
    const Ptr<Mesh> mesh =
        PaintedPieceBaker::Bake(drawing, {.size = {2, 1}, .pivot = {0.5f, 0}, .depth = 0.2f, .rimShade = 0.5f});
    const Bounds bounds = mesh->GetBounds();
    EXPECT_NEAR(bounds.Min().x, -0.8f, 1e-5f);
    EXPECT_NEAR(bounds.Max().x, 0.8f, 1e-5f);
    EXPECT_NEAR(bounds.Min().y, 0, 1e-5f);
    EXPECT_NEAR(bounds.Max().y, 0.8f, 1e-5f);
    // Extents are half sizes, so a depth of 0.2 reaches 0.1 to the front and to the back.
    EXPECT_NEAR(bounds.extents.z, 0.1f, 1e-5f);

    // Each triangle is clockwise seen from the side its normals face, as the engine draws.
    int facingViewer = 0;
    for (size_t i = 0; i < mesh->Triangles().size(); i += 3) {
        const Vec3 a = mesh->Vertices()[mesh->Triangles()[i]];
        const Vec3 b = mesh->Vertices()[mesh->Triangles()[i + 1]];
        const Vec3 c = mesh->Vertices()[mesh->Triangles()[i + 2]];
        // The normal of the first corner stands for the whole triangle.
        const Vec3 normal = mesh->Normals()[mesh->Triangles()[i]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0);
        facingViewer += normal.z < -0.99f ? 1 : 0;
    }
    // The front is a plain rectangle, which takes two triangles. It faces negative z, where the
    // viewer is.
    EXPECT_EQ(facingViewer, 2);
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        // Both tests are needed: the rim has vertices at the front's depth too, but their normals
        // point elsewhere, and they must carry the shade.
        const bool front = mesh->Vertices()[i].z < 0 && mesh->Normals()[i].z < -0.99f;
        EXPECT_EQ(mesh->Colors()[i].r, front ? 1.f : 0.5f);
    }
}

// The clear rows below a drawing's feet, left for its soft shadow, are not cut: a piece measured from its picture's
// lower edge would float above the floor by as much.
TEST(PaintedPiece, StandingOnItsCutHasItsLowestOpaqueRowAtItsOrigin) {
    // Rows 5 to 39 are opaque, 35 rows or 0.7 units, with five clear rows or 0.1 units below them.
    const Bitmap drawing = Drawing(100, 50, [](int, int y) { return y >= 5 && y < 40; });
    for (const float pivot : {0.f, 0.5f}) {
        const Bounds bounds =
            PaintedPieceBaker::Bake(drawing, {.size = {2, 1}, .pivot = {0.5f, pivot}, .standsOnItsCut = true})
                ->GetBounds();
        // The height of the pivot no longer matters, as the cut's lowest edge is put at 0. The
        // pivot still counts sideways, which keeps the left edge at -1.
        EXPECT_NEAR(bounds.Min().y, 0, 1e-5f) << pivot;
        EXPECT_NEAR(bounds.Max().y, 0.7f, 1e-5f) << pivot;
        EXPECT_NEAR(bounds.Min().x, -1, 1e-5f) << pivot;
    }
    // Without the flag the five clear rows count, and the piece begins 0.1 above its origin.
    EXPECT_NEAR(PaintedPieceBaker::Bake(drawing, {.size = {2, 1}})->GetBounds().Min().y, 0.1f, 1e-5f);
}

TEST(PaintedPiece, OfAClearDrawingIsEmpty) {
    // There is no outline to cut, and the result is still a mesh, one without triangles, not null
    // or an exception.
    EXPECT_TRUE(PaintedPieceBaker::Bake(Bitmap(8, 8), {})->Triangles().empty());
}

TEST(PackedMesh, ReadsBackAsWrittenAndRefusesDamage) {
    // The slanting edge gives a shape that is more than a plain rectangle.
    const Bitmap drawing = Drawing(20, 20, [](int x, int y) { return x + y < 20; });
    const Ptr<Mesh> mesh = PaintedPieceBaker::Bake(drawing, {});
    const Bytes packed = mesh->Encode();
    const Ptr<Mesh> read = Mesh::Decode(packed);
    EXPECT_EQ(read->Vertices(), mesh->Vertices());
    EXPECT_EQ(read->Triangles(), mesh->Triangles());
    EXPECT_EQ(read->Uvs(), mesh->Uvs());
    // With the last three bytes gone, reading must stop with an exception and not return half a
    // mesh.
    EXPECT_THROW(Mesh::Decode(ByteView(packed).first(packed.size() - 3)), std::out_of_range);
    Ptr<Mesh> wrong = mesh->Clone();
    // These bytes are complete, but an index points past the vertices. It must be caught on
    // reading, before anything looks up a vertex by it. The change is made on a clone, so the
    // baked mesh stays as it was.
    wrong->SetTriangles({0, 1, 999});
    EXPECT_THROW(Mesh::Decode(wrong->Encode()), std::out_of_range);
}

} // namespace
} // namespace velmora
