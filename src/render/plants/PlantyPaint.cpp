/*
 * Grows one randomly drawn template on each painted point, turned to the point's normal or to a
 * blend with its neighbours' normals. A build seeds the shared random generator, smooths the
 * normals, seeds again and then places the copies, so the same points and seed give the same
 * plant. Smoothing has to come before placing, which reads the averages it leaves in the points.
 */
#include "render/plants/PlantyPaint.h"

#include "engine/core/ParallelFor.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"

namespace velmora {

namespace {

// Neighbours are sought up to this many times the sparsity.
constexpr float kNeighbourhood = 4;
// A shorter vector counts as having no direction and is not normalised, which would divide by
// almost nothing.
constexpr float kSmallestAverage = 1e-5f;
/// Lays a template's up axis along the facing.
constexpr float kStandUp = 90;

} // namespace

void PlantyPaint::OnMakeBlueprint(const Ref<GameObject>& generatedObject) {
    // A negative seed is widened with its sign, so -1 becomes 2^64 - 1; the second seeding must
    // convert it in the same way.
    Random::Shared().Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    PlantyNode::OnMakeBlueprint(generatedObject);
}

void PlantyPaint::OnReconstruct() {
    CalculateSmoothNormals();
    // Numbers drawn since the first seeding, such as by tap components, cannot shift the
    // placements. The base class's level draws carry on from here.
    Random::Shared().Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    CreateMeshes();
}

void PlantyPaint::CalculateSmoothNormals() {
    if (smoothCorners <= 0) {
        return;
    }
    // Each task writes the average of its own point and reads just positions and normals of the
    // others, so the tasks need no lock. Writing a normal here would break that.
    ParallelFor(_points.size(), [this](size_t own) {
        Point& point = _points[own];
        Vec3 sum;
        int collected = 0;
        for (size_t other = 0; other < _points.size(); ++other) {
            if (other == own) {
                continue;
            }
            const float distance = glm::distance(point.position, _points[other].position);
            if (distance < sparsity) {
                // Ends the work on this point alone, which keeps the average it had.
                return;
            }
            // With a sparsity of 0.5, neighbours from 0.5 up to but not including 2 count.
            if (distance < kNeighbourhood * sparsity) {
                sum += _points[other].normal;
                ++collected;
            }
        }
        if (collected > 0) {
            const Vec3 mean = sum / static_cast<float>(collected);
            // Opposite normals cancel out to a zero vector rather than an undefined direction.
            point.nearbyNormalAverage = glm::length(mean) > kSmallestAverage ? glm::normalize(mean) : Vec3();
        }
    });
}

void PlantyPaint::CreateMeshes() {
    Random& engine = Random::Shared();
    const Ref<Transform> transform = GetTransform();
    const Quat worldRotation = transform->Rotation();
    const Quat parentRotation = transform->Parent() ? transform->Parent()->Rotation() : Quat();
    const float blend = std::clamp(smoothCorners, 0.f, 1.f);
    for (const Point& point : _points) {
        // A blend of 0.5 between a normal of (0, 1, 0) and an average of (1, 0, 0) faces (0.5,
        // 0.5, 0).
        const Vec3 facing = point.normal + (point.nearbyNormalAverage - point.normal) * blend;
        // A facing of no length has no direction to look along: such a point keeps the node's own turn.
        const Quat look = glm::length(facing) > kSmallestAverage ? LookRotation(facing, kUp) : worldRotation;
        // Takes the parent's turn out of the world-space look.
        const Quat local = glm::inverse(parentRotation) * look;
        // These draws and the template's come before a point can be skipped, so switching off a
        // template leaves the other points' copies as they were.
        const float r1 = engine.Range(-1.f, 1.f);
        const float r2 = engine.Range(-1.f, 1.f);
        const float r3 = engine.Range(-1.f, 1.f);
        const Quat spin = EulerRotation({r1 * angleVariation, r2 * spinVariation, r3 * angleVariation});
        // Read from the right: the copy first spins about its own axes, then its up axis is laid
        // along forward, then forward is turned to the facing.
        const Quat rotation = local * EulerRotation({kStandUp, 0, 0}) * spin;
        // Shifted along the painted normal, not the smoothed one.
        const Vec3 position = point.position + point.normal * offset;
        const MeshReference* reference = RandomTemplate();
        if (!reference || !reference->templateObject || !reference->templateObject->Prototype()->ActiveSelf()) {
            continue;
        }
        PlaceThroughTemplate(*reference, position, rotation, Vec3(point.scale));
    }
    transform->SetRotation(worldRotation);
}

void PlantyPaint::AddPoint(const Point& point) {
    for (const Point& other : _points) {
        // The earlier point wins; one at exactly the sparsity is accepted.
        if (glm::distance(other.position, point.position) < sparsity) {
            return;
        }
    }
    _points.push_back(point);
}

void PlantyPaint::Clear(Vec3 center, float radius) {
    std::erase_if(_points, [&](const Point& point) { return glm::distance(point.position, center) <= radius; });
    OnValidate();
}

void PlantyPaint::ClearPoints() {
    // Emptied first, so that the blueprint is remade without points.
    _points.clear();
    OnValidate();
    MakeBlueprint();
}

DESCRIBE(PlantyPaint::Point) {
    OPTIONAL_FIELD(position);
    OPTIONAL_FIELD(normal);
    OPTIONAL_FIELD(nearbyNormalAverage);
    OPTIONAL_FIELD(scale);
}

DESCRIBE(PlantyPaint) {
    OPTIONAL_FIELD(brushSize);
    OPTIONAL_FIELD(brushDensity);
    OPTIONAL_FIELD(sparsity);
    OPTIONAL_FIELD(offset);
    OPTIONAL_FIELD(smoothCorners);
    OPTIONAL_FIELD(spinVariation);
    OPTIONAL_FIELD(angleVariation);
    OPTIONAL_FIELD(seed);
    OPTIONAL_FIELD(paintCollidersIncludeList);
    OPTIONAL_FIELD(_points);
}

} // namespace velmora
