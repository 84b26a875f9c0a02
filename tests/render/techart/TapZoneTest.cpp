/*
 * Covers tap zones from the raw mesh data up to whole rooms. The mesh tests call TapZoneSubject's
 * static builders with no scene and check counts, positions, colours and folding. The room tests
 * let a TapZoneController and a TapZoneSubject set themselves up over stepped frames, in the
 * procedural look and in the legacy one. Both depend on the static switch tapZonesEnabled, which
 * has to be on before those frames and is turned off again afterwards.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "render/techart/TapZoneController.h"
#include "render/techart/TapZoneSubject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Data = TapZoneSubject::MeshData;

// Compares by component with a small tolerance, since the positions come out of float arithmetic.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TapZoneMesh, HasTheVerticesAndTrianglesOfItsShape) {
    struct Case {
        int corners;
        float roundness;
        bool elbow;
        size_t vertices;
        size_t triangles;
    };
    // Rounded shapes are fans around a centre vertex: five vertices at each of four corners and
    // the centre make 21, with one triangle for each of the 20 rim steps. An elbow adds one vertex
    // a corner, giving 25 and 24. The folded square is two quads sharing the fold's two vertices,
    // hence 6 and 4.
    for (const Case& shape : {
             Case{1, 0.2f, false, 4, 2},   // too few corner vertices: a square
             Case{5, 0, false, 4, 2},      // no roundness: a square
             Case{5, 0, true, 6, 4},       // the square folded up the wall
             Case{5, 1, false, 25, 24},    // a disc of 24 segments
             Case{2, 1, false, 13, 12},    // and of 12
             Case{5, 0.2f, false, 21, 20}, // a rounded square
             Case{5, 0.2f, true, 25, 24},  // with one more vertex a corner on the edges and the fold
         }) {
        SCOPED_TRACE(
            Concat(shape.corners, " corner vertices, roundness ", shape.roundness, shape.elbow ? ", elbow" : ""));
        const Data data = TapZoneSubject::MakeMeshData(shape.corners, shape.roundness, Vec3(1), shape.elbow);
        EXPECT_EQ(data.vertices.size(), shape.vertices);
        // The triangles are a flat list of indices, three to a triangle.
        EXPECT_EQ(data.triangles.size(), shape.triangles * 3);
        EXPECT_EQ(data.uvs.size(), shape.vertices);
        EXPECT_EQ(data.colors.size(), shape.vertices);
        // An index past the last vertex would make the mesh read outside its data.
        EXPECT_TRUE(std::ranges::all_of(data.triangles, [&](uint32_t index) { return index < shape.vertices; }));
    }
}

TEST(TapZoneMesh, ARoundedSquareSpansHalfAUnitWithItsCornersRoundAndItsRimLight) {
    // Vertex 0 is the centre and 1 to 5 are the first corner's arc, so 1 and 5 are the arc's two
    // ends.
    const Data data = TapZoneSubject::MakeMeshData(5, 0.2f, Vec3(1), false);
    // The first corner runs from (-1, 0, 0.8) to (-0.8, 0, 1) before the halving.
    ExpectNear(data.vertices[1], {-0.5f, 0, 0.4f});
    ExpectNear(data.vertices[5], {-0.4f, 0, 0.5f});
    EXPECT_EQ(data.colors[0].a, 0) << "a clear centre";
    EXPECT_EQ(data.colors[1].r, 0) << "dark where the arc meets the straight edge";
    EXPECT_EQ(data.colors[3].r, 1) << "light along the arc";
    // The rim starts at index 1 because the centre has 0; without the return to 1 a wedge would
    // stay open.
    EXPECT_EQ(data.triangles.back(), 1u) << "the last triangle closes the ring";
    // Texture coordinates are 0.75 times the position before the halving, so (-1, 0.8) gives
    // (-0.75, 0.6).
    EXPECT_FLOAT_EQ(data.uvs[1].x, 0.75f * -1);
    EXPECT_FLOAT_EQ(data.uvs[1].y, 0.75f * 0.8f);
}

TEST(TapZoneMesh, ScaleKeepsTheCornersRoundInTheScaledObject) {
    // The radius 0.2 is divided by the x scale 2 to 0.1, which puts the arc's end at -(1 - 0.1) /
    // 2 = -0.45. Scaled by 2 again, the corner is as deep along x as along z.
    const Data data = TapZoneSubject::MakeMeshData(5, 0.2f, Vec3(2, 1, 1), false);
    // Along x the radius is halved in the mesh, so twice as wide an object has corners as round as before.
    ExpectNear(data.vertices[5], {-0.45f, 0, 0.5f});
}

TEST(TapZoneMesh, AnElbowFoldsItsBackHalfUpTheWall) {
    // The three values reach the three shapes in turn: the plain square, the rounded square and
    // the disc.
    for (const float roundness : {0.f, 0.2f, 1.f}) {
        SCOPED_TRACE(roundness);
        const Data data = TapZoneSubject::MakeMeshData(5, roundness, Vec3(1), true);
        for (const Vec3& vertex : data.vertices) {
            EXPECT_GE(vertex.z, -1e-6f) << "nothing behind the wall";
            // A vertex on the fold meets both conditions; any other must lie flat on one of the
            // two planes, or a triangle would cut across the angle.
            EXPECT_TRUE(vertex.y < 1e-6f || std::abs(vertex.z) < 1e-6f) << "on the floor or on the wall";
            EXPECT_LE(vertex.y, 0.5f + 1e-6f);
        }
    }
}

TEST(TapZoneMesh, IsNamedAfterItsCellAndOption) {
    // The name is read from the ancestors: the parent gives the option and the grandparent the
    // cell. The cell's leading zero survives, as in "07-2".
    const Ref<GameObject> cell = GameObject::Create("cell07_Lamp");
    const Ref<GameObject> option = GameObject::Create("2", cell->GetTransform());
    const Ref<GameObject> zone = GameObject::Create("tapZone_", option->GetTransform());
    EXPECT_EQ(TapZoneSubject::GetTapZoneName(*zone), "07-2 Procedural TapZone Mesh");
    // A parent whose name is no option number drops the whole prefix, the cell's part included.
    option->SetName("Old");
    EXPECT_EQ(TapZoneSubject::GetTapZoneName(*zone), "Procedural TapZone Mesh");
}

/// A room with its controller and one zone.
class TapZones : public testing::Test {
protected:
    // The switch is static and outlives a test, so TearDown puts it back for the tests that
    // follow.
    void SetUp() override { TapZoneController::tapZonesEnabled = true; }
    void TearDown() override { TapZoneController::tapZonesEnabled = false; }

    Ref<TapZoneSubject> Zone() { return GameObject::Find("tapZone_")->GetComponent<TapZoneSubject>(); }

    // As a member, the room is built before SetUp turns the switch on; the zone's set-up has to
    // wait for the stepped frames. The zone's own roundness of 0.5 is there to be replaced by the
    // controller's.
    const Ref<GameObject> room = Instantiate(Template::FromXml(R"(
        <Object name="Room">
          <Object name="TapZones"><c:TapZoneController isLegacy="false"/></Object>
          <Object name="cell03_Floor"><Object name="1">
            <Object name="tapZone_" scale="2 1 1"><c:BoxCollider/><c:TapZoneSubject cornerRoundness="0.5"/></Object>
          </Object></Object>
        </Object>)"));
};

TEST_F(TapZones, TheNewLookBuildsTheZonesMeshAsItsColliderAndTakesTheControllersCorners) {
    test::StepFrames(2);
    const Ref<TapZoneSubject> zone = Zone();
    ASSERT_TRUE(zone->ProceduralMesh());
    EXPECT_EQ(zone->ProceduralMesh()->Name(), "03-1 Procedural TapZone Mesh");
    EXPECT_EQ(zone->GetComponent<MeshFilter>()->SharedMesh(), zone->ProceduralMesh());
    EXPECT_EQ(zone->GetComponent<MeshRenderer>()->SharedMesh(), zone->ProceduralMesh()) << "what it draws";
    EXPECT_EQ(zone->GetComponent<MeshCollider>()->SharedMesh(), zone->ProceduralMesh()) << "what taps hit";
    EXPECT_FLOAT_EQ(zone->cornerRoundness, 0.125f) << "the controller's corners";
    // One centre and four corners of five vertices: the scale of 2 changes the shape of the
    // corners, not the count.
    EXPECT_EQ(zone->ProceduralMesh()->VertexCount(), 21);

    // Holding the first mesh keeps it alive, so the new one cannot turn up at the same address and
    // pass for it.
    const Ptr<Mesh> first = zone->ProceduralMesh();
    zone->Initialize();
    EXPECT_NE(zone->ProceduralMesh(), first) << "each set-up builds afresh";
}

TEST_F(TapZones, SwitchedOffOrWithoutAControllerNothingChanges) {
    TapZoneController::tapZonesEnabled = false;
    test::StepFrames(2);
    // The controller is present here, so the switch alone holds the set-up back.
    EXPECT_FALSE(Zone()->ProceduralMesh());
    EXPECT_FALSE(Zone()->GetComponent<MeshFilter>());

    TapZoneController::tapZonesEnabled = true;
    Destroy(GameObject::Find("TapZones"));
    test::StepFrames(1);
    // Now the switch is on and the controller gone; a set-up called by hand must still build
    // nothing.
    Zone()->Initialize();
    EXPECT_FALSE(Zone()->ProceduralMesh());
}

TEST(TapZoneLegacy, FramesAQuadWithACornerAndAnEdgeAtEachVertex) {
    TapZoneController::tapZonesEnabled = true;
    const Ptr<Mesh> quad = New<Mesh>();
    quad->SetName("tapZone_quad_geo");
    // The order matters below: corner i stands at vertex i, and edge i runs from it to the next.
    // Edge 0 thus lies along x and edge 1 along z.
    quad->SetVertices({{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    // The controller's tag leaves isLegacy out, so the old look is what a controller has by
    // default.
    const Ref<GameObject> room = Instantiate(Template::FromXml(R"(
        <Object name="Room">
          <Object name="TapZones"><c:TapZoneController/></Object>
          <Object name="tapZone_" scale="3 1 2"><c:MeshFilter/><c:TapZoneSubject/></Object>
        </Object>)"));
    const Ref<TapZoneController> controller = GameObject::Find("TapZones")->GetComponent<TapZoneController>();
    // The pieces to copy and the quad are handed over before the frames are stepped, because the
    // set-up in those frames uses them.
    controller->cornerObject = Template::FromXml(R"(<Object name="Corner"><c:MeshRenderer/></Object>)");
    controller->borderObject = Template::FromXml(R"(<Object name="Edge"><c:MeshRenderer/></Object>)");
    const Ref<GameObject> zone = GameObject::Find("tapZone_");
    zone->GetComponent<MeshFilter>()->SetSharedMesh(quad);
    test::StepFrames(2);

    const Ref<TapZoneSubject> subject = zone->GetComponent<TapZoneSubject>();
    EXPECT_TRUE(subject->IsLegacy());
    EXPECT_EQ(subject->legacyMesh, quad);
    ASSERT_EQ(subject->CornerGroup().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(subject->CornerGroup()[i] && subject->BorderGroup()[i]);
        // Names count from one: the first edge is "Edge(Clone)_01".
        EXPECT_EQ(subject->BorderGroup()[i]->Name(), Concat("Edge(Clone)_0", i + 1));
        EXPECT_EQ(subject->BorderGroup()[i]->GetTransform()->Parent(), zone->GetTransform());
    }
    // The vertex (-0.5, 0, 0.5) under the zone's scale (3, 1, 2) lands at (-1.5, 0, 1).
    ExpectNear(subject->CornerGroup()[0]->GetTransform()->Position(), {-1.5f, 0, 1});
    const auto length = [&](size_t edge) {
        // The first column of the world matrix is the edge's x axis with all scales applied, so
        // its length is the edge's length in the world.
        return glm::length(Vec3(subject->BorderGroup()[edge]->GetTransform()->LocalToWorld()[0]));
    };
    EXPECT_NEAR(length(0), 3, 1e-4f) << "the long edge";
    const auto tiles = [&](size_t edge) {
        return subject->BorderGroup()[edge]
            ->GetComponent<MeshRenderer>()
            ->SharedMaterial()
            ->GetVector("_MainTexTiling")
            .x;
    };
    // The tiling follows the scaled length: 3 units give 30, and the edge along z, 2 units long,
    // gives 20.
    EXPECT_EQ(tiles(0), 30) << "ten dashes a unit";
    EXPECT_EQ(tiles(1), 20) << "along the short one";
    EXPECT_FALSE(zone->GetComponent<MeshCollider>()) << "the legacy zone is no collider";
    // There is no fixture here, so the test turns the shared switch off itself.
    TapZoneController::tapZonesEnabled = false;
}

} // namespace
} // namespace velmora
