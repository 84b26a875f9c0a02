/*
 * Moves the four corners of a quad by the sum of up to three timed effects and sleeps while none
 * is running. Each Start method stores a strength and a start time and enables the component;
 * Update then asks each Step method for its offset. A Step method whose effect is over clears its
 * start time, and once all three are clear Update disables the component until the next start.
 */
#include "puzzle/board/views/TileSkewBehaviour.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileEffects.h"

namespace velmora {

namespace {

constexpr float kSmallestSwing = 0.01f;
constexpr int kQuadVertexCount = 4;

/// The size of a dying swing. It ends the effect once that is too small to see.
float Swing(std::optional<float>& start, float wave, float decay, float elapsed) {
    // The damping is squared: with decay times elapsed at 1, the wave shrinks to a quarter.
    const float damping = 1 + decay * elapsed;
    const float size = wave / (damping * damping);
    if (std::abs(size) < kSmallestSwing) {
        start.reset();
        return 0;
    }
    return size;
}

} // namespace

void TileSkewBehaviour::StartWobble(Vec3 initialTopWobble) {
    _initialTopWobble = initialTopWobble;
    _wobbleStart = Time::Now();
    SetEnabled(true);
}

void TileSkewBehaviour::StartHammerDisplacement(Vec3 initialDisplacement, float delay) {
    _initialHammerDisplacement = initialDisplacement;
    // A start in the future keeps the component enabled while StepHammerDisplacement still answers
    // zero.
    _hammerDisplacementStart = Time::Now() + delay;
    SetEnabled(true);
}

void TileSkewBehaviour::StartBounce(float initialSpeed) {
    _initialBounceSpeed = std::abs(initialSpeed) * TileEffects::Instance().Bounce;
    _bounceStart = Time::Now();
    SetEnabled(true);
}

void TileSkewBehaviour::Awake() {
    SetEnabled(false);
}

void TileSkewBehaviour::Update() {
    UpdateSkew();
    // Must follow the steps, which may have cleared a start time; the corners have by then been
    // written without that effect.
    SetEnabled(_wobbleStart || _hammerDisplacementStart || _bounceStart);
}

void TileSkewBehaviour::UpdateSkew() {
    // The steps run before the renderer check, so effects still run out on an object without a
    // suitable mesh.
    const Vec3 bottom = StepHammerDisplacement() + StepBounce();
    const Vec3 top = bottom + StepWobble();
    const auto renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh() || renderer->SharedMesh()->VertexCount() != kQuadVertexCount) {
        return;
    }
    const auto corner = [](float x, float y, Vec3 offset) { return Vec3(x + offset.x, y + offset.y, 0); };
    renderer->GetMesh()->SetVertices(
        {corner(-0.5f, -0.5f, bottom), corner(0.5f, -0.5f, bottom), corner(-0.5f, 0.5f, top), corner(0.5f, 0.5f, top)});
}

Vec3 TileSkewBehaviour::StepWobble() {
    if (!_wobbleStart) {
        return Vec3(0);
    }
    const TileEffects& effects = TileEffects::Instance();
    const float elapsed = Time::Now() - *_wobbleStart;
    const float wave = std::cos(2 * kPi * effects.SquishFrequency * elapsed);
    return _initialTopWobble * Swing(_wobbleStart, wave, effects.SquishDecay, elapsed);
}

Vec3 TileSkewBehaviour::StepHammerDisplacement() {
    if (!_hammerDisplacementStart || Time::Now() <= *_hammerDisplacementStart) {
        return Vec3(0);
    }
    const TileEffects& effects = TileEffects::Instance();
    const float elapsed = Time::Now() - *_hammerDisplacementStart;
    const float wave = std::sin(2 * kPi * effects.HammerDisplacementFrequency * elapsed);
    return _initialHammerDisplacement * Swing(_hammerDisplacementStart, wave, effects.HammerDisplacementDecay, elapsed);
}

Vec3 TileSkewBehaviour::StepBounce() {
    if (!_bounceStart) {
        return Vec3(0);
    }
    const float elapsed = Time::Now() - *_bounceStart;
    // With a gravity of -10 and a speed of 5, the height is 0.625 after 0.25 seconds, zero after
    // 0.5, and negative from then on, which ends the bounce.
    const float height = elapsed * (Tile::GRAVITY() * elapsed + _initialBounceSpeed);
    if (height < 0) {
        _bounceStart.reset();
        return Vec3(0);
    }
    return kUp * height;
}

DESCRIBE(TileSkewBehaviour) {}

} // namespace velmora
