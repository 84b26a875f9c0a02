#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/meshes/MeshBlueprint.h"

#include <optional>

namespace velmora {

class GameObject;

/// Assembles a blueprint while baking: reads templates into tables of pieces, one list a template, collects placed
/// copies of them and of meshes made on the spot, and writes the result as a blueprint on a new object.
class MeshArchitect {
public:
    struct Stats {
        int triangles = 0;
        int materialCount = 0;
        bool operator==(const Stats&) const = default;
    };

    /// An empty slot gives an empty list.
    explicit MeshArchitect(const std::vector<Ref<GameObject>>& templates);

    std::vector<MeshAssetInstance> AssetInstances() const { return _assetInstances; }
    /// Drops the copies at those places; repeats and places past the end are ignored.
    void RemoveInstancesByIndex(const std::vector<int>& indices);
    /// Logs an error and adds nothing for a template that is not in the table.
    void Add(int meshReferenceIndex, Vec3 position, Quat rotation, Vec3 scale, int lod);
    /// Under a new id, one past the largest, or 0 in an empty table.
    void AddCustomMesh(const Mesh& mesh, Ptr<Material> material, Vec3 position, Quat rotation, Vec3 scale, int lod);
    /// Absent, and nothing made, when nothing was placed.
    Ref<MeshBlueprint> CreateMeshBlueprint(const Ref<Transform>& parent,
                                           const std::vector<Ref<MeshBlueprintFilter>>& filters) const;

    /// A piece a sub-mesh of each active, enabled mesh renderer under the object, depth first.
    static std::vector<Ptr<MeshAsset>> GetMeshAssets(const Ref<GameObject>& object);
    static Stats GetStats(const MeshBlueprint& blueprint);

private:
    OrderedMap<int, std::vector<Ptr<MeshAsset>>> _meshAssets;
    std::vector<MeshAssetInstance> _assetInstances;
};

/// Splits meshes for the architect.
namespace MeshLibrary {

/// One mesh a sub-mesh; absent when the mesh is, or when any sub-mesh cannot be cut out.
std::optional<std::vector<Ptr<Mesh>>> GetSubMeshes(const Ptr<Mesh>& mesh);

} // namespace MeshLibrary

} // namespace velmora
