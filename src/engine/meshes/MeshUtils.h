#pragma once

#include "engine/graphics/Mesh.h"

namespace velmora {

class MeshRenderer;

/// Small tools of the mesh construction code.
namespace MeshUtils {

/// Gathers a mesh's vertices attribute by attribute, so that some of them can be copied into a mesh of their own. An
/// absent list is an attribute that the mesh lacks; the present ones have the same length.
class Vertices {
public:
    /// An empty list of positions and no other attribute.
    Vertices();
    /// A list for each attribute that the mesh has.
    explicit Vertices(const Mesh& mesh);

    template <class T>
    static std::optional<std::vector<T>> CreateList(const std::vector<T>& aSource) {
        return aSource.empty() ? std::nullopt : std::optional<std::vector<T>>(aSource);
    }

    template <class T>
    static void Copy(std::optional<std::vector<T>>& aDest, const std::optional<std::vector<T>>& aSource, int aIndex) {
        if (!aSource) {
            return;
        }
        if (!aDest) {
            aDest.emplace();
        }
        aDest->push_back(aSource->at(aIndex));
    }

    /// Appends vertex `aIndex` of `aOther` and answers its index here.
    int Add(const Vertices& aOther, int aIndex);
    /// Gives a mesh these vertices, with 32-bit indices from 65,536 vertices on.
    void AssignTo(Mesh& target) const;

    int Count() const { return verts ? static_cast<int>(verts->size()) : 0; }

    std::optional<std::vector<Vec3>> verts;
    std::array<std::optional<std::vector<Vec2>>, Mesh::kUvChannels> uvs;
    std::optional<std::vector<Vec3>> normals;
    std::optional<std::vector<Vec4>> tangents;
    std::optional<std::vector<Color>> colors;
    std::optional<std::vector<BoneWeight>> boneWeights;
};

/// One sub-mesh as a mesh of its own, with only the vertices that it uses, in the order first used. Absent, with an
/// error logged, for a sub-mesh that the mesh does not have.
Ptr<Mesh> GetSubmeshAsMesh(const Ptr<Mesh>& mesh, int subMesh);

/// The renderer's mesh as Wavefront OBJ text, one group with a material a sub-mesh. Numbers are written the same way
/// in every language.
std::string MeshToString(const MeshRenderer& renderer);

} // namespace MeshUtils

} // namespace velmora
