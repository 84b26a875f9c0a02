/*
 * Runs the mesh filters on tiny meshes and checks the vertices or normals they leave behind. The
 * spherizing filters take their centre from the position of their object, and the matrix passed
 * along places the mesh in the world, so a result depends on both. Filters change the mesh in
 * place, which is why a fresh pair is made before a further run.
 */
#include "engine/meshes/MeshBlueprintFilter.h"

#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/MeshFixtures.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

template <class T>
Ref<T> FilterAt(Vec3 position) {
    Ref<GameObject> object = GameObject::Create("Filter");
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
}

/// Two vertices: one at the origin, one at (0, 0, 2); both normals -Z.
Ptr<Mesh> Pair() {
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 2}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}});
    return mesh;
}

TEST(MeshBlueprintFilterTest, SpherizeMovesTowardTheSphereThroughTheFarthestVertexByItsClampedStrength) {
    // At strength 0.5 and radius 2 the inner vertex heads for z = 1 - 2 = -1 and gets halfway from
    // 0, to -0.5. Strength 2 is clamped to 1 and stops at -1 instead of overshooting to -2.
    struct Case {
        float strength;
        float radius;
        Vec3 inner;
    };
    // Centre (0, 0, 1): both vertices are 1 away, so radius 1 leaves them, and radius 2 pulls them out to 2.
    for (const Case& c : std::vector<Case>{{0, 2, {0, 0, 0}}, {0.5f, 2, {0, 0, -0.5f}}, {2, 2, {0, 0, -1}}}) {
        Ref<MeshSpherizeFilter> filter = FilterAt<MeshSpherizeFilter>({0, 0, 1});
        filter->strength = c.strength;
        filter->radius = c.radius;
        Ptr<Mesh> mesh = Pair();
        filter->Filter(*mesh, Mat4(1));
        EXPECT_NEAR(glm::length(mesh->Vertices()[0] - c.inner), 0, 1e-5) << c.strength;
    }
}

TEST(MeshBlueprintFilterTest, AVertexAtTheCentreStaysAndItsNormalShrinks) {
    Ref<MeshSpherizeFilter> spherize = FilterAt<MeshSpherizeFilter>({0, 0, 0});
    spherize->strength = 1;
    Ptr<Mesh> mesh = Pair();
    spherize->Filter(*mesh, Mat4(1));
    // At the centre there is no direction to move in, and normalising a zero offset would give
    // NaN.
    EXPECT_EQ(mesh->Vertices()[0], Vec3(0));

    Ref<MeshSpherizeNormalsFilter> normals = FilterAt<MeshSpherizeNormalsFilter>({0, 0, 0});
    normals->strength = 0.25f;
    mesh = Pair();
    normals->Filter(*mesh, Mat4(1));
    // The outward direction is zero here, so the blend gives -1 * (1 - 0.25) = -0.75, and the
    // normal is not brought back to length 1.
    EXPECT_NEAR(mesh->Normals()[0].z, -0.75f, 1e-6);
}

TEST(MeshBlueprintFilterTest, FullStrengthNormalsPointAwayFromTheFilterInTheMeshsOwnSpace) {
    Ref<MeshSpherizeNormalsFilter> filter = FilterAt<MeshSpherizeNormalsFilter>({10, 0, 0});
    Ptr<Mesh> mesh = Pair();
    // The mesh is turned a quarter about Y and moved to (20, 0, 0).
    const Mat4 toWorld = Matrix4x4Utils::TRS({20, 0, 0}, AngleAxis(90, kUp), Vec3(1));
    filter->Filter(*mesh, toWorld);
    // The mesh's origin is at x = 20 and the filter at x = 10, so away is +X in the world. The
    // mat3 drops the translation, which must not affect a direction.
    const Vec3 back = glm::mat3(glm::inverse(toWorld)) * Vec3(1, 0, 0);
    EXPECT_NEAR(glm::length(mesh->Normals()[0] - back), 0, 1e-5);
}

TEST(MeshBlueprintFilterTest, NoiseIsTheSameForTheSameWorldPointAndZeroMagnitudeMovesNothing) {
    Ref<MeshNoiseFilter> filter = FilterAt<MeshNoiseFilter>({0.3f, 0, 0});
    filter->frequency = 0.7f;
    Ptr<Mesh> first = Pair();
    Ptr<Mesh> second = New<Mesh>();
    second->SetVertices({{5, 5, 5}, {-1, 0, 0}});
    second->SetNormals({{0, 1, 0}, {0, 0, -1}});
    filter->Filter(*first, Mat4(1));
    filter->Filter(*second, Matrix4x4Utils::TRS({1, 0, 2}, Quat(), Vec3(1)));
    // The second mesh's (-1, 0, 0) is moved by (1, 0, 2) to the world point (0, 0, 2), where the
    // first has its vertex. Equal noise leaves exactly that move between the local results,
    // whatever the normals and other vertices are.
    EXPECT_NEAR(glm::length(first->Vertices()[1] - second->Vertices()[1] - Vec3(1, 0, 2)), 0, 1e-5);
    // Without this, a filter that moved nothing would pass the comparison above.
    EXPECT_NE(first->Vertices()[1], Vec3(0, 0, 2));

    filter->magnitude = 0;
    Ptr<Mesh> still = Pair();
    filter->Filter(*still, Mat4(1));
    EXPECT_EQ(still->Vertices(), Pair()->Vertices());
    const float noise = MeshNoiseFilter::PerlinNoise(0.5f, 0.25f, 0.125f);
    EXPECT_GT(noise, 0);
    EXPECT_LT(noise, 1);
}

TEST(MeshBlueprintFilterTest, ADisabledFilterAndThePlainBase) {
    for (Ref<MeshBlueprintFilter> filter :
         std::vector<Ref<MeshBlueprintFilter>>{FilterAt<MeshNoiseFilter>({}), FilterAt<MeshSpherizeFilter>({}),
                                               FilterAt<MeshSpherizeNormalsFilter>({})}) {
        filter->SetEnabled(false);
        Ptr<Mesh> mesh = Pair();
        filter->Filter(*mesh, Mat4(1));
        EXPECT_EQ(mesh->Vertices(), Pair()->Vertices());
        EXPECT_EQ(mesh->Normals(), Pair()->Normals());
    }
    Ptr<Mesh> mesh = Pair();
    // An enabled filter of the base type throws instead of quietly leaving the mesh unchanged.
    EXPECT_THROW(FilterAt<MeshBlueprintFilter>({})->Filter(*mesh, Mat4(1)), std::logic_error);
}

} // namespace
} // namespace velmora
