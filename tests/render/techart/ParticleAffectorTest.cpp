/*
 * Runs particle affectors and a delayed trail through stepped frames and reads back the particle
 * velocities or the trail's enabled state. The affector tests place resting particles by hand, so
 * any velocity found after a frame came from the affector. Registration is shared through
 * ParticleAffectSystem, which the wind test calls directly.
 */
#include "render/techart/ParticleAffector.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A system in world space, still, holding one resting particle at each of these places.
Ref<ParticleSystem> Holding(const std::vector<Vec3>& places) {
    Ref<GameObject> object = GameObject::Create("Sparks");
    object->AddComponent<ParticleAffectee>();
    Ptr<ParticleSystem> system = New<ParticleSystem>();
    // Set before the system joins the object, so that it is already in force when the component
    // wakes.
    system->playOnAwake = false;
    system->space = SimulationSpace::World;
    object->AddComponent(system);
    for (const Vec3& place : places) {
        system->Particles().push_back({place, {}, 0, 100});
    }
    return system;
}

TEST(ParticleAffectorTest, AnExplosionPushesOutwardAndLeavesAParticleAtItsHeart) {
    Ref<GameObject> blast = GameObject::Create("Blast");
    blast->GetTransform()->SetPosition({1, 0, 0});
    blast->AddComponent<ParticleAffectorExplode>()->velocity = 60;
    Ref<ParticleSystem> system = Holding({{1, 0, 0}, {3, 0, 0}});
    test::StepFrames();
    const std::vector<Particle>& particles = system->Particles();
    ASSERT_EQ(particles.size(), 2u);
    // At distance zero there is no outward direction; the velocity must stay exactly zero instead
    // of becoming a failed normalisation.
    EXPECT_EQ(particles[0].velocity, Vec3(0));
    // One frame adds a sixtieth of the affector's 60, along x from the blast at 1 to the particle
    // at 3.
    EXPECT_NEAR(particles[1].velocity.x, 1, 1e-3);
    EXPECT_EQ(particles[1].velocity.y, 0);
}

TEST(ParticleAffectorTest, WindBlowsOnlyInsideItsBoxAndOnlyWhileEnabled) {
    Ref<ParticleAffectorWind> wind = GameObject::Create("Wind")->AddComponent<ParticleAffectorWind>();
    wind->velocity = {0, 60, 0};
    wind->bounds = {{0, 0, 0}, {1, 1, 1}};
    Ref<ParticleSystem> system = Holding({{0.5f, 0, 0}, {5, 0, 0}});
    test::StepFrames();
    EXPECT_NEAR(system->Particles()[0].velocity.y, 1, 1e-3);
    EXPECT_EQ(system->Particles()[1].velocity, Vec3(0));

    // Enabled twice, it still blows once a frame; disabled, not at all.
    ParticleAffectSystem::RegisterAffector(wind.Get());
    // One disable has to undo both registrations, or the next frame would still change the
    // velocity.
    wind->SetEnabled(false);
    const Vec3 before = system->Particles()[0].velocity;
    test::StepFrames();
    EXPECT_EQ(system->Particles()[0].velocity, before);
}

TEST(ParticleAffectorTest, ATrailShowsOnlyAfterItsDelayEachTimeItIsEnabled) {
    Ref<GameObject> comet = GameObject::Create("Comet");
    // Inactive while it is put together, so the delay is set before anything is enabled.
    comet->SetActive(false);
    Ref<TrailRenderer> trail = comet->AddComponent<TrailRenderer>();
    comet->AddComponent<DelayActivateTrailRenderer>()->delaySeconds = 0.5f;
    comet->SetActive(true);
    EXPECT_FALSE(trail->Enabled());
    test::Advance(0.6);
    EXPECT_TRUE(trail->Enabled());
    comet->SetActive(false);
    EXPECT_FALSE(trail->Enabled());
    comet->SetActive(true);
    // The delay starts over on each activation: 0.2 seconds is short of 0.5, though 0.8 have
    // passed in total.
    test::Advance(0.2);
    EXPECT_FALSE(trail->Enabled());
}

} // namespace
} // namespace velmora
