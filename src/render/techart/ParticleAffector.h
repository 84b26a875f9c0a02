#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/Component.h"

namespace velmora {

class ParticleSystem;
class TrailRenderer;
struct Particle;

/// Pushes the particles of every affectee while it is enabled. This base pushes nothing.
class ParticleAffector : public Component {
    DESCRIBED(ParticleAffector, Component)

public:
    /// `positions` are the particles' world positions; only velocities change.
    virtual void Affect(const std::vector<Vec3>& positions, std::vector<Particle>& particles);

    void OnEnable() override;
    void OnDisable() override;
};

/// Speeds particles up away from its object.
class ParticleAffectorExplode : public ParticleAffector {
    DESCRIBED(ParticleAffectorExplode, ParticleAffector)

public:
    void Affect(const std::vector<Vec3>& positions, std::vector<Particle>& particles) override;

    /// Units a second, each second, outwards.
    float velocity = 0;
};

/// Blows on the particles inside a box of the world.
class ParticleAffectorWind : public ParticleAffector {
    DESCRIBED(ParticleAffectorWind, ParticleAffector)

public:
    void Affect(const std::vector<Vec3>& positions, std::vector<Particle>& particles) override;

    /// World units a second, each second.
    Vec3 velocity;
    /// In the world. In content, `center` and `extents`.
    Bounds bounds;
};

/// The affectors that are enabled, in the order in which they were.
namespace ParticleAffectSystem {

void RegisterAffector(ParticleAffector* affector);
void UnregisterAffector(ParticleAffector* affector);
/// Lets every affector push the system's live particles.
void AffectParticles(ParticleSystem& system);

} // namespace ParticleAffectSystem

/// Lets the affectors push the particles of the systems on its object and below, every frame.
class ParticleAffectee : public Component {
    DESCRIBED(ParticleAffectee, Component)

public:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// Switches its trail on only after a delay each time it is enabled, so that the trail does not streak from where the
/// object was.
class DelayActivateTrailRenderer : public Component {
    DESCRIBED(DelayActivateTrailRenderer, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float delaySeconds = 0;

private:
    Routine ShowAfterDelay(float seconds);

    Ref<TrailRenderer> _trailRenderer;
};

} // namespace velmora
