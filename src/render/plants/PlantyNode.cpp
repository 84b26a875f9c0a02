/*
 * Turns the copies that a generator places into one mesh blueprint with colliders, outside the
 * running game. OnMakeBlueprint lists the template objects, lets the derived class fill the
 * instances through OnReconstruct, hands each instance to the architect with its final scale and
 * levels, and covers the result last. Instances name their template by its index in the
 * references, so that list must not change between placing and building. A lazily found or created
 * system object, shared through one global, lives here too.
 */
#include "render/plants/PlantyNode.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Node.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "render/plants/RandomNoise.h"

namespace velmora {

namespace {

// Counts the finest level as well: levels 0 to 3.
constexpr int kCoarseLevels = 4;
constexpr float kLeastImportance = 0.5f;
// The share of the thinning that each level adds: none on level 0, three quarters on level 3.
constexpr float kLevelWeight = 0.25f;

Global<Ref<PlantySystem>> plantySystem;

/// The template's own object, which gives the pieces and their placement; absent for a reference without one.
Ref<GameObject> TemplateObject(const MeshReference& reference) {
    return reference.templateObject ? reference.templateObject->Prototype() : nullptr;
}

} // namespace

// In the game the base class is not woken at all, so nothing is generated there.
void PlantyNode::Awake() {
    if (IsPlaying()) {
        SetEnabled(false);
        return;
    }
    MeshBlueprintMaker::Awake();
}

void PlantyNode::OnEnable() {
    if (IsPlaying()) {
        return;
    }
    MeshBlueprintMaker::OnEnable();
    // Older templates replace the whole reference list, with default scale, variation and
    // importance. The list is emptied afterwards, or the next enabling would overwrite references
    // edited since.
    if (!templates.empty()) {
        meshReferences.clear();
        for (const Ptr<Template>& entry : templates) {
            meshReferences.push_back({.templateObject = entry});
        }
    }
    templates.clear();
}

// Points into the node's own list. AddInstance recognises a reference by that address, so pass the
// pointer on and never a copy. An empty list answers null without using up a random number.
const MeshReference* PlantyNode::RandomTemplate() const {
    const int count = static_cast<int>(meshReferences.size());
    if (count == 0) {
        return nullptr;
    }
    const int drawn = Random::Shared().Next(count);
    // Every entry of the list is there, so the drawn one is answered even without a template, as stored nodes expect.
    return &meshReferences[static_cast<size_t>(drawn)];
}

void PlantyNode::AddInstance(Vec3 position, Quat rotation, Vec3 scale, const MeshReference* referenceObject) {
    for (size_t i = 0; i < meshReferences.size(); ++i) {
        if (&meshReferences[i] == referenceObject) {
            _instances.push_back({position, rotation, scale, static_cast<int>(i), nullptr, nullptr});
            return;
        }
    }
}

// The mesh must be there: OnMakeBlueprint tells such a copy by its mesh, and without one would
// look up reference -1, for which `at` throws. These copies get no scale variation and appear on
// level 0 alone.
void PlantyNode::AddCustomInstance(Ptr<Mesh> mesh, Ptr<Material> material, Vec3 position, Quat rotation, Vec3 scale) {
    _instances.push_back({position, rotation, scale, -1, std::move(mesh), std::move(material)});
}

void PlantyNode::PlaceThroughTemplate(const MeshReference& reference, Vec3 position, Quat rotation, Vec3 scale) {
    const Ref<GameObject> object = TemplateObject(reference);
    if (!object) {
        return;
    }
    const Ref<Transform> own = object->GetTransform();
    // The template's own placement acts first, then the generator's: a template at (0, 1, 0),
    // placed at (10, 0, 0) with scale 2 and no turns, ends up at (10, 2, 0).
    const Mat4 placement = Matrix4x4Utils::TRS(position, rotation, scale) *
                           Matrix4x4Utils::TRS(own->LocalPosition(), own->LocalRotation(), own->LocalScale());
    Vec3 placedPosition;
    Quat placedRotation;
    Vec3 placedScale;
    Matrix4x4Utils::GetTransform(placement, placedPosition, placedRotation, placedScale);
    AddInstance(placedPosition, placedRotation, placedScale, &reference);
}

void PlantyNode::OnMakeBlueprint(const Ref<GameObject>& generatedObject) {
    if (IsPlaying() || meshReferences.empty() || !generatedObject ||
        (_meshBlueprint && _meshBlueprint->metadata.isOptimized)) {
        return;
    }
    // One architect entry a reference, an empty one where a reference has no template, so that the instances'
    // indices into the references name the same entries in the architect.
    std::vector<Ref<GameObject>> templateList;
    for (const MeshReference& reference : meshReferences) {
        templateList.push_back(TemplateObject(reference));
    }
    // The generators append, so without this a second build would hold the copies twice.
    _instances.clear();
    // Colliders already below the node become taps of the cell too, not just the generated ones.
    for (const Ref<velmora::Collider>& collider : GetComponentsInChildren<velmora::Collider>(true)) {
        GetOrAddComponent<PlantyTappable>(collider);
    }
    OnReconstruct();

    _meshArchitect.emplace(templateList);
    // 20 copies fill level 0 alone, 21 fill all four levels.
    const bool thinned = static_cast<int>(_instances.size()) > LODInstanceThreshold;
    for (const NodeInstance& instance : _instances) {
        if (instance.mesh) {
            _meshArchitect->AddCustomMesh(*instance.mesh, instance.material, instance.position, instance.rotation,
                                          instance.scale, 0);
            continue;
        }
        const MeshReference& reference = meshReferences.at(static_cast<size_t>(instance.meshReferenceIndex));
        // Noise by position, not a random draw, so a copy keeps its size when others are added or
        // reordered. A scale of 2 with a variation of 0.5 gives 1.5 to 2.5.
        const float factor = reference.scale + RandomNoise::Get(instance.position, -1, 1) * reference.scaleVariation;
        const Vec3 scaled = instance.scale * factor;
        const float keep = std::max(reference.lodImportance, kLeastImportance) - 1;
        for (int level = 0; level < (thinned ? kCoarseLevels : 1); ++level) {
            const float u = Random::Shared().Value();
            // An importance of 0.5 keeps a copy with a chance of 1, 0.875, 0.75 and 0.625 on
            // levels 0 to 3. Each level draws anew, so a copy missing on level 1 can still be on
            // level 2. The draw is made whatever the importance, which keeps the random sequence
            // in step.
            if (u < 1 + keep * std::clamp(static_cast<float>(level) * kLevelWeight, 0.f, 1.f)) {
                _meshArchitect->Add(instance.meshReferenceIndex, instance.position, instance.rotation, scaled, level);
            }
        }
    }
    const Ref<MeshBlueprint> blueprint = _meshArchitect->CreateMeshBlueprint(generatedObject->GetTransform(), filters);
    KeepBlueprint(blueprint);
    if (!blueprint) {
        SetStats({});
        return;
    }
    // Last, because the colliders are measured from the finished blueprint.
    plantyCollider.Update(generatedObject->GetTransform(), *this, *blueprint);
}

void PlantyNode::BakeGenerated(Node& generated) {
    if (const Ptr<Node> colliders = plantyCollider.Bake()) {
        generated.children.push_back(colliders);
    }
}

Ref<PlantySystem> PlantySystem::Instance() {
    if (*plantySystem) {
        return *plantySystem;
    }
    // One already in a scene is taken before a new one is made, so the scene's own does not get a
    // double.
    if (const Ref<PlantySystem> found = FindObjectOfType<PlantySystem>(true)) {
        *plantySystem = found;
        return found;
    }
    const Ref<GameObject> object = GameObject::Create("PlantySystem");
    KeepAcrossScenes(object);
    *plantySystem = object->AddComponent<PlantySystem>();
    return *plantySystem;
}

// Looks at the remembered one alone: a system in the scene that Instance has not yet found does
// not count.
bool PlantySystem::HasInstance() {
    return static_cast<bool>(*plantySystem);
}

void PlantySystem::OnDestroy() {
    // Another system being destroyed must not make the remembered one forgotten.
    if (plantySystem->Get() == this) {
        *plantySystem = nullptr;
    }
}

DESCRIBE(MeshReference) {
    // Kept under the name "template", which as a C++ keyword cannot name the member.
    NAMED_FIELD("template", templateObject);
    OPTIONAL_FIELD(scale);
    OPTIONAL_FIELD(scaleVariation);
    OPTIONAL_FIELD(lodImportance);
}

DESCRIBE(PlantyNode) {
    OPTIONAL_FIELD(meshReferences);
    OPTIONAL_FIELD(templates);
    OPTIONAL_FIELD(plantyCollider);
}

DESCRIBE(PlantySystem) {}

} // namespace velmora
