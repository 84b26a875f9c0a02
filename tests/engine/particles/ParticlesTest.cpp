/*
 * Builds particle systems and a trail, most of them from template markup, moves time on and then
 * checks how many particles live, where they stand and what is drawn. Time passes either through
 * the engine's frames, with StepFrames and Advance, or through one system's own Simulate. What is
 * drawn is read back as plain vertices from a list made for the purpose. The systems share the
 * engine's clock and scene, so the moment at which a test creates, moves or destroys an object
 * decides its numbers.
 */
#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/templates/Template.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using test::Advance;
using test::StepFrames;

// The fields become attributes of the component and the placement becomes attributes of its
// object. Both go into the markup as they are, so the values must bring their own quotes.
Ref<ParticleSystem> MakeSystem(std::string_view fields, std::string_view placement = "") {
    const std::string xml = Concat("<Object ", placement, "><c:ParticleSystem ", fields, "/></Object>");
    return Instantiate(Template::FromXml(xml))->GetComponent<ParticleSystem>();
}

// Each call draws into a new list under an identity matrix, so positions come back untransformed
// and nothing is left over from an earlier draw. One particle is a quad of four vertices, and an
// empty result means that the renderer drew nothing.
std::vector<Vertex> DrawnBy(Renderer& renderer) {
    DrawList list(Mat4(1));
    renderer.Draw(list);
    return list.Vertices();
}

TEST(Particles, ABurstLivesOutItsDelayAndLifetimeWithoutTouchingTheRulesRandom) {
    // This is a copy of the shared generator, taken before the system exists. Both give the same
    // next number at the end only if the burst, with its random lifetimes and speeds, drew nothing
    // from the shared one.
    Random untouched = Random::Shared();
    const Ref<ParticleSystem> system = MakeSystem(R"(burst="12" delay="0.5" lifetime="0.8..1" speed="1..2")");
    // The checks fall at 0.4, 1.2 and 1.6 seconds. The first is before the delay of 0.5 ends; at
    // the second the particles are 0.7 old, younger than the shortest lifetime of 0.8; at the
    // third they are 1.1 old, past the longest lifetime of 1.
    Advance(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsAlive());
    Advance(0.8);
    EXPECT_EQ(system->ParticleCount(), 12);
    Advance(0.4);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST(Particles, ARateDoesNotDependOnTheLengthOfAStep) {
    // A rate of 25 over 0.9 seconds makes 22.5, of which 22 are whole particles. The lifetime of 5
    // outlasts the 2 seconds, so the count is the number emitted.
    const Ref<ParticleSystem> stepped = MakeSystem(R"(rate="25" duration="0.9" lifetime="5")");
    Advance(2);
    // Created after the Advance above, so this system gets its two seconds from the single
    // Simulate call and not from frames.
    const Ref<ParticleSystem> simulated = MakeSystem(R"(rate="25" duration="0.9" lifetime="5")");
    simulated->Simulate(2);
    EXPECT_EQ(stepped->ParticleCount(), 22);
    EXPECT_EQ(simulated->ParticleCount(), 22);
}

TEST(Particles, ALoopDiesOutWhenItsEmissionIsOffAndRestartsWithItsObject) {
    const Ref<ParticleSystem> system = MakeSystem(R"(loop="true" rate="20" lifetime="0.5")");
    Advance(3);
    // With emission off, the youngest particle has at most 0.5 seconds left, so 0.6 seconds later
    // the system must be dead, even though its component is disabled meanwhile.
    system->SetEmissionEnabled(false);
    system->SetEnabled(false);
    EXPECT_TRUE(system->IsAlive());
    Advance(0.6);
    EXPECT_FALSE(system->IsAlive()) << "a hidden system ages too";

    system->SetEmissionEnabled(true);
    system->SetEnabled(true);
    Advance(0.3);
    // Deactivating the object drops the particles at once, where disabling the component above let
    // them age. Activating it again starts the loop afresh.
    system->SetObjectActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->SetObjectActive(true);
    Advance(0.3);
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST(Particles, TheyScaleWithTheirObjectAndOnlyLocalOnesFollowIt) {
    // Half a second at speed 1 under a scale of 10 carries the particle 5 units. A local one also
    // takes the object's move of 100 and ends at 105, a world one stays at 5. The size of 0.4
    // becomes 4, hence corners 2 to either side.
    for (const auto& [space, x] : {std::pair{"local", 105.f}, {"world", 5.f}}) {
        const Ref<ParticleSystem> system = MakeSystem(
            Concat(R"(burst="1" speed="1" direction="0" spread="0" size="0.4" space=")", space, "\""), R"(scale="10")");
        // The burst has to be out before the object moves, or the world particle would be born at
        // 100 too and the two spaces could not be told apart.
        StepFrames();
        system->GetTransform()->SetPosition({100, 0, 0});
        system->Simulate(0.5f);
        const std::vector<Vertex> quad = DrawnBy(*system);
        ASSERT_EQ(quad.size(), 4U);
        EXPECT_NEAR(quad[0].position.x, x - 2, 1e-3) << space;
        EXPECT_NEAR(quad[2].position.x, x + 2, 1e-3) << space;
    }
}

TEST(Particles, UnderACanvasTheyAreDrawnByItAndFadeWithIt) {
    const Ref<GameObject> root = Instantiate(Template::FromXml(R"(
        <Rect><c:Canvas/><c:CanvasGroup alpha="0.5"/><Object><c:ParticleSystem burst="1"/></Object></Rect>)"));
    StepFrames();
    const Ref<ParticleSystem> system = root->GetComponentInChildren<ParticleSystem>();
    EXPECT_TRUE(DrawnBy(*system).empty());
    EXPECT_EQ(DrawnBy(*root->GetComponent<Renderer>()).at(0).color.a, 0.5f);

    // A sorting order of its own takes the system out of the canvas: now it draws its quad itself,
    // and the canvas draws nothing.
    system->SetSortingOrder(5);
    EXPECT_EQ(DrawnBy(*system).size(), 4U);
    EXPECT_TRUE(DrawnBy(*root->GetComponent<Renderer>()).empty());
}

// A crowd of flashes that begin together is thinned to an even share within its budget, and light that adds up keeps
// its sum; a burst within the budget, and one that begins in a later frame, are drawn whole.
TEST(Particles, ABudgetThinsACrowdOfFlashesAndKeepsTheirLight) {
    struct Case {
        int crowd;
        bool additive;
        int drawn;
        float opacityEach;
    };
    // The drawn counts match keeping every second of 13, which is 7, and every third of 32, which
    // is 11, the smallest steps that fit a budget of 12. Additive survivors share out the lost
    // light: 0.5 * 32 / 11 is about 1.45, so a vertex's alpha may exceed 1.
    for (const auto& [crowd, additive, drawn, opacityEach] : {Case{1, true, 1, 0.5f},
                                                              {12, true, 12, 0.5f},
                                                              {13, true, 7, 0.5f * 13 / 7},
                                                              {32, true, 11, 0.5f * 32 / 11},
                                                              {32, false, 11, 0.5f}}) {
        // Without a fade, and with a lifetime longer than the few frames stepped, the alpha read
        // below is that of the colour, 0x80 of 0xFF or about 0.5, times the share of the light.
        const std::string fields =
            Concat(R"(burst="1" lifetime="1" fadeOut="0" budget="12" color="#FFFFFF80" additive=")",
                   additive ? "true" : "false", "\"");
        std::vector<Ref<ParticleSystem>> systems;
        for (int i = 0; i < crowd; ++i) {
            systems.push_back(MakeSystem(fields));
        }
        StepFrames();
        const Ref<ParticleSystem> later = MakeSystem(fields);
        StepFrames();
        int seen = 0;
        for (const Ref<ParticleSystem>& system : systems) {
            if (const std::vector<Vertex> quad = DrawnBy(*system); !quad.empty()) {
                ++seen;
                EXPECT_NEAR(quad[0].color.a, opacityEach, 0.01f) << crowd;
            }
        }
        EXPECT_EQ(seen, drawn) << crowd;
        ASSERT_EQ(DrawnBy(*later).size(), 4U) << crowd;
        EXPECT_NEAR(DrawnBy(*later)[0].color.a, 0.5f, 0.01f) << crowd;
        for (const Ref<ParticleSystem>& system : systems) {
            // The next case follows in the same scene, so this crowd has to be gone at once and
            // not at the end of some later frame.
            DestroyImmediate(Ref(system->GetGameObject()));
        }
        DestroyImmediate(Ref(later->GetGameObject()));
    }
}

TEST(Particles, ATrailTapersBehindItsObjectAndFadesWhenThatStops) {
    const Ref<TrailRenderer> trail = GameObject::Create()->AddComponent<TrailRenderer>();
    for (int x = 0; x <= 5; ++x) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        StepFrames();
    }
    // Six positions give six points of two vertices each. The front pair lies at x = 5, half a
    // unit to either side, and abs leaves open which side comes first; the last pair has shrunk to
    // the point at the origin.
    const std::vector<Vertex> ribbon = DrawnBy(*trail);
    ASSERT_EQ(ribbon.size(), 12U);
    EXPECT_EQ(glm::abs(ribbon.front().position), Vec3(5, 0.5f, 0));
    EXPECT_EQ(ribbon.back().position, Vec3(0));
    Advance(trail->time + 0.1);
    EXPECT_TRUE(DrawnBy(*trail).empty());
}

/// A square of side 2 in the XY plane, round the point (10, 0, 0), as two triangles and then padding, as an index list
/// of fixed length has.
Ptr<Mesh> Square() {
    auto mesh = New<Mesh>();
    mesh->SetVertices({{9, -1, 0}, {11, -1, 0}, {11, 1, 0}, {9, 1, 0}});
    // Corners 0 and 2 are in both real triangles, so the edge between them is the diagonal x - 10
    // = y. The two padding triangles have no area and lie wholly on corner 0.
    mesh->SetTriangles({0, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0});
    return mesh;
}

TEST(Particles, AMeshEmitterBearsThemOnItsFacesOrOnlyOnTheirEdges) {
    for (const MeshEmission emission : {MeshEmission::Triangles, MeshEmission::Edges}) {
        const Ref<ParticleSystem> system = MakeSystem(R"(burst="200" shape="mesh" lifetime="5")");
        // The mesh is set before the first frame, because that frame emits the burst.
        system->mesh = Square();
        system->meshEmission = emission;
        StepFrames();
        ASSERT_EQ(system->ParticleCount(), 200);
        int inner = 0;
        for (const Particle& particle : system->Particles()) {
            const Vec3 p = particle.position;
            ASSERT_NEAR(p.z, 0, 1e-5f);
            ASSERT_TRUE(std::abs(p.x - 10) <= 1 + 1e-5f && std::abs(p.y) <= 1 + 1e-5f)
                << "on the square, not at the origin";
            const bool onTheRim = std::abs(std::abs(p.x - 10) - 1) < 1e-4f || std::abs(std::abs(p.y) - 1) < 1e-4f;
            const bool onTheDiagonal = std::abs((p.x - 10) - p.y) < 1e-4f;
            if (emission == MeshEmission::Edges) {
                EXPECT_TRUE(onTheRim || onTheDiagonal) << p.x << ", " << p.y;
            }
            inner += !onTheRim && !onTheDiagonal;
        }
        // Two of the four triangles are padding. Choosing among triangles evenly, without regard
        // to area, would put about 100 of the 200 particles on one corner and miss this bound.
        if (emission == MeshEmission::Triangles) {
            EXPECT_GT(inner, 150) << "spread over the faces";
        }
    }
}

TEST(Particles, AMeshEmitterWithNothingToEmitFromBearsThemAtItsCentre) {
    // Three points on one line span no area, so this mesh, like the missing one, offers no face to
    // pick a point from. The particles must still be born, at the origin and with finite
    // positions.
    auto flat = New<Mesh>();
    flat->SetVertices({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    flat->SetTriangles({0, 1, 2});
    for (const Ptr<Mesh>& mesh : {Ptr<Mesh>(), flat}) {
        const Ref<ParticleSystem> system =
            MakeSystem(R"(burst="5" shape="mesh" meshEmission="triangles" lifetime="5")");
        system->mesh = mesh;
        StepFrames();
        ASSERT_EQ(system->ParticleCount(), 5);
        for (const Particle& particle : system->Particles()) {
            EXPECT_EQ(particle.position, Vec3(0));
        }
    }
}

} // namespace
} // namespace velmora
