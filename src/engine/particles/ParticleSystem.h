#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/particles/EffectRenderer.h"
#include "engine/particles/FloatRange.h"
#include "engine/particles/MeshEmitterSites.h"

namespace velmora {

/// Where particles are born. Circle and Ring lie in the XY plane; Edge runs along X; Mesh is on the triangles or the
/// edges of `mesh`, in the object's own space.
NAMED_ENUM(EmitterShape, Circle, Ring, Box, Edge, Sphere, Mesh);
NAMED_ENUM(SimulationSpace, Local, World);

struct Particle {
    /// These two are in the system's simulation space.
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    /// 0..1, so that particles do not flutter and sway in step.
    float phase = 0;
    Color color;
};

/// Emits, ages and draws particles. Lengths are in the object's own units, so an effect grows with its transform and
/// works under a canvas. It ages without a window. Disabling the component only hides it; deactivating the object
/// stops and clears it.
class ParticleSystem : public EffectRenderer {
    DESCRIBED(ParticleSystem, EffectRenderer)

public:
    /// Starts emitting from the beginning; does nothing to a system that is emitting. `withChildren` takes in the
    /// systems on active descendants.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles live out their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Moves on by so many seconds at once.
    void Simulate(float seconds, bool withChildren = true);
    void Emit(int count);

    /// Whether it has particles or will emit more.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return IsAlive(false); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The live particles, free to be changed.
    std::vector<Particle>& Particles() { return _particles; }

    float Duration() const { return duration; }
    float StartDelay() const { return delay; }
    /// The longest life of a particle.
    float StartLifetime() const { return lifetime.max; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetEmissionEnabled(bool enabled) { emitting = enabled; }

    /// For the frame loop.
    static void AdvanceAll();

    void OnEnable() override;
    void OnDisable() override;

    bool playOnAwake = true;
    bool emitting = true;
    bool loop = false;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    float delay = 0;
    /// How long one round of emission lasts.
    float duration = 0.1f;
    /// Particles at the start of each round, each second, and for each unit that the object moves.
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;
    /// The size of a Box; an Edge takes its width.
    Vec3 box;
    /// The shape of a Mesh emitter, and whether its particles come from the mesh's faces or only from their edges. With
    /// no mesh, or one with nothing of size, they are born at the centre.
    Ptr<Mesh> mesh;
    MeshEmission meshEmission = MeshEmission::Triangles;
    /// Degrees from +X, anticlockwise. By default the fan is a full turn, away from the centre.
    float direction = 90;
    /// The width of the fan around the direction, in degrees.
    float spread = 360;
    SimulationSpace space = SimulationSpace::Local;

    FloatRange lifetime = 1;
    FloatRange speed;
    FloatRange size = 1;
    FloatRange rotation;
    FloatRange spin;
    /// Each particle takes one of these, if there are any.
    std::vector<Color> colors;

    /// Acceleration towards the world's -Y.
    float gravity = 0;
    float drag = 0;
    /// How far particles drift from side to side.
    float sway = 0;

    /// Points the sprite's +X along the velocity, and lengthens it by `stretch` for each unit of speed.
    bool align = false;
    float stretch = 0;
    /// Soft light that is never drawn much smaller than its picture, as a glow or a ring: sampled from the full-size
    /// picture alone, which is cheaper. Hard edges made small, as chips and stars, look wrong that way.
    bool soft = false;
    /// For the flashes of many pieces bursting together: when more systems of the same picture and budget begin to
    /// show in one frame than this, only an even share of them is drawn, and additive ones carry the light of those
    /// left out as well. 0 for no budget.
    int budget = 0;
    /// Turns over so many times a second, as paper does.
    float flutter = 0;
    /// The last part of its life over which a particle fades away, and the first over which it appears.
    float fadeOut = 0.4f;
    float fadeIn = 0;
    Curve sizeOverLife;
    Gradient colorOverLife;

private:
    /// Where a particle is drawn, and in what colour. Two particles of the same placement cover the same pixels.
    struct Placement {
        Vec3 center;
        Vec2 half;
        Vec2 facing;
        Color color;
        size_t firstVertex = 0;

        bool operator==(const Placement& o) const {
            return center == o.center && half == o.half && facing == o.facing && color == o.color;
        }
    };

    void DrawEffect(DrawList& list, const Paint& paint) override;
    /// Shares out the light of the systems that began to show in this frame, within their budgets.
    static void ShareBudgets();
    /// Whether particles drawn over one another add their light, whatever the order, with nothing covered.
    bool LightAddsUp(const Paint& paint) const;
    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);
    void PlayWithChildren() { Play(); }
    void StopWithChildren() { Stop(); }
    void Reset();
    void Schedule();
    void StartEmission();
    void Advance(float seconds);
    void Age(float seconds);
    Vec3 Down() const;
    void RunEmission(float seconds);
    /// How far the object has moved in the world since the last call.
    Vec3 TakeMovement();
    void EmitAlong(int count, Vec3 moved);
    Particle MakeParticle(int index, int count) const;
    Vec2 ExtentOf(const Particle& particle, float currentSpeed) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    MeshEmitterSites _meshSites;
    bool _scheduled = false;
    /// Whether it has been enabled since its object became active.
    bool _woken = false;
    bool _playing = false;
    bool _burstDue = false;
    bool _warmUpDue = false;
    /// Negative during the delay.
    float _roundTime = 0;
    /// The fraction of a particle that the rates have earned so far.
    float _owed = 0;
    std::optional<Vec3> _lastOrigin;
    /// How much light it draws with, under its budget: 0 for none.
    float _share = 1;
    /// Whether its share has been set since it began to play.
    bool _shared = false;
};

} // namespace velmora
