#include "engine/core/Strings.h"
#include "engine/graphics/Mesh.h"
#include "home/HomeController.h"
#include "render/PaintedPiece.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

#include <numeric>

namespace velmora::test {
namespace {

constexpr int64_t kRooms[] = {kParlour, kKitchen, kBedroom, kBathroom, kLibrary, kConservatory, kGarden};
/// A part of a drawing smaller than this share of the whole is a chip: a drop, a dot or a speck that stands apart.
constexpr float kChipShare = 0.01f;
/// The room's floor, as every room lays it out.
constexpr float kFloor = 0;
/// A piece placed higher than this above the floor hangs on a wall or from the ceiling, or stands on other furniture.
constexpr float kRaised = 0.25f;
/// A piece whose drawing leans further than this from upright lies flat, as still water does.
constexpr float kUpright = 0.9f;
/// How far a standing piece's lowest point may lie from the floor, above or below it: a few pixels of its drawing.
constexpr float kOnTheFloor = 0.01f;

/// The areas of the separate parts of a painted piece's front, in square world units.
std::vector<float> FrontParts(const Mesh& mesh) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    const std::vector<Vec3>& normals = mesh.Normals();
    const std::vector<uint32_t>& triangles = mesh.Triangles();
    std::vector<uint32_t> parent(vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&](uint32_t at) {
        while (parent[at] != at) {
            at = parent[at] = parent[parent[at]];
        }
        return at;
    };
    const auto facesTheViewer = [&](uint32_t at) { return normals[at].z < -0.99f; };
    for (size_t i = 0; i < triangles.size(); i += 3) {
        if (facesTheViewer(triangles[i])) {
            parent[root(triangles[i + 1])] = root(triangles[i]);
            parent[root(triangles[i + 2])] = root(triangles[i]);
        }
    }
    std::map<uint32_t, float> areas;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        if (facesTheViewer(triangles[i])) {
            const Vec3 a = vertices[triangles[i]];
            const Vec3 b = vertices[triangles[i + 1]];
            const Vec3 c = vertices[triangles[i + 2]];
            areas[root(triangles[i])] += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
    }
    std::vector<float> parts;
    for (const auto& [part, area] : areas) {
        parts.push_back(area);
    }
    return parts;
}

class RoomPieces : public GameFixture {};

// A piece with depth is cut out along its outline and given thickness, so that a drop of water or a dot drawn apart
// from the rest becomes a little block of its own, with a dark rim, hanging in the air beside the piece.
TEST_F(RoomPieces, NoPartOfAPaintedPieceStandsApartAsAChip) {
    for (const int64_t room : kRooms) {
        driver.Run(Concat("visit ", room));
        const Ref<GameObject> scene = HomeController::Instance()->ActiveExpansionObject();
        ASSERT_TRUE(scene) << room;
        std::set<std::string> seen;
        for (const Ref<PaintedPiece>& piece : scene->GetComponentsInChildren<PaintedPiece>(true)) {
            if (!piece->SharedMesh() || !seen.insert(piece->Piece()).second) {
                continue;
            }
            const std::vector<float> parts = FrontParts(*piece->SharedMesh());
            const float whole = std::accumulate(parts.begin(), parts.end(), 0.f);
            for (const float part : parts) {
                EXPECT_GE(part, kChipShare * whole)
                    << piece->Piece() << " has a part of " << part / whole * 100 << "% of its area apart from the rest";
            }
        }
    }
}

// A piece that stands a few centimetres off the floor floats, and its shadow lies apart from its feet; one that sinks
// into it loses its feet.
TEST_F(RoomPieces, EveryStandingPieceRestsOnTheFloor) {
    for (const int64_t room : kRooms) {
        driver.Run(Concat("visit ", room));
        const Ref<GameObject> scene = HomeController::Instance()->ActiveExpansionObject();
        ASSERT_TRUE(scene) << room;
        for (const Ref<PaintedPiece>& piece : scene->GetComponentsInChildren<PaintedPiece>(true)) {
            const Transform& placed = *piece->GetTransform();
            if (!piece->SharedMesh() || placed.TransformPoint({}).y > kFloor + kRaised || placed.Up().y < kUpright) {
                continue;
            }
            float lowest = std::numeric_limits<float>::max();
            for (const Vec3& vertex : piece->SharedMesh()->Vertices()) {
                lowest = std::min(lowest, placed.TransformPoint(vertex).y);
            }
            EXPECT_NEAR(lowest, kFloor, kOnTheFloor) << room << ": " << piece->Piece();
        }
    }
}

} // namespace
} // namespace velmora::test
