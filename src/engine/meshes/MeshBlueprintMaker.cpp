/*
 * Runs the life of a blueprint while a scene is authored or baked. MakeBlueprint clears the old
 * generated child, creates a new one and hands it to the subclass's OnMakeBlueprint, which passes
 * its result to KeepBlueprint. Bake then packs the kept blueprint and writes elements that refer
 * to it. The identity ties these steps together, because generated children are found by a name
 * built from it. Nearly every step returns at once in play.
 */
#include "engine/meshes/MeshBlueprintMaker.h"

#include "engine/app/Application.h"
#include "engine/assets/Node.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBlueprintData.h"
#include "engine/meshes/MeshBlueprintFilter.h"
#include "engine/meshes/MeshBlueprintPreview.h"
#include "engine/meshes/MeshConstructionSystem.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace velmora {

namespace {

// Incremented before use, so the first id is 1 and none equals the initial cached value of 0.
int nextInstanceId = 0;

/// Identities have a source of their own: plant generators seed the shared one, which would repeat them.
Global<Random> identities;

/// A random identity in the standard form, from a seeded source so that a build is the same each time.
std::string NewGuid() {
    std::vector<uint8_t> bytes(16);
    identities->NextBytes(bytes);
    // These two lines set the version and variant bits of a random UUID: a byte 6 of 0xAB becomes
    // 0x4B, and a byte 8 of 0xFF becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

// Removes the first match only, and returns at once so that the loop does not go on over a child
// list that the destruction may have changed.
void DestroyChildNamed(const Transform& parent, const std::string& name) {
    for (const Ref<Transform>& child : parent.Children()) {
        if (child && child->ObjectName() == name) {
            DestroyImmediate(child->GetGameObject());
            return;
        }
    }
}

} // namespace

MeshBlueprintMaker::MeshBlueprintMaker() : _instanceId(++nextInstanceId) {}

bool MeshBlueprintMaker::IsPlaying() {
    return Application::IsPlaying();
}

const std::string& MeshBlueprintMaker::GUID() {
    if (_guid.empty()) {
        _guid = NewGuid();
    }
    return _guid;
}

void MeshBlueprintMaker::MakeBlueprint() {
    if (IsPlaying() || (_meshBlueprint && _meshBlueprint->metadata.isOptimized)) {
        return;
    }
    // Clearing comes first because the new object takes the same name as the old one and could be
    // destroyed in its place.
    ClearGeneratedContent();
    Ref<GameObject> generated = GameObject::Create(GeneratedObjectName(), GetTransform());
    generated->SetLayer(GetGameObject()->Layer());
    OnMakeBlueprint(generated);
}

void MeshBlueprintMaker::ClearGeneratedContent() {
    if (IsPlaying()) {
        return;
    }
    DestroyChildNamed(*GetTransform(), "Collider_" + GUID());
    DestroyChildNamed(*GetTransform(), "Generated_" + GUID());
}

void MeshBlueprintMaker::DrawPreview(const Camera& /*camera*/, int /*forceLayer*/) {}

// A null blueprint is stored as well, but leaves the stats and the preview as they were.
void MeshBlueprintMaker::KeepBlueprint(const Ref<MeshBlueprint>& blueprint) {
    _meshBlueprint = blueprint;
    if (blueprint) {
        _stats = MeshArchitect::GetStats(*blueprint);
        // Nothing has been optimised yet, so both counts start out equal.
        blueprint->metadata.originalTriangleCount = _stats.triangles;
        blueprint->metadata.optimizedTriangleCount = _stats.triangles;
        _meshBlueprintPreview = New<MeshBlueprintPreview>(blueprint);
    }
    _isDirty = false;
}

void MeshBlueprintMaker::Awake() {
    if (IsPlaying()) {
        return;
    }
    // True on a component's first Awake, since its id differs from the cached 0. What was
    // generated under a loaded or copied identity is destroyed first, while its name can still be
    // formed; then the identity is dropped, and GUID() makes another on demand.
    if (_instanceId != _cachedInstanceID) {
        _cachedInstanceID = _instanceId;
        if (!_guid.empty()) {
            ClearGeneratedContent();
        }
        _guid.clear();
    }
    _isDirty = true;
}

void MeshBlueprintMaker::OnEnable() {
    if (IsPlaying()) {
        return;
    }
    // OnValidate calls this again on an enabled maker, so registering has to bear repetition.
    MeshConstructionSystem::Instance()->Register(this);
    for (const Ref<MeshBlueprintFilter>& filter : filters) {
        if (filter) {
            filter->Register(this);
        }
    }
}

void MeshBlueprintMaker::OnDisable() {
    if (IsPlaying()) {
        return;
    }
    // Asking first avoids calling Instance() just to unregister from a system that does not exist.
    if (MeshConstructionSystem::HasInstance()) {
        MeshConstructionSystem::Instance()->Unregister(this);
    }
    for (const Ref<MeshBlueprintFilter>& filter : filters) {
        if (filter) {
            filter->Unregister(this);
        }
    }
}

void MeshBlueprintMaker::OnValidate() {
    if (!IsPlaying()) {
        OnEnable();
    }
}

void MeshBlueprintMaker::Bake(BakeOutput& output) {
    MakeBlueprint();
    // A subclass that found nothing to build leaves this null, and then the output stays
    // untouched.
    if (!_meshBlueprint) {
        return;
    }
    const std::string data =
        output.Pack("blueprint", GeneratedObjectName(), MeshBlueprintData::Encode(*_meshBlueprint));
    // The baked tree is a generated object holding one child object, which carries the blueprint
    // component and its reference to the packed data.
    Ptr<Node> blueprint = New<Node>();
    blueprint->name = "c:MeshBlueprint";
    blueprint->Set("data", data);
    // The maker's filter references are copied as written in its element, because the packed data
    // has none.
    if (const std::string* names = output.Element().Find("filters")) {
        blueprint->Set("filters", *names);
    }
    Ptr<Node> holder = New<Node>();
    holder->name = "Object";
    holder->Set("name", _meshBlueprint->ObjectName());
    holder->Set("layer", Layers::Name(_meshBlueprint->GetGameObject()->Layer()));
    holder->children.push_back(blueprint);
    Ptr<Node> generated = New<Node>();
    generated->name = "Object";
    generated->Set("name", GeneratedObjectName());
    generated->Set("layer", Layers::Name(GetGameObject()->Layer()));
    generated->children.push_back(holder);
    // Runs while the node is complete but not yet added, so a subclass can extend it.
    BakeGenerated(*generated);
    output.AddChild(generated);
    // Stored so that the maker's identity matches the name of the baked child.
    output.SetField("guid", GUID());
}

void MeshRendererMaker::OnMakeBlueprint(const Ref<GameObject>& generatedObject) {
    Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) {
        return;
    }
    // Only the object's own renderer is hidden, so only its pieces go in, where it drew them: the generated object
    // sits at the maker's own placement.
    MeshArchitect architect({});
    // No sub-meshes count as an empty list, so a blueprint is still requested from the architect.
    const std::optional<std::vector<Ptr<Mesh>>> parts = MeshLibrary::GetSubMeshes(renderer->SharedMesh());
    for (const Ptr<Mesh>& part : parts.value_or(std::vector<Ptr<Mesh>>())) {
        architect.AddCustomMesh(*part, renderer->SharedMaterial(), {}, Quat(), Vec3(1), 0);
    }
    KeepBlueprint(architect.CreateMeshBlueprint(generatedObject->GetTransform(), filters));
    renderer->SetEnabled(false);
}

void MeshRendererMaker::Bake(BakeOutput& output) {
    // The base must run first, as it makes the blueprint tested below. Without one the renderer
    // keeps its baked state and the object stays visible.
    MeshBlueprintMaker::Bake(output);
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (renderer && GetMeshBlueprint()) {
        output.SetField(renderer->GetType().Name(), "enabled", "false");
    }
}

DESCRIBE(MeshBlueprintMaker) {
    OPTIONAL_FIELD(filters);
    OPTIONAL_FIELD(_guid);
}

DESCRIBE(MeshRendererMaker) {}

} // namespace velmora
