/*
 * Grows a tree of points from the node's origin, then puts a leaf, and if asked a stem, at each
 * point below the root. Crawl extends one tendril at a time and asks Search for each new point;
 * Search casts rays through ProcessChildCollision and turns down a point that crowds the tree. A
 * point owns its children and holds a plain pointer to its parent. Search restarts the shared
 * generator for each point, so the leaves draw from it only once all tendrils are grown.
 */
#include "render/plants/PlantySpill.h"

#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

constexpr float kSmallestStep = 1e-5f;
constexpr float kRestShort = 0.01f;
constexpr int kFreeDirectionTries = 10;
constexpr int kShorteningGenerations = 10;
constexpr int kSaggingGenerations = 4;
constexpr float kFirstShare = 0.1f;
constexpr float kFlip = 180;

Vec3 DirectionOrZero(Vec3 from, Vec3 to) {
    const Vec3 step = to - from;
    return glm::length(step) > kSmallestStep ? glm::normalize(step) : Vec3();
}

} // namespace

std::vector<PlantySpill::Point*> PlantySpill::Point::Descendants() const {
    std::vector<Point*> points;
    AddChildren(points);
    return points;
}

void PlantySpill::Point::AddChildren(std::vector<Point*>& toList) const {
    for (const std::unique_ptr<Point>& child : children) {
        toList.push_back(child.get());
        child->AddChildren(toList);
    }
}

void PlantySpill::OnReconstruct() {
    Random& engine = Random::Shared();
    engine.Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    // Replacing the root frees the former tree, so pointers taken through Root() do not outlast a
    // rebuild.
    _root = std::make_unique<Point>();
    _root->normal = GetTransform()->Up();
    for (int tendril = 0; tendril < tendrilCount; ++tendril) {
        Crawl(*_root, 0, tendril);
    }
    const Quat turned = GetTransform()->Rotation();
    for (const Point* point : _root->Descendants()) {
        if (hasStems) {
            AddStemInstance(*point);
        }
        const float r1 = engine.Range(-1.f, 1.f);
        const float r2 = engine.Range(-1.f, 1.f);
        const float r3 = engine.Range(-1.f, 1.f);
        const float r4 = engine.Range(-1.f, 1.f);
        const Quat rotation = turned * EulerRotation({r1 * angleVariation, r2 * spinVariation + r3 * angleVariation,
                                                      r4 * angleVariation});
        const MeshReference* reference = RandomTemplate();
        if (reference && reference->templateObject) {
            PlaceThroughTemplate(*reference, point->position, rotation, Vec3(1));
        }
    }
}

void PlantySpill::Crawl(Point& start, int generation, int tendril) {
    Point* point = &start;
    while (true) {
        const float u = Random::Shared().Value();
        const bool ends = u <= terminationRate || generation > maxGenerations;
        // Neither chance nor the limit ends a tendril in its first tenth: with maxGenerations at
        // 30 the generation must be above 3, so only a failed Search can stop it sooner. At
        // generation 31 the limit stops it for certain.
        if (ends && static_cast<float>(generation) > static_cast<float>(maxGenerations) * kFirstShare) {
            return;
        }
        auto child = std::make_unique<Point>();
        // The loop keeps its own count: a hit sets the child's generation back to 0, but the next
        // point still gets the running number.
        child->generation = generation;
        child->tendril = tendril;
        if (!Search(*point, *child, spread)) {
            return;
        }
        child->parent = point;
        point->children.push_back(std::move(child));
        // The point sits on the heap, so this address holds however the vector of children grows.
        point = point->children.back().get();
        ++generation;
    }
}

bool PlantySpill::Search(Point& parent, Point& child, float coneAngle) {
    Random& engine = Random::Shared();
    // Seed 7, tendril 2 and generation 3 start the generator from 12, so a point's draws do not
    // depend on how many numbers earlier points used up.
    engine.Reseed(static_cast<uint64_t>(static_cast<int64_t>(child.generation + child.tendril + seed)));
    const int a = engine.Range(-1, 1);
    const int b = engine.Range(-1, 1);
    const int c = engine.Range(-1, 1);
    const int d = engine.Range(-1, 1);
    const float step = tendrilLength + tendrilLength * static_cast<float>(a) * tendrilLengthVariation;
    if (parent.collided) {
        for (int attempt = 0; attempt < kFreeDirectionTries; ++attempt) {
            const auto x = static_cast<float>(engine.Range(-1, 1));
            const auto y = static_cast<float>(engine.Range(-1, 1));
            const auto z = static_cast<float>(engine.Range(-1, 1));
            // The draws are whole numbers, so these are half turns that only flip signs: a normal
            // of (0.6, 0.8, 0) turned about X becomes (0.6, -0.8, 0). If every try hits something,
            // the child stays where the last one stopped it.
            child.position = parent.position + EulerRotation({kFlip * x, kFlip * y, kFlip * z}) * parent.normal * step;
            if (!ProcessChildCollision(parent, child)) {
                break;
            }
        }
    } else {
        const Quat bend = EulerRotation(
            {static_cast<float>(b) * coneAngle, static_cast<float>(c) * coneAngle, static_cast<float>(d) * coneAngle});
        // Generation 0 takes the full step, generation 1 half of it, and generation 9 and later a
        // tenth.
        const auto shortening = static_cast<float>(std::min(child.generation + 1, kShorteningGenerations));
        child.position = parent.position + bend * parent.normal * step / shortening;
    }
    // Taken before the sag, so the next point bends from the unsagged direction and gravity does
    // not steer the tendril.
    child.normal = DirectionOrZero(parent.position, child.position);
    child.spin = engine.Value() * angleVariation;
    // A child that met nothing drops by gravity times its generation, counted up to 4: gravity 0.1
    // at generation 6 lowers it by 0.4. The lowered path may now cross a surface, hence the second
    // cast.
    if (!ProcessChildCollision(parent, child)) {
        child.position +=
            Vec3(0, -1, 0) * gravity * static_cast<float>(std::min(child.generation, kSaggingGenerations));
        ProcessChildCollision(parent, child);
    }
    // This walks the whole tree for each new point, so the cost grows with the square of the
    // number of points. The parent is exempt because a step of 1 shrunk to a tenth is already down
    // at the limit.
    for (const Point* other : _root->Descendants()) {
        if (other != &parent && other != &child &&
            glm::distance(other->position, child.position) < kMinimumDistanceBetweenLeaves) {
            return false;
        }
    }
    return true;
}

bool PlantySpill::ProcessChildCollision(const Point& parent, Point& child) const {
    const Vec3 reach = child.position - parent.position;
    const float length = glm::length(reach);
    const Vec3 direction = length > kSmallestStep ? reach / length : Vec3();
    const Vec3 origin = GetTransform()->Position();
    // Points are kept relative to the node, while the ray runs in the world: the origin is added
    // here and taken off the hit point again below.
    const std::optional<RaycastHit> hit =
        Physics::Raycast({origin + parent.position, direction}, length, ~(1u << Layers::FromName("Ignore Raycast")));
    if (!hit || (hit->collider && hit->collider->isTrigger)) {
        return false;
    }
    // Resting a little short of the surface keeps the next ray from starting on it.
    child.position = hit->point - direction * kRestShort - origin;
    child.generation = 0;
    child.collided = true;
    return true;
}

void PlantySpill::AddStemInstance(const Point& point) {
    if (!point.parent) {
        return;
    }
    const float t = stemThickness;
    const float d = glm::distance(point.parent->position, point.position);
    const Quat along = FromToRotation(Vec3(0, -1, 0), DirectionOrZero(point.parent->position, point.position));
    std::vector<Vec3> vertices;
    // The first two corners lie at the point and the other two, turned by the rotation, at its
    // parent. The thickness is half the width: 0.1 makes a stem 0.2 wide.
    for (const Vec3& corner : {Vec3(-t, 0, 0), Vec3(t, 0, 0), Vec3(-t, d, 0), Vec3(t, d, 0)}) {
        vertices.push_back(along * corner + point.position);
    }
    Ptr<Mesh> stem = New<Mesh>();
    stem->SetVertices(std::move(vertices));
    stem->SetUvs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    stem->SetTriangles({0, 2, 1, 2, 3, 1});
    stem->RecalculateNormals();
    AddCustomInstance(stem, stemMaterial, {}, Quat(), Vec3(1));
}

DESCRIBE(PlantySpill) {
    OPTIONAL_FIELD(tendrilCount);
    OPTIONAL_FIELD(tendrilLength);
    OPTIONAL_FIELD(tendrilLengthVariation);
    OPTIONAL_FIELD(spread);
    OPTIONAL_FIELD(gravity);
    OPTIONAL_FIELD(terminationRate);
    OPTIONAL_FIELD(maxGenerations);
    OPTIONAL_FIELD(spinVariation);
    OPTIONAL_FIELD(angleVariation);
    OPTIONAL_FIELD(hasStems);
    OPTIONAL_FIELD(stemMaterial);
    OPTIONAL_FIELD(stemThickness);
    OPTIONAL_FIELD(seed);
}

} // namespace velmora
