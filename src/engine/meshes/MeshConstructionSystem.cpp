/*
 * Holds the one shared registry of blueprint makers and draws their previews outside play. The
 * shared component is searched for or created on the first request, then remembered in a global
 * reference until it is destroyed, after which the next request starts over. Registration only
 * fills the list; drawing and rebuilding are separate calls, and rebuilding walks the active scene
 * instead of the list.
 */
#include "engine/meshes/MeshConstructionSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Global.h"
#include "engine/meshes/MeshBlueprintMaker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace velmora {

namespace {

Global<Ref<MeshConstructionSystem>> instance;

} // namespace

Ref<MeshConstructionSystem> MeshConstructionSystem::Instance() {
    if (*instance) {
        return *instance;
    }
    for (const Ref<MeshConstructionSystem>& found : FindObjectsOfType<MeshConstructionSystem>()) {
        if (found && found->IsActiveAndEnabled()) {
            *instance = found;
            return found;
        }
    }
    Ref<GameObject> object = GameObject::Create("MeshConstructionSystem");
    KeepAcrossScenes(object);
    *instance = object->AddComponent<MeshConstructionSystem>();
    return *instance;
}

bool MeshConstructionSystem::HasInstance() {
    return static_cast<bool>(*instance);
}

void MeshConstructionSystem::Awake() {
    _forceLayer = -1;
    _includeRenderList.clear();
}

void MeshConstructionSystem::OnDestroy() {
    // Another component of this type may be destroyed while a different one is remembered, so only
    // the remembered one clears the reference.
    if (instance->Get() == this) {
        *instance = nullptr;
    }
}

void MeshConstructionSystem::Register(MeshBlueprintMaker* maker) {
    // Null and already listed makers are ignored, so a maker registered twice is still drawn once.
    if (maker && std::ranges::find(_nodes, Ref<MeshBlueprintMaker>(maker)) == _nodes.end()) {
        _nodes.emplace_back(maker);
    }
}

void MeshConstructionSystem::Unregister(MeshBlueprintMaker* maker) {
    std::erase(_nodes, Ref<MeshBlueprintMaker>(maker));
}

void MeshConstructionSystem::ReconstructAll() {
    for (const Ref<GameObject>& root : Scenes::Active()->Roots()) {
        for (const Ref<MeshBlueprintMaker>& maker : root->GetComponentsInChildren<MeshBlueprintMaker>(true)) {
            maker->MakeBlueprint();
        }
    }
    Log::Info("MeshConstructionSystem - Reconstructed all planties!");
}

void MeshConstructionSystem::Draw(const Camera& camera) {
    if (Application::IsPlaying() || _disableRendering) {
        return;
    }
    // A copy, so that a maker which registers or unregisters during its own drawing cannot
    // invalidate the loop.
    const std::vector<Ref<MeshBlueprintMaker>> makers = _includeRenderList.empty() ? _nodes : _includeRenderList;
    for (const Ref<MeshBlueprintMaker>& maker : makers) {
        if (maker && maker->Enabled()) {
            maker->DrawPreview(camera, _forceLayer);
        }
    }
}

DESCRIBE(MeshConstructionSystem) {}

} // namespace velmora
