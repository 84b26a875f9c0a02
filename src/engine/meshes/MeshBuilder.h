#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace velmora {

class Material;
class Mesh;
class MeshBlueprint;
struct MeshAsset;
class Transform;

/// One placed piece, or one merged mesh of a blueprint.
struct MeshInstance : Object {
    Ptr<Mesh> mesh;
    /// A piece's placement in the blueprint's space; for a merged mesh, the blueprint's world-to-local matrix.
    Mat4 renderTransform{1};
    Ptr<Material> material;
    int layer = 0;
    int lod = 0;
    /// Where the merged mesh's object goes.
    Ref<Transform> parent;
};

/// Turns a blueprint into drawn meshes: its pieces grouped by spatial cluster, level and material, each group merged
/// into one mesh under a level-of-detail group.
namespace MeshBuilder {

/// A cluster holds fewer vertices than this, unless it is smaller than kMinimumClusterSide across.
inline constexpr int kClusterVertexThreshold = 2000;
inline constexpr float kMinimumClusterSide = 5;
/// A merged mesh of this many vertices or more has 32-bit indices.
inline constexpr int kFirst32BitVertexCount = 65535;

/// Each stored piece of the blueprint as a mesh, by the piece.
using MeshLookupTable = std::vector<std::pair<const MeshAsset*, Ptr<Mesh>>>;
MeshLookupTable GetMeshLookupTable(const MeshBlueprint& blueprint);

/// One merged mesh a cluster, level and material, in the order first met; in the blueprint's own space. While baking,
/// all pieces are one cluster.
std::vector<Ptr<MeshInstance>> GetMergedMeshes(const MeshBlueprint& blueprint);
/// An object "no_collide" a merged mesh under its parent, and the parent's level-of-detail group. Without
/// `includeLODs`, only level 0.
void BuildMergedMeshes(const std::vector<Ptr<MeshInstance>>& merged, const MeshBlueprint& blueprint, bool includeLODs);

} // namespace MeshBuilder

} // namespace velmora
