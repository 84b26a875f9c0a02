/*
 * Emits, moves and draws particles. Playing or emitting puts a system on a shared list; AdvanceAll
 * walks that list, advances its systems in short steps and drops those with nothing left to do,
 * after which ShareBudgets thins out crowds of like effects. A step ages the particles first and
 * then emits new ones, and DrawEffect turns the living ones into triangles without changing them.
 * Particles are stored in world or object space as `space` says, so emission, gravity and drawing
 * have to agree on it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/particles/ViewAxes.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

constexpr float kFullTurn = 360;
constexpr float kLongestStep = 1 / 20.f;
// Keeps a round above zero, as its length divides the time in RunEmission's fmod.
constexpr float kShortestRound = 0.01f;
constexpr float kSwaysPerSecond = 0.6f;

/// The systems that have something to do.
Global<std::vector<Ref<ParticleSystem>>> scheduled;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float Centered(Random& random) {
    return random.Range(-0.5f, 0.5f);
}

float Wave(const Particle& particle, float cyclesPerSecond) {
    // The phase is a fraction of a cycle drawn at birth, so particles born together do not swing
    // in step.
    return std::sin(2 * kPi * (particle.phase + particle.age * cyclesPerSecond));
}

} // namespace

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    visit(*this);
    if (!withChildren) {
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // Keeps this system, already visited above, from a second visit.
        if (system != this) {
            visit(*system);
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.StartEmission(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._playing = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEachSystem(withChildren, [seconds](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A looping system with emission off has nothing more to show once its particles are gone. A
    // single round counts as alive until its time is up, even with none.
    if (!_particles.empty() || (_playing && (emitting || !loop))) {
        return true;
    }
    return withChildren &&
           std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAlive(false); });
}

void ParticleSystem::OnEnable() {
    // Play starts at the first enabling after a reset. Switching the component off and on within
    // an active object neither restarts nor clears it, as OnDisable then resets nothing.
    if (!std::exchange(_woken, true) && playOnAwake) {
        StartEmission();
    }
}

void ParticleSystem::OnDisable() {
    if (!GetGameObject()->ActiveInHierarchy()) {
        Reset();
    }
}

void ParticleSystem::Reset() {
    _woken = false;
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Schedule() {
    // Keeps a system from entering the list twice. The flag is still set while AdvanceAll advances
    // a system, so emission from there adds nothing to the list being walked.
    if (!std::exchange(_scheduled, true)) {
        scheduled->emplace_back(this);
    }
}

void ParticleSystem::AdvanceAll() {
    std::erase_if(*scheduled, [](const Ref<ParticleSystem>& system) {
        if (!system) {
            return true;
        }
        // A hidden system is not told when its object is deactivated.
        if (!system->GetGameObject()->ActiveInHierarchy()) {
            system->Reset();
        }
        system->Advance(Time::DeltaTime());
        // Judged after advancing, as this step may have ended the round or the last particle. A
        // later Play or Emit puts the system back on the list.
        system->_scheduled = system->_playing || !system->_particles.empty();
        return !system->_scheduled;
    });
    ShareBudgets();
}

void ParticleSystem::ShareBudgets() {
    std::vector<ParticleSystem*> showing;
    for (const Ref<ParticleSystem>& system : *scheduled) {
        // A system is counted once, in the first frame that finds it with particles, and keeps its
        // share until it is started anew.
        if (system->budget > 0 && !system->_shared && !system->_particles.empty()) {
            system->_shared = true;
            showing.push_back(system.Get());
        }
    }
    while (!showing.empty()) {
        const ParticleSystem& first = *showing.front();
        const auto sameBudget = [&](const ParticleSystem* system) {
            return system->sprite == first.sprite && system->budget == first.budget;
        };
        std::vector<ParticleSystem*> crowd;
        std::ranges::copy_if(showing, std::back_inserter(crowd), sameBudget);
        std::erase_if(showing, sameBudget);
        // Every so many in the order in which they began, which is the order of whatever set them off.
        const auto count = static_cast<int>(crowd.size());
        // Both divisions round up. Ten systems with a budget of 4 give every = 3 and drawn = 4:
        // numbers 0, 3, 6 and 9 are drawn, and additive ones carry 10 / 4 = 2.5 times their
        // opacity.
        const int every = (count + first.budget - 1) / first.budget;
        const int drawn = (count + every - 1) / every;
        // Covering light cannot be carried over; light that adds up is carried whole.
        const float carried = first.additive ? static_cast<float>(count) / static_cast<float>(drawn) : 1;
        for (int i = 0; i < count; ++i) {
            crowd[i]->_share = i % every == 0 ? carried : 0;
        }
    }
}

void ParticleSystem::StartEmission() {
    if (_playing) {
        return;
    }
    Schedule();
    _playing = true;
    // Time below zero is the delay still to pass.
    _roundTime = -delay;
    _burstDue = true;
    _owed = 0;
    _warmUpDue = prewarm;
    // Forgets the old place, so that a jump between two plays is not taken for movement.
    _lastOrigin.reset();
    _share = 1;
    _shared = false;
}

void ParticleSystem::Advance(float seconds) {
    if (std::exchange(_warmUpDue, false)) {
        // Long enough for the delay to pass and the first particles to live out their time, so the
        // system appears in full flow: a delay of 1 and a longest life of 2 add 3 seconds.
        seconds += delay + lifetime.max;
    }
    while (seconds > 0 && (_playing || !_particles.empty())) {
        // A long frame is split, so that motion and emission stay much the same at a low frame
        // rate: 0.12 seconds run as 0.05, 0.05 and 0.02.
        const float step = std::min(seconds, kLongestStep);
        seconds -= step;
        Age(step);
        RunEmission(step);
    }
}

void ParticleSystem::Age(float seconds) {
    if (_particles.empty()) {
        return;
    }
    const Vec3 fall = gravity == 0 ? Vec3() : Down() * (gravity * seconds);
    // The exponential frees drag from the step length: two steps of 0.025 slow a particle as much
    // as one of 0.05.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::Down() const {
    // In world space the fall grows with the object's scale. In object space the world's down is
    // turned into the object's axes, so that particles still fall downwards when it is rotated.
    return space == SimulationSpace::World ? -kUp * FrontalScale(GetTransform()->LocalToWorld())
                                           : glm::inverse(GetTransform()->Rotation()) * -kUp;
}

void ParticleSystem::RunEmission(float seconds) {
    if (!_playing) {
        return;
    }
    const float round = std::max(duration, kShortestRound);
    // The delay emits nothing: a step of 0.05 from -0.02 ends at 0.03, and that 0.03 is what
    // counts.
    const float from = std::max(_roundTime, 0.f);
    _roundTime += seconds;
    if (_roundTime < 0) {
        return;
    }
    const Vec3 moved = TakeMovement();
    const float scale = ratePerUnit > 0 ? FrontalScale(GetTransform()->LocalToWorld()) : 0;
    // A single round stops at its end: going from 0.98 to 1.03 in a round of 1 counts 0.02. A
    // looping one counts the whole step, and the excess opens the next round.
    _owed += rate * ((loop ? _roundTime : std::min(_roundTime, round)) - from);
    // Dividing by the scale measures the way in the object's own units: 4 world units at a scale
    // of 2 count as 2.
    _owed += scale > 0 ? ratePerUnit * glm::length(moved) / scale : 0;
    const int steady = FloorToInt(_owed);
    // The fraction waits for the next step: 30 a second over 0.05 seconds owes 1.5, so one is due
    // and 0.5 is kept. The whole ones are taken off even with emission off, so that no backlog
    // bursts out when it is turned on.
    _owed -= static_cast<float>(steady);
    const bool bursts = std::exchange(_burstDue, false);
    if (emitting) {
        Emit(bursts ? burst : 0);
        EmitAlong(steady, moved);
    }
    if (_roundTime >= round) {
        _roundTime = std::fmod(_roundTime, round);
        _playing = loop;
        // The next round's burst comes with the next step, if the system still plays.
        _burstDue = true;
    }
}

Vec3 ParticleSystem::TakeMovement() {
    if (space == SimulationSpace::Local && ratePerUnit <= 0) {
        return {};
    }
    const Vec3 origin = GetTransform()->Position();
    // The first call after StartEmission knows no earlier place and gives no movement.
    return origin - std::exchange(_lastOrigin, origin).value_or(origin);
}

void ParticleSystem::Emit(int count) {
    EmitAlong(count, {});
}

void ParticleSystem::EmitAlong(int count, Vec3 moved) {
    // Emit also works on a system that is not playing; off the list, AdvanceAll would not age its
    // particles.
    Schedule();
    // Zero or less when the system is full, and the loop then adds nothing.
    count = std::min(count, maxParticles - ParticleCount());
    if (shape == EmitterShape::Mesh) {
        _meshSites.Update(mesh, meshEmission);
    }
    for (int i = 0; i < count; ++i) {
        Particle particle = MakeParticle(i, count);
        if (space == SimulationSpace::World) {
            // Spread over the way that the object came, so that a fast one leaves no clumps.
            const Mat4 toWorld = GetTransform()->LocalToWorld();
            // The first particle is born at the object's present place and the others back along
            // the way: four of them at 0, 1/4, 1/2 and 3/4 of it.
            particle.position = Vec3(toWorld * Vec4(particle.position, 1)) - moved * (static_cast<float>(i) / count);
            particle.velocity = toWorld * Vec4(particle.velocity, 0);
        }
        _particles.push_back(particle);
    }
}

Particle ParticleSystem::MakeParticle(int index, int count) const {
    Random& random = Random::Cosmetic();
    // Each particle of a batch has its own slice of the fan, so that even a small burst looks round.
    const float slice = (static_cast<float>(index) + random.Value()) / static_cast<float>(count);
    Vec3 outward(Heading(slice * kFullTurn), 0);

    Particle particle;
    switch (shape) {
    // The square root keeps the density even, since the area of a disc grows with the square of
    // its radius.
    case EmitterShape::Circle: particle.position = outward * radius * std::sqrt(random.Value()); break;
    case EmitterShape::Ring: particle.position = outward * radius; break;
    case EmitterShape::Box: particle.position = box * Vec3{Centered(random), Centered(random), Centered(random)}; break;
    case EmitterShape::Edge: particle.position = kRight * box.x * Centered(random); break;
    case EmitterShape::Mesh: particle.position = _meshSites.Pick(random); break;
    case EmitterShape::Sphere:
        // An even depth from -1 to 1, with the circle that belongs to it, spreads directions
        // evenly over the sphere. The cube root below does the same for distances within its
        // volume.
        const float depth = 2 * Centered(random);
        outward = outward * std::sqrt(1 - depth * depth) + kForward * depth;
        particle.position = outward * radius * std::cbrt(random.Value());
        break;
    }
    // A spread of 90 about a direction of 0 fans from -45 to 45 degrees. At a full turn the
    // particles fly outward from the shape's middle instead, and `direction` has no effect.
    const Vec3 heading = spread < kFullTurn ? Vec3(Heading(direction + spread * (slice - 0.5f)), 0) : outward;
    particle.velocity = heading * speed.Pick(random);
    particle.lifetime = lifetime.Pick(random);
    particle.size = size.Pick(random);
    particle.rotation = rotation.Pick(random);
    particle.spin = spin.Pick(random);
    particle.phase = random.Value();
    if (!colors.empty()) {
        particle.color = colors[random.Next(static_cast<int>(colors.size()))];
    }
    return particle;
}

void ParticleSystem::DrawEffect(DrawList& list, const Paint& paint) {
    // A share of 0 hides the system, which is still advanced: the budget thins out the drawing
    // alone.
    if (_particles.empty() || _share <= 0) {
        return;
    }
    const ViewAxes axes(list);
    const Mat4 objectToWorld = GetTransform()->LocalToWorld();
    const Mat4 toWorld = space == SimulationSpace::World ? Mat4(1) : objectToWorld;
    const float scale = FrontalScale(objectToWorld);
    if (scale <= 0) {
        return;
    }
    const Rect uv = UvRect();
    const Shading shading = GetShading();
    const SpriteShape shape = sprite ? sprite->ShapeThrough(paint.material, soft) : SpriteShape{};

    // Kept from one system to the next, as the list copies what it is given: made afresh for every system each frame,
    // they were copied over again each time they grew.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<uint32_t> indices;
    vertices.clear();
    indices.clear();
    const bool sumsLight = LightAddsUp(paint);
    std::optional<Placement> last;
    for (const Particle& particle : _particles) {
        // Back in the object's own units, in which ExtentOf adds the stretch to the size; `half`
        // then returns to world units.
        const Vec2 velocity = axes.Flatten(toWorld * Vec4(particle.velocity, 0)) / scale;
        // With `align` the particle points along its flight as the view shows it, and its rotation
        // is added on top.
        const Vec2 facing = Heading(particle.rotation + (align ? std::atan2(velocity.y, velocity.x) * kRadToDeg : 0));
        const Vec2 half = ExtentOf(particle, glm::length(velocity)) * (scale / 2);
        const Vec3 center =
            Vec3(toWorld * Vec4(particle.position, 1)) + axes.right * (sway * scale * Wave(particle, kSwaysPerSecond));
        Color color = ColorOf(particle);
        color.a *= _share;
        const Placement placement{center, half, facing, color};
        // Compares with the last shape appended. Two like particles of opacity 0.3 become one of
        // 0.6, and `last` keeps the color of a single one, so that a third still matches.
        if (sumsLight && last == placement) {
            // Light that adds up is the same drawn once with the opacities summed, and costs a single fill.
            for (Vertex& corner : std::span(vertices).subspan(last->firstVertex)) {
                corner.color.a += placement.color.a;
            }
            continue;
        }
        const size_t first = vertices.size();
        last = placement;
        last->firstVertex = first;
        shape.Append(vertices, indices, Rect::FromMinMax(-half, half), uv, placement.color, shading);
        for (Vertex& corner : std::span(vertices).subspan(first)) {
            // Turns the corner about the particle's middle: a facing of (0, 1) takes (1, 0) to (0,
            // 1).
            const Vec2 turned = facing * corner.position.x + Vec2(-facing.y, facing.x) * corner.position.y;
            corner.position = center + axes.ToWorld(turned);
        }
    }
    Paint sampled = paint;
    sampled.soft = soft;
    list.AddTriangles(sampled, vertices, indices);
}

bool ParticleSystem::LightAddsUp(const Paint& paint) const {
    const Material* material = paint.material;
    // What a material's own shader does with opacity is not known here, so its particles are drawn
    // one by one.
    return additive && (!material || (!material->shader && material->blend != BlendMode::Opaque &&
                                      material->blend != BlendMode::Multiply));
}

Vec2 ParticleSystem::ExtentOf(const Particle& particle, float currentSpeed) const {
    const float growth = sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(particle.age / particle.lifetime);
    const float width = particle.size * growth;
    // Keeps the sprite's proportions: a width of 2 with a sprite of 64 by 32 gives a height of 1.
    const float height = sprite ? width * sprite->Size().y / sprite->Size().x : width;
    // Stretch lengthens the side along the facing, which is the flight when aligned. Flutter
    // squeezes the other side to nothing and back, twice a cycle.
    return {width + stretch * currentSpeed * growth, flutter > 0 ? height * std::abs(Wave(particle, flutter)) : height};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color result = particle.color * colorOverLife.Evaluate(life);
    // Both fades are fractions of a life, and 0 turns one off: a fadeIn of 0.2 gives half the
    // opacity at 0.1, and a fadeOut of 0.25 gives 0.4 of it at 0.9.
    result.a *= (fadeIn > 0 ? Clamp01(life / fadeIn) : 1) * (fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1);
    return result;
}

FRAME_SYSTEM(Effects, ParticleSystem::AdvanceAll);

DESCRIBE(ParticleSystem) {
    FIELD(playOnAwake);
    FIELD(emitting);
    FIELD(loop);
    FIELD(prewarm);
    FIELD(delay);
    FIELD(duration);
    FIELD(burst);
    FIELD(rate);
    FIELD(ratePerUnit);
    FIELD(maxParticles);
    FIELD(shape);
    FIELD(radius);
    FIELD(box);
    // Read for the mesh shape alone; without one, particles are born at the object's origin.
    OPTIONAL_FIELD(mesh);
    FIELD(meshEmission);
    FIELD(direction);
    FIELD(spread);
    FIELD(space);
    FIELD(lifetime);
    FIELD(speed);
    FIELD(size);
    FIELD(rotation);
    FIELD(spin);
    FIELD(colors);
    FIELD(gravity);
    FIELD(drag);
    FIELD(sway);
    FIELD(align);
    FIELD(stretch);
    FIELD(soft);
    FIELD(budget);
    FIELD(flutter);
    FIELD(fadeOut);
    FIELD(fadeIn);
    FIELD(sizeOverLife);
    FIELD(colorOverLife);
    type.AddHandler<Self, &Self::PlayWithChildren>("Play");
    type.AddHandler<Self, &Self::StopWithChildren>("Stop");
    HANDLER(Emit);
}

} // namespace velmora
