/*
 * Merges meshes that share a material, and draws objects or plants into a texture through a
 * temporary camera. Batching an object sorts its renderers by LOD level; the list overload groups
 * each level by material, and the last overload combines a group and switches its sources off.
 * GetBatches groups plain descriptors the same way without touching a scene. The imposter half
 * frames a box with a camera, then draws temporary copies and the given nodes on one layer. For
 * that it borrows the shared mesh construction system and the shadow camera's mask, which have to
 * be reset after the picture.
 */
#include "render/plants/MeshBatcher.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/meshes/MeshConstructionSystem.h"
#include "engine/particles/EffectRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"
#include "render/pipeline/RenderSystem.h"
#include "render/pipeline/RoomMapCameras.h"
#include "render/plants/PlantyNode.h"

namespace velmora {

namespace {

constexpr int kLevels = 4;
constexpr float kLevelHeights[kLevels] = {0.3f, 0.2f, 0.1f, 0.05f};
/// A merge of this many vertices is given 32-bit indices before it is made.
constexpr int kWideVertexCount = 65535;
constexpr float kNearPlane = 0.01f;
/// Used as a mask, as it always was: layers 0 to 4.
constexpr uint32_t kShadowMaskWhileRendering = 31;

Ref<GameObject> NewChild(std::string name, int layer, const Ref<GameObject>& parent) {
    const Ref<GameObject> child = GameObject::Create(std::move(name));
    child->SetLayer(layer);
    child->GetTransform()->SetParent(parent->GetTransform(), true);
    return child;
}

/// A renderer that a merge takes: an enabled mesh renderer of one material over a mesh of one sub-mesh.
bool Merges(const Ref<Renderer>& renderer) {
    const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>();
    // The merge takes sub-mesh 0 alone, so a mesh with more would lose the rest while its renderer
    // was switched off all the same.
    return mesh && mesh->Enabled() && mesh->SharedMaterial() && mesh->SharedMesh() &&
           mesh->SharedMesh()->SubMeshCount() == 1;
}

} // namespace

Ref<GameObject> MeshBatcher::Batch(const Ref<GameObject>& obj, int layer) {
    std::vector<Ref<Renderer>> loose;
    for (const Ref<MeshRenderer>& renderer : obj->GetComponentsInChildren<MeshRenderer>()) {
        loose.push_back(renderer);
    }
    std::array<std::vector<Ref<Renderer>>, kLevels> perLevel;
    const Ref<GameObject> root = NewChild(obj->Name(), layer, obj);
    root->GetTransform()->SetLocalPosition({});
    const Ref<LODGroup> group = GetOrAddComponent<LODGroup>(root);
    std::vector<LODGroup::LOD> levels = group->GetLODs();
    // `levels` is a copy of the group's list. When it has fewer than four entries it is replaced
    // by four with the heights above, so the indexing by level further down stays in range.
    if (static_cast<int>(levels.size()) < kLevels) {
        levels.assign(kLevels, {});
        for (int i = 0; i < kLevels; ++i) {
            levels[static_cast<size_t>(i)].screenRelativeTransitionHeight = kLevelHeights[i];
        }
    }
    std::array<Ref<GameObject>, kLevels> levelObjects;
    for (int i = 0; i < kLevels; ++i) {
        levelObjects[static_cast<size_t>(i)] = NewChild(Concat("LOD ", i), layer, root);
    }
    // The new group hangs under `obj` too, so this search can meet it; its merged renderers are
    // handed over only at SetLODs, after the loop.
    for (const Ref<LODGroup>& existing : obj->GetComponentsInChildren<LODGroup>()) {
        const std::vector<LODGroup::LOD>& theirs = existing->GetLODs();
        // Only the first four levels are taken. Renderers of a fifth or later one stay in `loose`
        // and are merged outside the group.
        for (size_t i = 0; i < theirs.size() && i < kLevels; ++i) {
            for (const Ref<Renderer>& renderer : theirs[i].renderers) {
                perLevel[i].push_back(renderer);
                std::erase(loose, renderer);
            }
        }
    }
    // Levels are merged from first to last. Merging switches a renderer off and Merges refuses a
    // disabled one, so a renderer listed at two levels goes into the earlier one.
    for (size_t i = 0; i < kLevels; ++i) {
        levels[i].renderers.clear();
        // A level without renderers gives null here and keeps an empty list, but still has its
        // entry and its "LOD" object.
        if (const Ref<GameObject> batch = Batch(perLevel[i], root)) {
            batch->GetTransform()->SetParent(levelObjects[i]->GetTransform(), true);
            batch->SetLayer(layer);
            for (const Ref<Renderer>& renderer : batch->GetComponentsInChildren<Renderer>(true)) {
                levels[i].renderers.push_back(renderer);
            }
        }
    }
    group->SetLODs(std::move(levels));
    // What is left belongs to none of the levels taken above, so its batch goes straight under the
    // root and is not listed in the LOD group.
    if (const Ref<GameObject> batch = Batch(loose, root)) {
        batch->GetTransform()->SetParent(root->GetTransform(), true);
    }
    return root;
}

// Makes a "Batch" object with one merged child per material. Only an empty list gives null: when
// Merges refuses every renderer, the result is a "Batch" object without children.
Ref<GameObject> MeshBatcher::Batch(const std::vector<Ref<Renderer>>& renderers, const Ref<GameObject>& parentObj) {
    if (renderers.empty()) {
        return nullptr;
    }
    const Ref<GameObject> batch = NewChild("Batch", parentObj->Layer(), parentObj);
    batch->GetTransform()->SetLocalPosition({});
    std::vector<std::pair<Ptr<Material>, std::vector<Ref<MeshRenderer>>>> groups;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer || !Merges(renderer)) {
            continue;
        }
        const Ptr<Material>& material = renderer->SharedMaterial();
        // A list searched in turn keeps materials in the order they are first met: renderers with
        // materials A, B, A give group A with two members, then B with one.
        auto group = std::ranges::find(groups, material, &decltype(groups)::value_type::first);
        if (group == groups.end()) {
            groups.emplace_back(material, std::vector<Ref<MeshRenderer>>());
            group = groups.end() - 1;
        }
        group->second.push_back(renderer.As<MeshRenderer>());
    }
    for (const auto& [material, members] : groups) {
        Batch(members, material, NewChild(material->Name(), parentObj->Layer(), batch));
    }
    return batch;
}

void MeshBatcher::Batch(const std::vector<Ref<MeshRenderer>>& renderers, const Ptr<Material>& material,
                        const Ref<GameObject>& parentObj) {
    const Ref<MeshRenderer> merged = parentObj->AddComponent<MeshRenderer>();
    merged->SetSharedMaterial(material);
    Ptr<Mesh> mesh = New<Mesh>();
    std::vector<CombineInstance> pieces;
    std::vector<Ref<MeshRenderer>> combined;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer && renderer->Enabled() && renderer->SharedMesh()) {
            // The source's world matrix is baked into the merged vertices at this moment, so
            // moving the source later does not move its part of the merge.
            pieces.push_back({renderer->SharedMesh(), 0, renderer->GetTransform()->LocalToWorld()});
            combined.push_back(renderer);
        }
    }
    // The merge widens its indices to 32 bits when its vertices need them: 16 bits would wrap past 65,535.
    mesh->CombineMeshes(pieces, true);
    merged->SetSharedMesh(mesh);
    // Left on, the sources would be drawn a second time beside the merge. They stay in the scene,
    // disabled, and a later batching of the same object passes them by.
    for (const Ref<MeshRenderer>& renderer : combined) {
        renderer->SetEnabled(false);
    }
}

std::vector<MeshBatcher::MeshDescriptor> MeshBatcher::GetBatches(const std::vector<MeshDescriptor>& descriptors) {
    std::vector<std::pair<Ptr<Material>, std::vector<const MeshDescriptor*>>> groups;
    for (const MeshDescriptor& descriptor : descriptors) {
        auto group = std::ranges::find(groups, descriptor.material, &decltype(groups)::value_type::first);
        if (group == groups.end()) {
            groups.emplace_back(descriptor.material, std::vector<const MeshDescriptor*>());
            group = groups.end() - 1;
        }
        // The groups point into `descriptors`, which must stay unchanged until the batches are
        // built; nothing in this call resizes it.
        group->second.push_back(&descriptor);
    }
    std::vector<MeshDescriptor> batches;
    for (const auto& [material, members] : groups) {
        MeshDescriptor batch{.mesh = New<Mesh>(), .material = material};
        std::vector<CombineInstance> pieces;
        int vertices = 0;
        for (const MeshDescriptor* member : members) {
            pieces.push_back({member->mesh, 0, member->transformMatrix});
            vertices += member->mesh ? member->mesh->VertexCount() : 0;
        }
        // The total is known before the merge, so the format can be set first. Meshes of 40,000
        // and 25,535 vertices add up to 65,535 and get 32-bit indices; one vertex fewer leaves the
        // choice to CombineMeshes.
        if (vertices >= kWideVertexCount) {
            batch.mesh->SetIndexFormat(IndexFormat::UInt32);
        }
        batch.mesh->CombineMeshes(pieces, true);
        batches.push_back(std::move(batch));
    }
    return batches;
}

Bounds ImposterRenderer::GetBounds(const std::vector<Ref<Renderer>>& renderers) {
    // Empty until the first box counts, so that no box at the origin is joined in: one renderer
    // spanning x 9 to 11 gives 9 to 11, not 0 to 11.
    std::optional<Bounds> box;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        Log::Info("{0}: Center: ({1}, {2}, {3}), Extents: ({4}, {5}, {6})", renderer->GetGameObject()->Name(),
                  bounds.center.x, bounds.center.y, bounds.center.z, bounds.extents.x, bounds.extents.y,
                  bounds.extents.z);
        // Disabled renderers and effects are logged but do not stretch the box. RenderRenderers
        // still copies them, so an effect may reach past the picture's edge.
        if (!renderer->Enabled() || renderer.As<EffectRenderer>()) {
            continue;
        }
        box = box ? box->Enclosing(bounds) : bounds;
    }
    // With nothing to measure, the caller gets a default box instead of a failure.
    return box.value_or(Bounds{});
}

Ref<Camera> ImposterRenderer::GetTemporaryCamera(const Bounds& bounds, const Ptr<RenderTexture>& renderTexture,
                                                 Vec3 facingDirection, Color backgroundColor,
                                                 float magnitudeMultiplier) {
    const Ref<GameObject> object = GameObject::Create("ImposterCamera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->backgroundColor = backgroundColor;
    camera->allowMsaa = true;
    // Extents (3, 0, 4) have length 5, so at multiplier 1 `reach` is 10, and a facing direction of
    // unit length puts the camera 10 from the centre. A longer direction moves it further out.
    const float reach = glm::length(bounds.extents) * 2 * magnitudeMultiplier;
    const Vec3 position = bounds.center + facingDirection * reach;
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(LookRotation(bounds.center - position, kUp));
    camera->orthographic = false;
    RenderSystem::Instance().AttachCamera(camera.Get());
    const float distance = glm::distance(position, bounds.center);
    // The angle at which the view is `reach` tall at the centre: reach 10 at distance 10 gives 2 *
    // atan(0.5), about 53 degrees. At distance 0, from a box without size or a zero direction, the
    // division has no use and the camera keeps its own angle.
    camera->fieldOfView = distance > 0 ? glm::degrees(2 * std::atan(reach / (2 * distance))) : camera->fieldOfView;
    camera->nearClipPlane = kNearPlane;
    // For a unit direction this reaches as far behind the centre as the camera stands before it:
    // 20 from the camera when `reach` is 10.
    camera->farClipPlane = 2 * reach;
    camera->targetTexture = renderTexture;
    // CameraLayerMask is used as a layer number, hence the shift. RenderRenderers puts the copies
    // and nodes on that same layer, which keeps the rest of the scene out of the picture.
    camera->cullingMask = 1u << CameraLayerMask;
    return camera;
}

bool ImposterRenderer::RenderRenderers(const std::vector<Ref<Renderer>>& renderers,
                                       const std::vector<Ref<PlantyNode>>& nodes, Camera& camera) {
    IShadowMapCamera* shadows = RenderSystem::Instance().GetShadowMapCamera();
    // Checked before anything is created or changed, so a false result leaves nothing to undo
    // here.
    if (!shadows) {
        return false;
    }
    const Ref<GameObject> holder = GameObject::Create("TEMP_PARENT_PLEASE_DELETE");
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        const Ref<Transform> source = renderer->GetTransform();
        // A copy is drawn so that the source keeps its own layer. It hangs under the holder
        // instead of the source's parent, so its world position and rotation are set again.
        const Ref<GameObject> copy = Instantiate(Ref<GameObject>(renderer->GetGameObject()), holder->GetTransform());
        copy->GetTransform()->SetPosition(source->Position());
        copy->GetTransform()->SetRotation(source->Rotation());
        copy->SetLayer(CameraLayerMask);
    }
    const Ref<MeshConstructionSystem> construction = MeshConstructionSystem::Instance();
    // The system is shared with the rest of the scene. The list, forced layer and rendering switch
    // set here last for this picture and are reset after it, so a return added in between would
    // leave them changed.
    construction->IncludeRenderList().clear();
    construction->SetForceLayer(CameraLayerMask);
    for (const Ref<PlantyNode>& node : nodes) {
        construction->IncludeRenderList().push_back(node);
    }
    if (nodes.empty()) {
        construction->SetDisableRendering(true);
    }
    const Ref<Camera> shadowCamera = shadows->ShadowCamera();
    const uint32_t shadowMask = shadowCamera ? shadowCamera->cullingMask : 0;
    if (shadowCamera) {
        shadowCamera->cullingMask = kShadowMaskWhileRendering;
    }
    // The shadow map is drawn before the picture, with the copies, forced layer and temporary mask
    // in place, because the camera's render uses the map as it then stands.
    RenderSystem::Instance().UpdateShadowMap(nullptr);
    camera.Render();
    if (shadowCamera) {
        shadowCamera->cullingMask = shadowMask;
    }
    construction->SetForceLayer(-1);
    construction->IncludeRenderList().clear();
    construction->SetDisableRendering(false);
    // Drawn again under the restored mask and construction settings, so that later frames do not
    // go on with the map made for this picture.
    RenderSystem::Instance().UpdateShadowMap(nullptr);
    // The copies are the holder's children and go with it.
    DestroyImmediate(holder);
    return true;
}

bool ImposterRenderer::Render(const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<PlantyNode>>& nodes,
                              const Bounds& bounds, const Ptr<RenderTexture>& renderTexture, Vec3 facingDirection,
                              Color backgroundColor, float magnitudeMultiplier) {
    const Ref<Camera> camera =
        GetTemporaryCamera(bounds, renderTexture, facingDirection, backgroundColor, magnitudeMultiplier);
    const bool rendered = RenderRenderers(renderers, nodes, *camera);
    // Reached whether or not anything was drawn, so a missing shadow camera does not leave the
    // temporary camera behind. It lets go of the caller's texture before it is destroyed.
    camera->targetTexture = nullptr;
    if (Application::IsPlaying()) {
        Destroy(Ref<GameObject>(camera->GetGameObject()));
    } else {
        DestroyImmediate(Ref<GameObject>(camera->GetGameObject()));
    }
    return rendered;
}

bool ImposterRenderer::Render(const std::vector<Ref<Renderer>>& renderers, const Ptr<RenderTexture>& renderTexture,
                              Vec3 facingDirection, Color backgroundColor, float magnitudeMultiplier) {
    // The box comes from the renderers themselves, so a list with only disabled ones or effects is
    // framed by the default box.
    return Render(renderers, {}, GetBounds(renderers), renderTexture, facingDirection, backgroundColor,
                  magnitudeMultiplier);
}

bool ImposterRenderer::Render(const std::vector<Ref<PlantyNode>>& nodes, const Bounds& bounds,
                              const Ptr<RenderTexture>& renderTexture, Vec3 facingDirection, Color backgroundColor,
                              float magnitudeMultiplier) {
    // Nodes are not measured here, so the caller's box alone decides the framing.
    return Render({}, nodes, bounds, renderTexture, facingDirection, backgroundColor, magnitudeMultiplier);
}

} // namespace velmora
