/*
 * Bakes the still, opaque meshes under a room object into one world-space mesh on a new child
 * object, and swaps between that copy and the originals. Generation first tests the whole active
 * hierarchy, then gathers its renderers, appends their geometry and records which copy stands in
 * for which original. It switches no renderer on or off; that is left to the enabling call, which
 * walks the same records. Those records also keep a renderer from being merged twice, until
 * clearing drops them together with the copies.
 */
#include "render/pipeline/DepthReplacementObjectManager.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

/// Kinds of this system that neither move nor animate what they sit on.
constexpr std::string_view kStillKinds[] = {"TapZoneController", "TapZoneSubject", "TappableObject",
                                            "WipeTransitionManager"};
// Read as float properties of the material; a value other than 0 in one of them rules the material
// out.
constexpr std::string_view kWindKeywords[] = {"_WINDQUALITY_FASTEST", "_WINDQUALITY_FAST", "_WINDQUALITY_BETTER",
                                              "_WINDQUALITY_BEST", "_WINDQUALITY_PALM"};
constexpr std::string_view kStandardShader = "Standard";

// A missing material fails as well, so an enabled renderer without one keeps its whole object from
// being merged.
bool PassesMaterialTest(const MeshRenderer& renderer) {
    const Ptr<Material>& material = renderer.SharedMaterial();
    if (!material || material->RenderType() != "Opaque") {
        return false;
    }
    return std::ranges::none_of(kWindKeywords,
                                [&](std::string_view keyword) { return material->GetFloat(keyword) != 0; });
}

/// Empty when the component keeps the object still and opaque; else its type's name.
std::optional<std::string> Unsettling(const Component& component) {
    // These casts also accept derived types, unlike the match by name further down.
    if (dynamic_cast<const Transform*>(&component) || dynamic_cast<const Collider*>(&component) ||
        dynamic_cast<const ParticleSystem*>(&component)) {
        return std::nullopt;
    }
    // An animator without a controller has nothing to play, so it does not count against the
    // object.
    if (const auto* animator = dynamic_cast<const Animator*>(&component)) {
        return animator->Controller() ? std::optional(std::string("Animator")) : std::nullopt;
    }
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
        // A disabled renderer passes whatever its material, since the merge leaves it out anyway.
        const bool passes = !renderer->Enabled() || PassesMaterialTest(*renderer);
        return passes ? std::nullopt : std::optional(TypeName(typeid(component)));
    }
    const std::string name = TypeName(typeid(component));
    if (std::ranges::find(kStillKinds, name) != std::end(kStillKinds)) {
        return std::nullopt;
    }
    // Refusal is the default: a component type not known here blocks the merge until it is added
    // to the exempt kinds.
    return name;
}

// Goes depth first and keeps disabled renderers, which the caller filters out. Inactive children
// are skipped with everything below them, matching the walk that tests the components.
void CollectRenderers(GameObject& object, std::vector<MeshRenderer*>& into) {
    for (const Ptr<Component>& component : object.Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.Get()); renderer && renderer->SharedMesh()) {
            into.push_back(renderer);
        }
    }
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        if (child->ActiveSelf()) {
            CollectRenderers(*child, into);
        }
    }
}

} // namespace

// One material is shared by the copies, so a change to it shows on them all.
const Ptr<Material>& DepthReplacementObjectManager::DepthReplacementMaterial() {
    if (!_depthReplacementMaterial) {
        _depthReplacementMaterial = New<Material>();
        _depthReplacementMaterial->SetName("DepthReplacementMaterial");
        _depthReplacementMaterial->shader = Shader::Find(kStandardShader);
        _depthReplacementMaterial->blend = BlendMode::Opaque;
    }
    return _depthReplacementMaterial;
}

bool DepthReplacementObjectManager::CanHaveDepthReplacementObject(const Ref<GameObject>& object) {
    std::vector<const GameObject*> objects{object.Get()};
    // The list grows while it is walked, breadth first, so the loop goes by index; a push may
    // reallocate and would invalidate iterators.
    for (size_t i = 0; i < objects.size(); ++i) {
        for (const Ptr<Component>& component : objects[i]->Components()) {
            if (const std::optional<std::string> kind = Unsettling(*component)) {
                Log::Warning(Concat("Skipping depth replacement object for ", GetPath(object->GetTransform()),
                                    " because it has a component ", *kind,
                                    "that may change the transform or animate the object."));
                return false;
            }
        }
        for (const Ptr<GameObject>& child : objects[i]->ChildObjects()) {
            if (child->ActiveSelf()) {
                objects.push_back(child.Get());
            }
        }
    }
    return true;
}

void DepthReplacementObjectManager::GenerateReplacementObject(const Ref<GameObject>& object) {
    if (!object || !CanHaveDepthReplacementObject(object)) {
        return;
    }
    std::vector<MeshRenderer*> renderers;
    CollectRenderers(*object, renderers);
    std::vector<MeshRenderer*> gathered;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<uint32_t> triangles;
    int layer = 0;
    for (MeshRenderer* renderer : renderers) {
        // A renderer that an earlier object's copy already stands in for stays with that copy.
        if (!renderer->Enabled() || _replacementRenderers.contains(renderer)) {
            continue;
        }
        if (!renderer->SharedMaterial()) {
            return;
        }
        gathered.push_back(renderer);
        layer = renderer->GetGameObject()->Layer();
        const Mesh& mesh = *renderer->SharedMesh();
        const Mat4 toWorld = renderer->GetTransform()->LocalToWorld();
        // Taken before this mesh's vertices are appended, so it is the offset of its indices in
        // the merged list. After a first mesh of 4 vertices, index 2 of the second becomes 6.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            vertices.push_back(Vec3(toWorld * Vec4(mesh.Vertices()[i], 1)));
            // A mesh with fewer normals than vertices is padded, which keeps both lists the same
            // length and later normals beside their own vertices.
            normals.push_back(i < mesh.Normals().size() ? Normalized(glm::mat3(toWorld) * mesh.Normals()[i]) : Vec3());
        }
        for (uint32_t index : mesh.Triangles()) {
            triangles.push_back(first + index);
        }
    }
    // Indices here are always 32 bits, so no total of vertices is too large.
    if (gathered.empty()) {
        return;
    }
    const Ref<GameObject> copy =
        GameObject::Create(Concat("DepthReplacement - no_collide - ", GetPath(object->GetTransform())));
    // The copy has a single layer, that of the last renderer gathered: with originals on layers 3
    // and then 5, it gets 5.
    copy->SetLayer(layer);
    copy->GetTransform()->SetParent(object->GetTransform(), false);
    // The vertices already carry their world placement, so the parent's position and rotation must
    // not be applied to them again.
    copy->GetTransform()->SetPosition(Vec3());
    copy->GetTransform()->SetRotation(Quat());
    copy->GetTransform()->SetLocalScale(Vec3(1));
    const Ref<MeshRenderer> replacement = copy->AddComponent<MeshRenderer>();
    Ptr<Mesh> merged = New<Mesh>();
    merged->SetVertices(std::move(vertices));
    merged->SetNormals(std::move(normals));
    merged->SetTriangles(std::move(triangles));
    replacement->SetSharedMesh(merged);
    replacement->SetSharedMaterial(DepthReplacementMaterial());
    for (MeshRenderer* renderer : gathered) {
        // Several originals share one copy, so the map has an entry for each original, keyed by
        // its address and holding the original first and the copy second.
        _replacementRenderers[renderer] = {renderer, replacement};
    }
    _replacementObjects.push_back(copy);
}

void DepthReplacementObjectManager::EnableReplacement(bool enabled) {
    for (auto& [key, pair] : _replacementRenderers) {
        // Pairs in which either reference is empty are passed over, so an original is never hidden
        // without a copy to show.
        if (pair.first && pair.second) {
            pair.first->SetEnabled(!enabled);
            pair.second->SetEnabled(enabled);
        }
    }
}

Ref<MeshRenderer> DepthReplacementObjectManager::ReplacementOf(const Ref<MeshRenderer>& source) const {
    const auto found = _replacementRenderers.find(source.Get());
    return found == _replacementRenderers.end() ? nullptr : found->second.second;
}

// Originals are not enabled again here, so turn the replacement off before clearing, while the
// pairs still exist. Afterwards the same renderers can be merged anew.
void DepthReplacementObjectManager::Clear() {
    for (const Ref<GameObject>& object : _replacementObjects) {
        Destroy(object);
    }
    _replacementObjects.clear();
    _replacementRenderers.clear();
}

} // namespace velmora
