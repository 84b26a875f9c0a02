/*
 * Covers a generated plant with colliders and writes the same colliders out as nodes for a baked
 * scene. Update builds them on a fresh holder object under the generated one, from the bounds or
 * points of the blueprint, and remembers them; Bake reads that memory, so it has to run after
 * Update. The holder also gets a component that waits until a tap receiver appears among its
 * parents, and then points the colliders below it at that receiver.
 */
#include "render/plants/PlantyCollider.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/maths/ColorSpaces.h"
#include "engine/assets/Node.h"
#include "engine/core/Random.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "render/plants/PlantyNode.h"
#include "services/input/TapReceiver.h"
#include "services/input/TappableObject.h"

#include <fmt/format.h>

namespace velmora {

namespace {

// Names the holder and the row boxes alike, both live and baked.
constexpr std::string_view kColliderName = "Collider";
/// A run of the complex collider ends at the first point farther than this from where it began.
constexpr float kRunLength = 2.0f;
// In seconds; the wait between two searches for the cell is drawn between 0 and this.
constexpr float kLongestWait = 0.5f;

// Three numbers parted by spaces, the form in which Bake writes vectors: (0.5, 1.25, -3.5) becomes
// "0.5 1.25 -3.5".
std::string Text(Vec3 value) {
    return fmt::format("{} {} {}", value.x, value.y, value.z);
}

Ptr<Node> Element(std::string_view name) {
    Ptr<Node> element = New<Node>();
    element->name = std::string(name);
    return element;
}

/// The node's colour in authoring displays: the hue of the last three characters of its identity, bright.
Color ColorOf(const std::string& guid) {
    // Counts from the end, starting at 1. An identity that is too short gives 0 for the missing
    // characters instead of reading before its start.
    auto at = [&](size_t fromEnd) {
        return guid.size() < fromEnd
                   ? 0.f
                   : static_cast<float>(static_cast<unsigned char>(guid[guid.size() - fromEnd])) / 255.f;
    };
    // An identity ending in "abc" gives red 99/255, green 98/255 and blue 97/255, a near grey
    // whose hue is 30 degrees; full saturation and value then make it a clear orange.
    const ColorHSV hue(Color(at(1), at(2), at(3), 1));
    return ColorHSV(hue.h, 1, 1, 1);
}

// Takes over the parent's layer, so that the colliders are on the same layer as the plant they
// cover.
Ref<GameObject> NewColliderObject(const Ref<Transform>& parent) {
    const Ref<GameObject> object = GameObject::Create(std::string(kColliderName), parent);
    object->SetLayer(parent->GetGameObject()->Layer());
    return object;
}

} // namespace

void PlantyCollider::Update(const Ref<Transform>& parentTransform, PlantyNode& node,
                            const MeshBlueprint& meshBlueprint) {
    _node = &node;
    // The node's default type counts on the first update alone. The flag is described along with
    // the type, so a type chosen later is not replaced by the default after loading.
    if (!_isInitialized) {
        colliderType = node.DefaultColliderType();
        _isInitialized = true;
    }
    // Forgotten before the type is looked at, so that Bake answers null for a node whose type is
    // now None.
    colliderParent = nullptr;
    colliders.clear();
    if (colliderType == ColliderType::None) {
        return;
    }
    colliderParent = NewColliderObject(parentTransform);
    const Ref<Transform> holder = colliderParent->GetTransform();
    holder->SetLocalPosition(offset);
    holder->SetLocalRotation(Quat());
    holder->SetLocalScale(Vec3(1));
    color = ColorOf(node.GUID());
    switch (colliderType) {
    case ColliderType::Box: GenerateBoxCollider(meshBlueprint); break;
    case ColliderType::Sphere: GenerateSphereCollider(meshBlueprint); break;
    case ColliderType::Complex: GenerateComplexCollider(meshBlueprint); break;
    case ColliderType::None: break;
    }
    // Comes after the colliders are made: the component collects the colliders below it once and
    // then removes itself, so one added later would get no tap.
    GetOrAddComponent<PlantyTappable>(colliderParent);
    _didGenerate = true;
}

void PlantyCollider::GenerateBoxCollider(const MeshBlueprint& meshBlueprint) {
    const Bounds bounds = meshBlueprint.LocalBounds();
    const Ref<BoxCollider> box = colliderParent->AddComponent<BoxCollider>();
    box->SetCenter(bounds.center);
    box->SetSize(bounds.extents * 2.f);
    colliders.push_back(box);
}

// The depth of the bounds plays no part: extents of (0.5, 2, 1) give a radius of 0.5.
void PlantyCollider::GenerateSphereCollider(const MeshBlueprint& meshBlueprint) {
    const Bounds bounds = meshBlueprint.LocalBounds();
    const Ref<SphereCollider> sphere = colliderParent->AddComponent<SphereCollider>();
    sphere->SetCenter(bounds.center);
    sphere->SetRadius(std::min(bounds.extents.x, bounds.extents.y));
    colliders.push_back(sphere);
}

void PlantyCollider::GenerateComplexCollider(const MeshBlueprint& meshBlueprint) {
    const std::vector<Vec3> points = meshBlueprint.GetPoints();
    if (points.size() < 2) {
        return;
    }
    // Each box has an object of its own at the middle of its run, which is why Bake writes these
    // as child objects with a position.
    auto emit = [&](const Bounds& run) {
        const Ref<GameObject> object = GameObject::Create(std::string(kColliderName));
        object->SetLayer(colliderParent->Layer());
        object->GetTransform()->SetParent(colliderParent->GetTransform(), true);
        object->GetTransform()->SetLocalPosition(run.center);
        object->GetTransform()->SetLocalScale(Vec3(1));
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetSize(run.Size());
        colliders.push_back(box);
    };
    Vec3 start = points[1];
    Bounds run{start, {}};
    for (size_t i = 2; i < points.size(); ++i) {
        const Vec3 point = points[i];
        // Measured straight from the start of the run, not along the points, and a distance of
        // exactly 2 still belongs to it. With points at x = 0, 1, 2, 3, 4 and further, the first
        // box spans 1 to 3 and the point at 4 starts the next.
        if (glm::distance(point, start) > kRunLength || i + 1 == points.size()) {
            emit(run);
            start = point;
            run = {point, {}};
            continue;
        }
        run = run.Enclosing({point, {}});
    }
}

Ptr<Node> PlantyCollider::Bake() const {
    if (!colliderParent) {
        return nullptr;
    }
    Ptr<Node> holder = Element("Object");
    holder->Set("name", std::string(kColliderName));
    holder->Set("layer", Layers::Name(colliderParent->Layer()));
    // Position is enough here, since Update gives the holder no turn and a scale of 1.
    holder->Set("pos", Text(offset));
    for (const Ref<Collider>& collider : colliders) {
        Ptr<Node> component;
        if (const Ref<SphereCollider> sphere = collider.As<SphereCollider>()) {
            component = Element("c:SphereCollider");
            component->Set("center", Text(sphere->Center()));
            component->Set("radius", fmt::format("{}", sphere->Radius()));
        } else if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) {
            component = Element("c:BoxCollider");
            component->Set("center", Text(box->Center()));
            component->Set("size", Text(box->Size()));
        }
        // A collider that is neither a ball nor a box has no written form and is left out.
        if (!component) {
            continue;
        }
        // The single box or ball sits on the holder itself, so its component goes straight into
        // the holder; a box of the complex collider needs a row for its own object.
        if (collider->GetGameObject() == colliderParent.Get()) {
            holder->children.push_back(component);
            continue;
        }
        Ptr<Node> row = Element("Object");
        row->Set("name", std::string(kColliderName));
        row->Set("layer", Layers::Name(collider->GetGameObject()->Layer()));
        row->Set("pos", Text(collider->GetTransform()->LocalPosition()));
        row->children.push_back(component);
        holder->children.push_back(row);
    }
    holder->children.push_back(Element("c:PlantyTappable"));
    return holder;
}

void PlantyTappable::OnEnable() {
    StartCoroutine(CheckCellRoutine());
}

Routine PlantyTappable::CheckCellRoutine() {
    Ref<ITapReceiver> cell = GetComponentInParent<ITapReceiver>();
    // The plant may be enabled before it hangs under its cell, so the search repeats. A new random
    // wait each time spreads the searches of many plants over different frames.
    while (!cell) {
        co_yield WaitForSeconds(Random::Shared().Value() * kLongestWait);
        cell = GetComponentInParent<ITapReceiver>();
    }
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(false)) {
        // A collider that already has a tap keeps its own listener and settings.
        if (collider->GetGameObject()->GetComponent<TappableObject>()) {
            continue;
        }
        const Ref<TappableObject> tappable = collider->GetGameObject()->AddComponent<TappableObject>();
        tappable->listener = Ref<GameObject>(cell.As<Component>()->GetGameObject());
        tappable->milisecondsBeforeHoldTriggers = 0;
    }
    Destroy(Ref<Component>(this));
}

DESCRIBE(PlantyCollider) {
    OPTIONAL_FIELD(colliderType);
    OPTIONAL_FIELD(offset);
    OPTIONAL_FIELD(_isInitialized);
}

DESCRIBE(PlantyTappable) {}

} // namespace velmora
