/*
 * Replaces many small renderers under one object with fewer merged ones, once, while the game
 * runs. A coroutine started on enabling waits a frame, gathers the renderers that qualify, groups
 * them by material, and cuts each group into runs of equal layer and sorting. Each run becomes one
 * new object, and its source renderers are switched off only after the combined mesh has passed
 * its check.
 */
#include "engine/meshes/MeshMerger.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBuilder.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

constexpr std::string_view kDoNotBatch = "DoNotBatch";

bool CarriesDoNotBatch(const Transform& transform) {
    if (transform.GetGameObject()->Tag() == kDoNotBatch) {
        return true;
    }
    // Depth first, ending at the first tagged descendant, so one tag deep in the tree keeps the
    // whole tree from being merged.
    for (const Ref<Transform>& child : transform.Children()) {
        if (child && CarriesDoNotBatch(*child)) {
            return true;
        }
    }
    return false;
}

// The renderer must have a material and a readable mesh of exactly one sub-mesh, no Animator
// beside it, and no place in a level-of-detail group. MergeChildren relies on the single sub-mesh
// when it records sub-mesh index 0.
bool Qualifies(const MeshRenderer& renderer, const std::vector<const Renderer*>& excluded) {
    const Ptr<Mesh>& mesh = renderer.SharedMesh();
    const int materialCount = renderer.SharedMaterial() ? 1 : 0;
    return std::ranges::find(excluded, &renderer) == excluded.end() && renderer.SharedMaterial() && mesh &&
           mesh->IsReadable() && !renderer.GetComponent<Animator>() && mesh->SubMeshCount() == 1 &&
           mesh->SubMeshCount() == materialCount;
}

// The sort and the cutting into runs must use the same key; otherwise equal instances might not
// lie side by side and would end up in several merged objects.
auto KeyOf(const MeshMerger::MergeInstance& instance) {
    return std::tuple(instance.layer, instance.sortingLayerID, instance.sortingOrder);
}

} // namespace

void MeshMerger::OnEnable() {
    if (Application::IsPlaying()) {
        StartCoroutine(MergeRoutine());
    }
}

void MeshMerger::OnDisable() {
    StopAllCoroutines();
}

Routine MeshMerger::MergeRoutine() {
    if (CarriesDoNotBatch(*GetTransform())) {
        co_return;
    }
    // Disabling the component before the next frame stops the coroutine, and then nothing is
    // merged.
    co_yield NextFrame();
    MergeChildren(GetGameObject());
    Destroy(Ref<Component>(this));
}

void MeshMerger::MergeChildren(const Ref<GameObject>& object) {
    // Renderers of level-of-detail groups stay out: merged together, all the levels of an object
    // would be visible at once.
    std::vector<const Renderer*> excluded;
    for (const Ref<LODGroup>& group : object->GetComponentsInChildren<LODGroup>()) {
        for (const LODGroup::LOD& lod : group->GetLODs()) {
            for (const Ref<Renderer>& renderer : lod.renderers) {
                excluded.push_back(renderer.Get());
            }
        }
    }
    struct Group {
        Ptr<Material> material;
        std::vector<MergeInstance> instances;
    };
    std::vector<Group> groups;
    for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer || !Qualifies(*renderer, excluded)) {
            continue;
        }
        auto group = std::ranges::find(groups, renderer->SharedMaterial(), &Group::material);
        if (group == groups.end()) {
            group = groups.insert(groups.end(), {renderer->SharedMaterial(), {}});
        }
        group->instances.push_back({renderer->GetGameObject()->Layer(), 0,
                                    static_cast<int>(renderer->GetSortingLayer()), renderer->SortingOrder(),
                                    renderer->SharedMaterial(), renderer->SharedMesh(),
                                    renderer->GetTransform()->LocalToWorld(), renderer});
    }
    for (Group& group : groups) {
        // Sorting brings equal keys together. Three instances on layers 0, 8 and 0 with the same
        // sorting become 0, 0, 8, which gives a run of two and a run of one. The stable sort keeps
        // the order in which equal instances were found.
        std::ranges::stable_sort(group.instances, {}, KeyOf);
        std::vector<MergeInstance> run;
        for (const MergeInstance& instance : group.instances) {
            if (!run.empty() && KeyOf(instance) != KeyOf(run.front())) {
                Merge(object, run, run.front().layer, run.front().sortingLayerID, run.front().sortingOrder,
                      group.material);
                run.clear();
            }
            run.push_back(instance);
        }
        // The loop merges a run only when the next key differs, so the last run is still waiting
        // here.
        if (!run.empty()) {
            Merge(object, run, run.front().layer, run.front().sortingLayerID, run.front().sortingOrder, group.material);
        }
    }
    // The merged objects are what static batching would make of the hierarchy; nothing is left to hand over.
}

// Both checks that can give up come before the first change to the scene, so an early return
// leaves every source renderer enabled.
void MeshMerger::Merge(const Ref<GameObject>& object, const std::vector<MergeInstance>& instances, int layer,
                       int sortingLayerID, int sortingOrder, const Ptr<Material>& material) {
    std::vector<CombineInstance> pieces;
    size_t expectedIndices = 0;
    int vertices = 0;
    for (const MergeInstance& instance : instances) {
        if (instance.material != material) {
            Log::Error("This shouldn't have happened!");
            return;
        }
        pieces.push_back({instance.mesh, instance.subMeshIndex, instance.transform});
        expectedIndices += instance.mesh->Indices(instance.subMeshIndex).size();
        vertices += instance.mesh->VertexCount();
    }
    Ptr<Mesh> mesh = New<Mesh>();
    // The format is chosen before the meshes are combined, since the combined indices count
    // through all the pieces: two pieces of 40,000 vertices each fit 16 bits alone but not
    // together.
    if (vertices >= MeshBuilder::kFirst32BitVertexCount) {
        mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    mesh->CombineMeshes(pieces);
    // Combining must neither lose nor add indices. Two quads of 6 indices each have to give 12.
    if (mesh->Triangles().size() != expectedIndices) {
        Log::Error("Triangle counts did not match: {0}/{1}", mesh->Triangles().size(), expectedIndices);
        return;
    }
    for (const MergeInstance& instance : instances) {
        if (instance.renderer) {
            instance.renderer->SetEnabled(false);
        }
    }
    Ref<GameObject> merged = GameObject::Create("Merged_no_collide");
    // Each piece's local-to-world matrix has already put its vertices in world space, so the new
    // object keeps its world placement when it gets its parent.
    merged->GetTransform()->SetParent(object->GetTransform(), true);
    merged->SetLayer(layer);
    Ref<MeshRenderer> renderer = merged->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(material);
    renderer->SetSortingOrder(sortingOrder);
    renderer->SetSortingLayer(static_cast<SortingLayer>(sortingLayerID));
}

DESCRIBE(MeshMerger) {}

} // namespace velmora
