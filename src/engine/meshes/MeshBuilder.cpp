/*
 * Turns a blueprint's placed pieces into few large meshes and then into scene objects.
 * GetMergedMeshes splits the instances into clusters, each cluster into levels of detail and each
 * level into materials, and merges one mesh per combination. BuildMergedMeshes gives each merged
 * mesh a child object with a renderer, and sorts those renderers into the parent's level-of-detail
 * group. Two clusters that each hold two levels of two materials give eight meshes.
 */
#include "engine/meshes/MeshBuilder.h"

#include "engine/app/Application.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/MeshBlueprint.h"
#include "engine/meshes/MeshUtils.h"
#include "engine/meshes/SpatialClustering.h"
#include "engine/scene/GameObject.h"

namespace velmora::MeshBuilder {

namespace {

using Clustering = SpatialClustering<MeshAssetInstance>;

// Drops instances whose asset id is too large or whose list is null. GetMergedMeshes relies on
// this, since it dereferences the list of each clustered instance unchecked.
std::vector<std::vector<MeshAssetInstance>> Clusters(const MeshBlueprint& blueprint) {
    std::vector<Clustering::ClusterInstance> entries;
    for (const MeshAssetInstance& instance : blueprint.instances) {
        if (instance.meshAssetId >= blueprint.meshAssets.Count()) {
            Log::Error("Mesh asset id too large!");
            continue;
        }
        const Ptr<MeshAssetList> assets = blueprint.meshAssets.Get(instance.meshAssetId);
        if (!assets) {
            Log::Error("Mesh asset list was null!");
            continue;
        }
        // The instance weighs as much as all its pieces together; null pieces count as 0.
        int vertices = 0;
        for (const Ptr<MeshAsset>& asset : assets->list) {
            vertices += asset ? static_cast<int>(asset->meshData.vertices.size()) : 0;
        }
        // Column 3 of the matrix is its translation, which serves as the point to cluster by.
        entries.push_back({Vec3(instance.transformMatrix[3]), instance, vertices});
    }
    // Outside play everything forms one cluster. If every instance was dropped, that cluster is
    // empty and yields no levels and so no meshes.
    if (!Application::IsPlaying()) {
        std::vector<MeshAssetInstance> all;
        for (const Clustering::ClusterInstance& entry : entries) {
            all.push_back(entry.reference);
        }
        return {all};
    }
    return Clustering(Clustering::GetPointBounds(entries), entries, kClusterVertexThreshold, kMinimumClusterSide)
        .GetClusters();
}

// Matches by address, so the table is valid only while the blueprint's assets are alive.
Ptr<Mesh> LookUp(const MeshLookupTable& table, const MeshAsset* asset) {
    for (const auto& [key, mesh] : table) {
        if (key == asset) {
            return mesh;
        }
    }
    return nullptr;
}

// The pieces of one cluster and level that share a material, which become a single mesh.
struct MaterialGroup {
    Ptr<Material> material;
    std::vector<CombineInstance> pieces;
};

Ptr<MeshInstance> Merge(const MaterialGroup& group, const MeshBlueprint& blueprint, int lod) {
    Ptr<Mesh> mesh = New<Mesh>();
    int vertices = 0;
    for (const CombineInstance& piece : group.pieces) {
        vertices += piece.mesh->VertexCount();
    }
    // The format is chosen before combining, because the combined indices must fit it: 16-bit ones
    // cannot go past 65535.
    if (vertices >= kFirst32BitVertexCount) {
        mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    mesh->CombineMeshes(group.pieces);
    Ptr<MeshInstance> merged = New<MeshInstance>();
    merged->mesh = mesh;
    merged->renderTransform = blueprint.GetTransform()->WorldToLocal();
    merged->material = group.material;
    merged->layer = blueprint.GetGameObject()->Layer();
    merged->parent = blueprint.GetTransform();
    merged->lod = lod;
    return merged;
}

} // namespace

// Converts each stored piece once, so that many instances of it can share the mesh instead of
// converting it again.
MeshLookupTable GetMeshLookupTable(const MeshBlueprint& blueprint) {
    MeshLookupTable table;
    for (const Ptr<MeshAssetList>& assets : blueprint.meshAssets.Values()) {
        for (const Ptr<MeshAsset>& asset : assets ? assets->list : std::vector<Ptr<MeshAsset>>()) {
            if (asset) {
                table.emplace_back(asset.Get(), asset->meshData.ToMesh());
            }
        }
    }
    return table;
}

std::vector<Ptr<MeshInstance>> GetMergedMeshes(const MeshBlueprint& blueprint) {
    std::vector<Ptr<MeshInstance>> result;
    if (blueprint.instances.empty() || blueprint.meshAssets.Count() == 0) {
        return result;
    }
    const MeshLookupTable table = GetMeshLookupTable(blueprint);
    for (const std::vector<MeshAssetInstance>& cluster : Clusters(blueprint)) {
        // Levels are listed in the order first met, so the result is not sorted by level;
        // BuildMergedMeshes sorts with its map.
        std::vector<int> levels;
        for (const MeshAssetInstance& instance : cluster) {
            if (std::ranges::find(levels, instance.lod) == levels.end()) {
                levels.push_back(instance.lod);
            }
        }
        for (int level : levels) {
            std::vector<MaterialGroup> groups;
            for (const MeshAssetInstance& instance : cluster) {
                if (instance.lod != level) {
                    continue;
                }
                for (const Ptr<MeshAsset>& asset : blueprint.meshAssets.Get(instance.meshAssetId)->list) {
                    // A piece without a material has no group to join and is left out of the
                    // result.
                    if (!asset || !asset->material) {
                        continue;
                    }
                    auto group = std::ranges::find(groups, asset->material, &MaterialGroup::material);
                    if (group == groups.end()) {
                        // Inserting may move the vector's storage, so the iterator is taken anew
                        // from insert.
                        group = groups.insert(groups.end(), {asset->material, {}});
                    }
                    // The piece's own local matrix applies first and the instance's placement
                    // second; swapping the factors would misplace any piece that has both.
                    group->pieces.push_back({MeshUtils::GetSubmeshAsMesh(LookUp(table, asset.Get()), 0), 0,
                                             instance.transformMatrix * asset->localTransformMatrix});
                }
            }
            for (const MaterialGroup& group : groups) {
                result.push_back(Merge(group, blueprint, level));
            }
        }
    }
    return result;
}

void BuildMergedMeshes(const std::vector<Ptr<MeshInstance>>& merged, const MeshBlueprint& blueprint, bool includeLODs) {
    struct Parent {
        Ref<Transform> transform;
        Ref<LODGroup> group;
        std::map<int, std::vector<Ref<Renderer>>> levels;
    };
    std::vector<Parent> parents;
    for (const Ptr<MeshInstance>& instance : merged) {
        // Without includeLODs only level 0 and below get objects.
        if (instance->lod >= 1 && !includeLODs) {
            continue;
        }
        Ref<GameObject> object = GameObject::Create("no_collide", instance->parent);
        object->SetLayer(instance->layer);
        Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(instance->mesh);
        renderer->SetSharedMaterial(instance->material);
        // Meshes from different clusters share a parent, so their renderers of the same level
        // gather in one list and switch together.
        auto parent = std::ranges::find(parents, instance->parent, &Parent::transform);
        if (parent == parents.end()) {
            parent = parents.insert(parents.end(), {instance->parent, nullptr, {}});
            // An object has one level-of-detail group; building again reuses it.
            GameObject& owner = *instance->parent->GetGameObject();
            parent->group = owner.GetComponent<LODGroup>();
            if (!parent->group) {
                parent->group = owner.AddComponent<LODGroup>();
            }
        }
        parent->levels[instance->lod].push_back(renderer);
    }
    for (Parent& parent : parents) {
        // A single level has nothing to switch to, so the group's levels are not set here.
        if (parent.levels.size() < 2) {
            continue;
        }
        // Levels that skip a number still each get an entry, in rising order, with their own height.
        std::vector<LODGroup::LOD> lods;
        for (auto& [level, renderers] : parent.levels) {
            const auto& heights = blueprint.lodData;
            // The level is held within the heights: with three of them, level 5 uses index 2 and
            // level -1 uses index 0. With none, size() - 1 wraps to a huge value, which is
            // harmless because the empty() test below picks 0 without indexing.
            const size_t index = std::min(static_cast<size_t>(std::max(level, 0)), heights.size() - 1);
            lods.push_back(
                {heights.empty() ? 0 : heights[index].screenRelativeTransitionHeight, 0, std::move(renderers)});
        }
        parent.group->SetLODs(std::move(lods));
    }
}

} // namespace velmora::MeshBuilder
