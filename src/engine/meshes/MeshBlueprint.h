#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/meshes/SerializableMap.h"
#include "engine/scene/Component.h"

namespace velmora {

class Material;
class Mesh;
class MeshBlueprintFilter;
class MeshBlueprintData;

/// The geometry of one mesh of a single sub-mesh, as a blueprint keeps it.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;

    static MeshData FromMesh(const Mesh& mesh);
    Ptr<Mesh> ToMesh() const;
};

/// A piece of a template: its geometry, its material (may be absent) and where it sits in the template.
struct MeshAsset : Object {
    MeshData meshData;
    Ptr<Material> material;
    Mat4 localTransformMatrix{1};
};

/// The pieces of one template, one a sub-mesh of each of its mesh renderers. A slot may be empty.
struct MeshAssetList : Object {
    std::vector<Ptr<MeshAsset>> list;
};

/// A placed copy of a template.
struct MeshAssetInstance {
    int meshAssetId = 0;
    Mat4 transformMatrix{1};
    /// 0 is the most detailed.
    int lod = 0;
    bool operator==(const MeshAssetInstance&) const = default;
};

using MeshAssetTable = SerializableMap<int, Ptr<MeshAssetList>>;

/// A stored description of many placed mesh pieces, which builds a few merged meshes under a level-of-detail group when
/// it wakes in the game: the templates' pieces, where each copy goes, and the heights at which the levels change.
class MeshBlueprint : public Component {
    DESCRIBED(MeshBlueprint, Component)

public:
    struct LODData {
        /// The group leaves the level below this part of the screen's height.
        float screenRelativeTransitionHeight = 0;
    };

    struct Metadata {
        bool isOptimized = false;
        int originalTriangleCount = 0;
        int optimizedTriangleCount = 0;
    };

    /// Throws away what was built and builds again; without `includeLODs`, the most detailed level alone.
    void Build(bool includeLODs);
    /// Destroys every child: at the end of the frame in the game, at once while baking.
    void ClearBuild();

    /// Every vertex of every placed piece, in the blueprint's space.
    std::vector<Vec3> GetPoints() const;
    /// The box around those points; a box of no size at the origin when there are none.
    Bounds LocalBounds() const;
    /// The local box moved by the object's world position, neither turned nor scaled.
    Bounds GetBounds() const;

    /// Its matrix to the world, with the lossy scale.
    Mat4 FilterMatrix() const;

    /// What the content build baked; it fills the fields below when the blueprint wakes.
    const Ptr<MeshBlueprintData>& Data() const { return _data; }
    void SetData(Ptr<MeshBlueprintData> data) { _data = std::move(data); }

    std::vector<LODData> lodData;
    MeshAssetTable meshAssets;
    std::vector<MeshAssetInstance> instances;
    Metadata metadata;
    /// May hold empty slots.
    std::vector<Ref<MeshBlueprintFilter>> filters;

    void Awake() override;

private:
    Ptr<MeshBlueprintData> _data;
};

} // namespace velmora
