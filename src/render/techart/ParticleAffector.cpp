/*
 * Lets enabled affectors change the velocities of particles in the systems that an affectee has
 * gathered. Affectors enter a shared list when enabled and leave it when disabled. Each frame an
 * affectee passes its systems to AffectParticles, which works out world positions once and runs
 * the whole list over them. A separate component at the end delays a trail after it is enabled.
 */
#include "render/techart/ParticleAffector.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

Global<std::vector<Ref<ParticleAffector>>> affectors;

} // namespace

void ParticleAffectSystem::RegisterAffector(ParticleAffector* affector) {
    // An affector listed twice would push twice as hard, so a repeated registration is ignored.
    if (std::ranges::find(*affectors, Ref<ParticleAffector>(affector)) == affectors->end()) {
        affectors->emplace_back(affector);
    }
}

void ParticleAffectSystem::UnregisterAffector(ParticleAffector* affector) {
    std::erase(*affectors, Ref<ParticleAffector>(affector));
}

void ParticleAffectSystem::AffectParticles(ParticleSystem& system) {
    // The affectors work on a copy that replaces the system's particles at the end, so a change
    // made to the system's own list in between would be lost.
    std::vector<Particle> particles = system.Particles();
    std::vector<Vec3> positions;
    positions.reserve(particles.size());
    for (const Particle& particle : particles) {
        // Particles of a local-space system are stored relative to its object, while affectors
        // compare positions in the world.
        positions.push_back(system.space == SimulationSpace::Local
                                ? system.GetTransform()->TransformPoint(particle.position)
                                : particle.position);
    }
    // Looping over a copy of the list lets an affector be enabled or disabled during the loop
    // without invalidating the iteration.
    for (const Ref<ParticleAffector>& affector : std::vector(*affectors)) {
        if (affector) {
            affector->Affect(positions, particles);
        }
    }
    system.Particles() = std::move(particles);
}

void ParticleAffector::Affect(const std::vector<Vec3>& /*positions*/, std::vector<Particle>& /*particles*/) {}

void ParticleAffector::OnEnable() {
    ParticleAffectSystem::RegisterAffector(this);
}

void ParticleAffector::OnDisable() {
    ParticleAffectSystem::UnregisterAffector(this);
}

void ParticleAffectorExplode::Affect(const std::vector<Vec3>& positions, std::vector<Particle>& particles) {
    const Vec3 centre = GetTransform()->Position();
    for (size_t i = 0; i < particles.size(); ++i) {
        // Scaled by the frame time, so the push doesn't depend on the frame rate: a velocity of 10
        // over a frame of 0.02 s adds 0.2.
        particles[i].velocity += velocity * Time::DeltaTime() * Normalized(positions[i] - centre);
    }
}

void ParticleAffectorWind::Affect(const std::vector<Vec3>& positions, std::vector<Particle>& particles) {
    for (size_t i = 0; i < particles.size(); ++i) {
        // The box is not moved by the object's transform.
        if (bounds.Contains(positions[i])) {
            particles[i].velocity += velocity * Time::DeltaTime();
        }
    }
}

void ParticleAffectee::Start() {
    // Gathered once, so systems added below the object later are not affected.
    _particleSystems = GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleAffectee::Update() {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        if (system) {
            ParticleAffectSystem::AffectParticles(*system);
        }
    }
}

void DelayActivateTrailRenderer::Awake() {
    _trailRenderer = GetComponent<TrailRenderer>();
}

void DelayActivateTrailRenderer::OnEnable() {
    // Stops a wait left from an earlier enabling, which would otherwise switch the trail on too
    // soon.
    StopAllCoroutines();
    StartCoroutine(ShowAfterDelay(delaySeconds));
}

void DelayActivateTrailRenderer::OnDisable() {
    StopAllCoroutines();
    if (_trailRenderer) {
        _trailRenderer->SetEnabled(false);
    }
}

Routine DelayActivateTrailRenderer::ShowAfterDelay(float seconds) {
    if (_trailRenderer) {
        _trailRenderer->SetEnabled(false);
    }
    co_yield WaitForSeconds(seconds);
    if (_trailRenderer) {
        _trailRenderer->SetEnabled(true);
        // Clearing drops the points the trail still holds, so it begins where the object is now.
        _trailRenderer->Clear();
    }
}

DESCRIBE(ParticleAffector) {}

DESCRIBE(ParticleAffectorExplode) {
    OPTIONAL_FIELD(velocity);
}

DESCRIBE(ParticleAffectorWind) {
    OPTIONAL_FIELD(velocity);
    NAMED_FIELD("center", bounds.center);
    NAMED_FIELD("extents", bounds.extents);
}

DESCRIBE(ParticleAffectee) {}

DESCRIBE(DelayActivateTrailRenderer) {
    OPTIONAL_FIELD(delaySeconds);
}

} // namespace velmora
