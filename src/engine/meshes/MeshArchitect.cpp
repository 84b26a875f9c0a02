/*
 * Turns template objects into numbered lists of mesh pieces, collects placed instances that name
 * those lists by number, and writes both to a new MeshBlueprint. The constructor fills the table,
 * AddCustomMesh extends it with one new entry a call, and Add places only what the table already
 * holds. CreateMeshBlueprint copies the table and the instances as they stand, so it belongs after
 * all placing and removing. GetStats works on a finished blueprint and needs no architect.
 */
#include "engine/meshes/MeshArchitect.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/MeshUtils.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

/// The new blueprint's levels change at these heights.
constexpr std::array<float, 4> kTransitionHeights{0.06f, 0.04f, 0.025f, 0.01f};

/// A renderer here has one material, shared by all its sub-meshes' slots from the first on.
std::vector<Ptr<Material>> SharedMaterials(const MeshRenderer& renderer) {
    // A missing material gives an empty list, not a list with a null in it, so that the index
    // check in GetMeshAssets notices and logs it.
    return renderer.SharedMaterial() ? std::vector<Ptr<Material>>{renderer.SharedMaterial()}
                                     : std::vector<Ptr<Material>>();
}

std::string Describe(const GameObject& object) {
    return Concat(object.Name(), " (GameObject)");
}

} // namespace

// All or nothing: one sub-mesh that cannot be cut discards those already cut. A mesh with no
// sub-meshes gives an empty list, which GetMeshAssets does not warn about, unlike an absent one.
std::optional<std::vector<Ptr<Mesh>>> MeshLibrary::GetSubMeshes(const Ptr<Mesh>& mesh) {
    if (!mesh) {
        return std::nullopt;
    }
    std::vector<Ptr<Mesh>> meshes;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        Ptr<Mesh> cut = MeshUtils::GetSubmeshAsMesh(mesh, subMesh);
        if (!cut) {
            return std::nullopt;
        }
        meshes.push_back(cut);
    }
    return meshes;
}

MeshArchitect::MeshArchitect(const std::vector<Ref<GameObject>>& templates) {
    for (size_t i = 0; i < templates.size(); ++i) {
        // The key is the template's place in the argument. Empty slots take a key too, so the
        // numbers passed to Add match the caller's own list.
        _meshAssets[static_cast<int>(i)] = GetMeshAssets(templates[i]);
    }
}

std::vector<Ptr<MeshAsset>> MeshArchitect::GetMeshAssets(const Ref<GameObject>& object) {
    std::vector<Ptr<MeshAsset>> assets;
    if (!object) {
        return assets;
    }
    for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer || !renderer->Enabled() || !renderer->GetGameObject()->ActiveSelf()) {
            continue;
        }
        const GameObject& owner = *renderer->GetGameObject();
        const std::optional<std::vector<Ptr<Mesh>>> meshes = MeshLibrary::GetSubMeshes(renderer->SharedMesh());
        if (!meshes) {
            // A renderer without usable meshes is left out with a warning; the rest of the
            // template is still read.
            Log::Warning("No meshes found in {0}", Describe(owner));
            continue;
        }
        const std::vector<Ptr<Material>> materials = SharedMaterials(*renderer);
        for (size_t i = 0; i < meshes->size(); ++i) {
            if (!(*meshes)[i]) {
                Log::Warning("Mesh was null!");
                continue;
            }
            Ptr<MeshAsset> asset = New<MeshAsset>();
            asset->meshData = MeshData::FromMesh(*(*meshes)[i]);
            // A piece for which there is no material is still kept, with its material unset.
            if (i < materials.size()) {
                asset->material = materials[i];
            } else {
                Log::Error("Material was not part of meshes: {0}/{1}, {2}", i, materials.size(), Describe(owner));
            }
            asset->localTransformMatrix = owner.GetTransform()->LocalToParent();
            assets.push_back(asset);
        }
    }
    return assets;
}

// Indices refer to the list as it was before the call, so removing one does not shift the others:
// from A, B, C, D the indices 1 and 3 leave A and C. The next call counts in the shortened list.
void MeshArchitect::RemoveInstancesByIndex(const std::vector<int>& indices) {
    if (indices.empty()) {
        return;
    }
    std::vector<MeshAssetInstance> kept;
    for (size_t i = 0; i < _assetInstances.size(); ++i) {
        if (std::ranges::find(indices, static_cast<int>(i)) == indices.end()) {
            kept.push_back(_assetInstances[i]);
        }
    }
    _assetInstances = std::move(kept);
}

void MeshArchitect::Add(int meshReferenceIndex, Vec3 position, Quat rotation, Vec3 scale, int lod) {
    // Checks only that the key exists. A template with an empty list is accepted, and its
    // instances add no geometry.
    if (!_meshAssets.contains(meshReferenceIndex)) {
        Log::Error("Failed to find mesh asset for mesh reference {0}", meshReferenceIndex);
        return;
    }
    _assetInstances.push_back({meshReferenceIndex, Matrix4x4Utils::TRS(position, rotation, scale), lod});
}

void MeshArchitect::AddCustomMesh(const Mesh& mesh, Ptr<Material> material, Vec3 position, Quat rotation, Vec3 scale,
                                  int lod) {
    // Finds a key that no list uses, so that instances placed earlier keep their meaning. After
    // three templates with keys 0 to 2, the first custom mesh gets 3 and the next one 4.
    int id = 0;
    for (const auto& [key, assets] : _meshAssets) {
        id = std::max(id, key + 1);
    }
    // Its local matrix stays the identity, so the instance's matrix alone places the mesh.
    Ptr<MeshAsset> asset = New<MeshAsset>();
    asset->material = std::move(material);
    asset->meshData = MeshData::FromMesh(mesh);
    _meshAssets[id] = {asset};
    _assetInstances.push_back({id, Matrix4x4Utils::TRS(position, rotation, scale), lod});
}

Ref<MeshBlueprint> MeshArchitect::CreateMeshBlueprint(const Ref<Transform>& parent,
                                                      const std::vector<Ref<MeshBlueprintFilter>>& filters) const {
    // Tests the placed instances, not the table: templates that were read but never placed give no
    // blueprint.
    if (_assetInstances.empty()) {
        return nullptr;
    }
    Ref<GameObject> object = GameObject::Create("MeshBlueprint", parent);
    if (parent) {
        object->SetLayer(parent->GetGameObject()->Layer());
    }
    Ref<MeshBlueprint> blueprint = object->AddComponent<MeshBlueprint>();
    blueprint->filters = filters;
    // Always four levels, whatever lod numbers the instances carry.
    for (float height : kTransitionHeights) {
        blueprint->lodData.push_back({height});
    }
    std::vector<int> keys;
    for (const auto& [key, assets] : _meshAssets) {
        keys.push_back(key);
    }
    // Writes every list under its old key, including those that no instance uses, so the
    // meshAssetId of each copied instance stays valid.
    for (int key : keys) {
        Ptr<MeshAssetList> list = New<MeshAssetList>();
        list->list = _meshAssets.at(key);
        blueprint->meshAssets.Set(key, list);
    }
    blueprint->instances = _assetInstances;
    return blueprint;
}

// Counts triangles for each placement and materials once each, told apart by address. A piece of
// 100 triangles placed three times gives 300 triangles and one material. Instances of all levels
// are added together, and a missing material counts as one material.
MeshArchitect::Stats MeshArchitect::GetStats(const MeshBlueprint& blueprint) {
    Stats stats;
    std::vector<const Material*> materials;
    for (const MeshAssetInstance& instance : blueprint.instances) {
        const Ptr<MeshAssetList> assets = blueprint.meshAssets.Get(instance.meshAssetId);
        // An instance whose id has no list adds nothing.
        for (const Ptr<MeshAsset>& asset : assets ? assets->list : std::vector<Ptr<MeshAsset>>()) {
            if (!asset) {
                continue;
            }
            // Three indices make one triangle.
            stats.triangles += static_cast<int>(asset->meshData.triangles.size()) / 3;
            if (std::ranges::find(materials, asset->material.Get()) == materials.end()) {
                materials.push_back(asset->material.Get());
            }
        }
    }
    stats.materialCount = static_cast<int>(materials.size());
    return stats;
}

} // namespace velmora
