/*
 * Puts a set of materials at their resting wipe value and measures how wide the mesh's texture
 * coordinates run. Awake gathers the materials from the surrounding cell when asked to. This has
 * to precede Setup, which runs once and leaves materials found later untouched.
 */
#include "render/techart/WipeTransitionManager.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"

namespace velmora {

namespace {

constexpr std::string_view kWipe = "_Wipe";

} // namespace

Ptr<Material> WipeTransitionManager::WipeMaterial() {
    if (!_cachedMaterial) {
        if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
            _cachedMaterial = renderer->SharedMaterial();
        }
    }
    return _cachedMaterial;
}

void WipeTransitionManager::Setup() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    for (const Ptr<Material>& material : wipeMaterials) {
        if (material) {
            material->SetFloat(kWipe, kRestingWipe);
        }
    }
    if (const Ptr<Material> material = WipeMaterial()) {
        material->SetFloat(kWipe, kRestingWipe);
    }
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const Ptr<Mesh> mesh = renderer ? renderer->SharedMesh() : nullptr;
    // Without usable coordinates uvRange keeps its earlier value, and the empty check matters
    // because minmax needs at least one element. Coordinates from 0.25 to 0.75 give 0.5.
    if (!mesh || !mesh->IsReadable() || mesh->Uvs().empty()) {
        return;
    }
    const auto [low, high] = std::ranges::minmax(mesh->Uvs(), {}, &Vec2::x);
    uvRange = high.x - low.x;
}

void WipeTransitionManager::GoFindMaterials() {
    const Ref<Transform> parent = GetTransform()->Parent();
    Ref<Transform> cell = parent;
    // The cell is the parent, or else the grandparent. A grandparent without "cell" in its name is
    // reported but still searched.
    if (parent && parent->GetGameObject()->Name().find("cell") == std::string::npos) {
        cell = parent->Parent();
        if (cell && cell->GetGameObject()->Name().find("cell") == std::string::npos) {
            Log::Error("No cell found for the wipe material finder of {0}", GetGameObject()->Name());
        }
    }
    if (!cell) {
        return;
    }
    wipeMaterials.clear();
    for (const Ref<MeshRenderer>& renderer : cell->GetGameObject()->GetComponentsInChildren<MeshRenderer>(false)) {
        // Null materials are stored too, hence the checks where the list is read.
        wipeMaterials.push_back(renderer->SharedMaterial());
    }
}

void WipeTransitionManager::RefreshShaders() {
    for (const Ptr<Material>& material : wipeMaterials) {
        if (material && material->shader) {
            material->shader = Assets::Load<Shader>(material->shader->Name());
        }
    }
}

void WipeTransitionManager::Awake() {
    // The flag is a one-time request, cleared as it is read.
    if (std::exchange(FindMaterials, false)) {
        GoFindMaterials();
    }
}

DESCRIBE(WipeTransitionManager) {
    OPTIONAL_FIELD(wipeMaterials);
    OPTIONAL_FIELD(uvRange);
    OPTIONAL_FIELD(FindMaterials);
}

} // namespace velmora
