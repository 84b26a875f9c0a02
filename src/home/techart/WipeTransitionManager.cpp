/*
 * Prepares the materials of a wipe mesh and, separately, fills an image with a snapshot of the
 * home camera. GoFindMaterials collects the cell's materials, Setup then brings them and the
 * mesh's own material to rest, and WipeMaterial hands out the latter. The snapshot lives from
 * OnEnable to OnDisable.
 */
#include "home/techart/WipeTransitionManager.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "home/HomeRoom.h"
#include "render/pipeline/RenderCamera.h"
#include "services/assets/BundleFixer.h"

namespace velmora {

namespace {

constexpr std::string_view kWipe = "_Wipe";

} // namespace

Ptr<Material> WipeTransitionManager::WipeMaterial() {
    // Only a material that was found is kept; while there is none, each call looks again.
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
    // Set before the work, so a mesh that cannot be measured is not tried again, and materials
    // added to the list later are not brought to rest here.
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
    // Without readable coordinates uvRange keeps the value it had. The empty check matters because
    // minmax needs at least one element; u from 0.25 to 1.75 gives a range of 1.5.
    if (!mesh || !mesh->IsReadable() || mesh->Uvs().empty()) {
        return;
    }
    const auto [low, high] = std::ranges::minmax(mesh->Uvs(), {}, &Vec2::x);
    uvRange = high.x - low.x;
}

void WipeTransitionManager::GoFindMaterials() {
    const Ref<Transform> parent = GetTransform()->Parent();
    Ref<Transform> cell = parent;
    if (parent && parent->GetGameObject()->Name().find("cell") == std::string::npos) {
        cell = parent->Parent();
        if (cell && cell->GetGameObject()->Name().find("cell") == std::string::npos) {
            Log::Error("No cell found for the wipe material finder of {0}", GetGameObject()->Name());
        }
    }
    // Leaving before the clear keeps the old list when there is no grandparent to search. A
    // grandparent without "cell" in its name is logged but still searched.
    if (!cell) {
        return;
    }
    wipeMaterials.clear();
    for (const Ref<MeshRenderer>& renderer : cell->GetGameObject()->GetComponentsInChildren<MeshRenderer>(false)) {
        wipeMaterials.push_back(renderer->SharedMaterial());
    }
}

void WipeTransitionManager::RefreshShaders() {
    BundleFixer::RefreshMaterials(wipeMaterials);
}

void WipeTransitionManager::Awake() {
    // The exchange clears the flag as it reads it, so one request leads to one search.
    if (std::exchange(FindMaterials, false)) {
        GoFindMaterials();
    }
}

void RawImageSnapshot::OnEnable() {
    if (!_image) {
        return;
    }
    // Black goes in first, so every early return below leaves a black image instead of an old
    // picture.
    _image->SetColor(Color::Black());
    const Ref<Camera> camera = HomeRoomCamera();
    const Ref<RenderCamera> render = camera ? camera->GetGameObject()->GetComponent<RenderCamera>() : nullptr;
    if (!camera) {
        Log::Error("Home camera is null during snapshot.");
        return;
    }
    if (!render) {
        return;
    }
    _renderTexture = render->TakeScreenshot("SceneTransition");
    if (_renderTexture) {
        _image->SetColor(Color::White());
        _image->SetTexture(_renderTexture);
    }
}

void RawImageSnapshot::OnDisable() {
    if (_renderTexture) {
        _renderTexture->ReleaseGpuMemory();
        _renderTexture = nullptr;
    }
}

DESCRIBE(RawImageSnapshot) {
    FIELD(_image);
}

DESCRIBE(WipeTransitionManager) {
    OPTIONAL_FIELD(wipeMaterials);
    OPTIONAL_FIELD(uvRange);
    OPTIONAL_FIELD(FindMaterials);
}

} // namespace velmora
