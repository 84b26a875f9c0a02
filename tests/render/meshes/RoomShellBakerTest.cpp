/*
 * Bakes the floor, ceiling and walls of a box-shaped room one surface at a time and measures the
 * meshes. A helper adds up the triangles that face a given way, so one comparison checks a
 * surface's size and its winding together. The tests cover a plain room, a window cut through the
 * back wall, and openings that must be refused.
 */
#include "render/meshes/RoomShellBaker.h"
#include "engine/graphics/Mesh.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using RoomShellBaker::Opening;
using RoomShellBaker::Shell;
using RoomShellBaker::Surface;

/// The area of the triangles that face along the direction.
float AreaFacing(const Mesh& mesh, Vec3 direction) {
    float area = 0;
    for (size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const Vec3 a = mesh.Vertices()[mesh.Triangles()[i]];
        const Vec3 b = mesh.Vertices()[mesh.Triangles()[i + 1]];
        const Vec3 c = mesh.Vertices()[mesh.Triangles()[i + 2]];
        // The direction comes from the order of the corners and not from the stored normals, so a
        // triangle wound the wrong way is missing from the sum. The cross product's length is
        // twice the triangle's area.
        const Vec3 face = glm::cross(b - a, c - a);
        if (glm::dot(Normalized(face), direction) > 0.99f) {
            area += glm::length(face) / 2;
        }
    }
    return area;
}

TEST(RoomShell, EverySurfaceFacesIntoTheRoom) {
    // Floor and ceiling are 6 by 4, the back wall 6 by 3 and the side walls 4 by 3, hence the 24,
    // 18 and 12 below.
    const Shell shell{.width = 6, .depth = 4, .height = 3};
    const std::pair<Surface, Vec3> faces[] = {{Surface::Floor, {0, 1, 0}},
                                              {Surface::Ceiling, {0, -1, 0}},
                                              {Surface::Back, {0, 0, -1}},
                                              {Surface::Left, {1, 0, 0}},
                                              {Surface::Right, {-1, 0, 0}}};
    for (const auto& [surface, inward] : faces) {
        const Ptr<Mesh> mesh = RoomShellBaker::Bake(shell, surface);
        const float expected = surface == Surface::Floor || surface == Surface::Ceiling ? 24.f
                               : surface == Surface::Back                               ? 18.f
                                                                                        : 12.f;
        EXPECT_NEAR(AreaFacing(*mesh, inward), expected, 1e-4f) << EnumName(surface);
        // The stored normals are checked apart from the winding, as the area above does not look
        // at them.
        for (const Vec3& normal : mesh->Normals()) {
            EXPECT_EQ(normal, inward);
        }
    }
}

TEST(RoomShell, AWindowLeavesAHoleWithRevealsAsDeepAsTheWall) {
    // The opening's x is its centre, measured from the middle of the wall: 1 with a width of 2
    // spans 0 to 2. Its bottom is measured from the floor, so it reaches from 1 to 2 in height.
    const Shell shell{.width = 6,
                      .depth = 4,
                      .height = 3,
                      .wallThickness = 0.2f,
                      .openings = {{.wall = Surface::Back, .x = 1, .bottom = 1, .width = 2, .height = 1}}};
    const Ptr<Mesh> back = RoomShellBaker::Bake(shell, Surface::Back);
    // The wall's 6 by 3 less the window's 2 by 1 leaves 16.
    EXPECT_NEAR(AreaFacing(*back, {0, 0, -1}), 18 - 2, 1e-4f);
    // The sill faces up, the head down, and the sides face each other.
    EXPECT_NEAR(AreaFacing(*back, {0, 1, 0}), 2 * 0.2f, 1e-4f);
    // Sill and head are as long as the window is wide, 2 by 0.2; the two sides are as long as it
    // is high, 1 by 0.2.
    EXPECT_NEAR(AreaFacing(*back, {0, -1, 0}), 2 * 0.2f, 1e-4f);
    EXPECT_NEAR(AreaFacing(*back, {1, 0, 0}), 1 * 0.2f, 1e-4f);
    EXPECT_NEAR(AreaFacing(*back, {-1, 0, 0}), 1 * 0.2f, 1e-4f);
    // Nothing of the wall lies inside the hole, which spans x from 0 to 2.
    for (const Vec3& vertex : back->Vertices()) {
        // The margin of 0.01 lets the corners on the hole's own edge pass.
        EXPECT_FALSE(vertex.x > 0.01f && vertex.x < 1.99f && vertex.y > 1.01f && vertex.y < 1.99f && vertex.z > 1.99f);
    }
    // The opening names the back wall, so the left wall of the same shell stays whole.
    EXPECT_NEAR(AreaFacing(*RoomShellBaker::Bake(shell, Surface::Left), {1, 0, 0}), 12, 1e-4f);
}

TEST(RoomShell, RefusesAnOpeningThatDoesNotFitItsWall) {
    // In turn: a window from 1.5 to 3.5 on a wall that ends at 3, a top at 3.5 under a ceiling at
    // 3, an opening in the floor, which is no wall, and one without any width.
    const std::vector<Opening> wrong = {
        {.wall = Surface::Back, .x = 2.5f, .bottom = 0, .width = 2, .height = 1},
        {.wall = Surface::Left, .x = 0, .bottom = 2.5f, .width = 1, .height = 1},
        {.wall = Surface::Floor, .x = 0, .bottom = 0, .width = 1, .height = 1},
        {.wall = Surface::Right, .x = 0, .bottom = 0, .width = 0, .height = 1},
    };
    for (const Opening& opening : wrong) {
        const Shell shell{.width = 6, .depth = 4, .height = 3, .openings = {opening}};
        // Bakes the very surface that the opening names, since that is where it would be cut.
        EXPECT_THROW(RoomShellBaker::Bake(shell, opening.wall), std::invalid_argument);
    }
}

} // namespace
} // namespace velmora
