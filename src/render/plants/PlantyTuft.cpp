/*
 * Lays its blades in equal turns round the node, each at a random distance along its slot's
 * direction. That distance drives the tilt of an ordered tuft and the scale factor from the curve;
 * a tuft without a radius gets random tilts instead. The settings decide how many numbers a blade
 * takes from the two generators, so switching the distribution also shifts the draws that follow.
 */
#include "render/plants/PlantyTuft.h"

#include "engine/core/Random.h"

namespace velmora {

namespace {

constexpr float kFullTurn = 360;

/// The two sources of a make, drawn from in a fixed order: the shared one first on each axis, the own one after it.
struct Draws {
    Random& engine;
    Random& library;
};

Vec3 RandomTilt(Draws draws, Vec3 base, Vec3 variation) {
    const float x = base.x + draws.engine.Range(-1.f, 1.f) * variation.x;
    const float y = base.y + variation.y * (2 * static_cast<float>(draws.library.NextDouble()) - 1);
    const float z = base.z + variation.z * (2 * static_cast<float>(draws.library.NextDouble()) - 1);
    return {x, y, z};
}

Vec3 RandomScale(Draws draws, Vec3 base, Vec3 variation) {
    const float x = base.x + draws.engine.Range(-0.5f, 0.5f) * variation.x;
    const float y = base.y + variation.y * (static_cast<float>(draws.library.NextDouble()) - 0.5f);
    const float z = base.z + variation.z * (static_cast<float>(draws.library.NextDouble()) - 0.5f);
    return {x, y, z};
}

} // namespace

// Must run before the angles are read. The flag is tested ahead of the base's own upgrade, and
// copying the one angle again gives the same result.
void PlantyTuft::Upgrade() {
    // A tuft saved then had one tilt, about X.
    if (!_isVersion2) {
        angleX = angle;
        angleY = angleZ = 0;
    }
    PlantyScatterer::Upgrade();
}

void PlantyTuft::OnReconstruct() {
    Upgrade();
    Random& engine = Random::Shared();
    engine.Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    Random library(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    const Draws draws{engine, library};
    // Leaves before the division below, which needs at least one blade: four blades stand 90
    // degrees apart.
    if (count < 1) {
        return;
    }
    const float step = kFullTurn / static_cast<float>(count);
    const Vec3 base(angleX, angleY, angleZ);
    const Vec3 variation(angleVariationX, angleVariationY, angleVariationZ);
    // Without a radius there is no distance to measure, and closeness would divide by zero.
    const bool atCentre = Approximately(baseRadius, 0);
    for (int i = 0; i < count; ++i) {
        const Quat slot = EulerRotation({0, step * static_cast<float>(i), 0});
        Vec3 foot;
        float closeness = 0;
        if (!atCentre) {
            // The distance, not the area, is drawn evenly, so blades stand denser towards the
            // middle.
            foot = glm::normalize(slot * kForward) * (engine.Value() * baseRadius);
            closeness = std::clamp(1 - glm::length(foot) / baseRadius, 0.f, 1.f);
        }
        Vec3 tilt;
        if (distribution == Distribution::Ordered && !atCentre) {
            // Runs from base minus variation at the centre to base plus variation at the rim. With
            // base 10, variation 20 and a foot a quarter of the way out, closeness is 0.75 and the
            // tilt is 10 - 20 + 2 * 0.25 * 20 = 0.
            tilt = base - variation + 2 * (1 - closeness) * variation;
        } else if (distribution == Distribution::Chaotic || distribution == Distribution::Ordered) {
            tilt = RandomTilt(draws, base, variation);
        }
        const Quat rotation = slot * EulerRotation(tilt);
        const Vec3 varied =
            RandomScale(draws, {scaleX, scaleY, scaleZ}, {scaleVariationX, scaleVariationY, scaleVariationZ});
        // Closeness 0 means no radius or a foot right at the rim; both skip the curve and keep the
        // full scale.
        const float factor = closeness > 0 ? distanceToScaleCurve.Evaluate(closeness) : 1;
        // The varied scale is squared, as the tufts that the rooms were dressed with were grown.
        const Vec3 bladeScale = varied * varied * factor;
        const Vec3 position = foot + kUp * (engine.Value() * height);
        const MeshReference* reference = RandomTemplate();
        if (!reference || !reference->templateObject) {
            Log::Error("The tuft \"{0}\" has a missing template", GetGameObject()->Name());
            // Only this blade is dropped; its numbers are already drawn.
            continue;
        }
        PlaceThroughTemplate(*reference, position, rotation, bladeScale);
    }
}

DESCRIBE(PlantyTuft) {
    OPTIONAL_FIELD(count);
    OPTIONAL_FIELD(baseRadius);
    OPTIONAL_FIELD(height);
    OPTIONAL_FIELD(distribution);
    OPTIONAL_FIELD(angle);
    OPTIONAL_FIELD(distanceToScaleCurve);
}

} // namespace velmora
