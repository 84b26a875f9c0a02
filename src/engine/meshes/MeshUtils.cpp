/*
 * Copies vertices between meshes one attribute at a time, and writes a mesh out as text. Cutting
 * out a sub-mesh reads the whole source into attribute lists, appends each vertex at its first
 * use, and gives the new mesh its vertices before its triangles. Attributes that the source lacks
 * stay absent all the way, so the result gets no made-up data for them.
 */
#include "engine/meshes/MeshUtils.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

#include <fmt/format.h>

namespace velmora::MeshUtils {

namespace {

// The highest index of 65,536 vertices is 65,535, the largest value 16 bits can hold; from that
// count on the mesh gets 32-bit indices.
constexpr int kFirst32BitVertexCount = 65536;

} // namespace

Vertices::Vertices() : verts(std::vector<Vec3>()) {}

Vertices::Vertices(const Mesh& mesh)
    : verts(CreateList(mesh.Vertices())),
      normals(CreateList(mesh.Normals())),
      tangents(CreateList(mesh.Tangents())),
      colors(CreateList(mesh.Colors())),
      boneWeights(CreateList(mesh.BoneWeights())) {
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        uvs[channel] = CreateList(mesh.Uvs(channel));
    }
}

int Vertices::Add(const Vertices& aOther, int aIndex) {
    // The count before appending is the new vertex's index: 0 for the first, 1 for the second.
    const int added = Count();
    Copy(verts, aOther.verts, aIndex);
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        Copy(uvs[channel], aOther.uvs[channel], aIndex);
    }
    Copy(normals, aOther.normals, aIndex);
    Copy(tangents, aOther.tangents, aIndex);
    Copy(colors, aOther.colors, aIndex);
    Copy(boneWeights, aOther.boneWeights, aIndex);
    return added;
}

void Vertices::AssignTo(Mesh& target) const {
    if (Count() >= kFirst32BitVertexCount) {
        target.SetIndexFormat(IndexFormat::UInt32);
    }
    // Positions are set even when there are none, while the other attributes are set only where a
    // list exists.
    target.SetVertices(verts.value_or(std::vector<Vec3>()));
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
        if (uvs[channel]) {
            target.SetUvs(channel, *uvs[channel]);
        }
    }
    if (normals) {
        target.SetNormals(*normals);
    }
    if (tangents) {
        target.SetTangents(*tangents);
    }
    if (colors) {
        target.SetColors(*colors);
    }
    if (boneWeights) {
        target.SetBoneWeights(*boneWeights);
    }
}

Ptr<Mesh> GetSubmeshAsMesh(const Ptr<Mesh>& mesh, int subMesh) {
    if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) {
        Log::Error("GetSubmeshAsMesh failed for {0}", mesh ? mesh->Name() : "null");
        return nullptr;
    }
    const std::span<const uint32_t> indices = mesh->Indices(subMesh);
    const Vertices source(*mesh);
    Vertices target;
    // Maps an index of the source to its index in the cut mesh. Source indices 7, 9, 4, 4, 9, 2
    // become 0, 1, 2, 2, 1, 3, and the new mesh holds the vertices 7, 9, 4 and 2 in that order.
    // Shared vertices therefore stay shared, and the winding of the triangles is kept.
    std::map<uint32_t, uint32_t> renumbered;
    std::vector<uint32_t> newIndices;
    newIndices.reserve(indices.size());
    for (uint32_t index : indices) {
        auto found = renumbered.find(index);
        if (found == renumbered.end()) {
            found = renumbered.emplace(index, target.Add(source, static_cast<int>(index))).first;
        }
        newIndices.push_back(found->second);
    }
    Ptr<Mesh> cut = New<Mesh>();
    cut->SetName(mesh->Name());
    target.AssignTo(*cut);
    cut->SetTriangles(std::move(newIndices));
    return cut;
}

// Without a mesh the text is empty, with not even a group line.
std::string MeshToString(const MeshRenderer& renderer) {
    const Ptr<Mesh>& mesh = renderer.SharedMesh();
    if (!mesh) {
        return {};
    }
    std::string text = fmt::format("g {}\n", renderer.ObjectName());
    for (const Vec3& vertex : mesh->Vertices()) {
        text += fmt::format("v {} {} {}\n", vertex.x, vertex.y, vertex.z);
    }
    text += "\n";
    for (const Vec3& normal : mesh->Normals()) {
        text += fmt::format("vn {} {} {}\n", normal.x, normal.y, normal.z);
    }
    text += "\n";
    for (const Vec2& uv : mesh->Uvs()) {
        text += fmt::format("vt {} {}\n", uv.x, uv.y);
    }
    // A renderer draws every sub-mesh with its one material.
    const std::string material = renderer.SharedMaterial() ? renderer.SharedMaterial()->Name() : "none";
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        text += fmt::format("\nusemtl {0}\nusemap {0}\n", material);
        const std::span<const uint32_t> indices = mesh->Indices(subMesh);
        // Only whole triangles are written: of 7 indices, the loop takes those at 0 to 2 and 3 to
        // 5, and leaves the last.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // OBJ counts from 1, so triangle 0, 1, 2 becomes "f 1/1/1 2/2/2 3/3/3". One number
            // serves position, texture coordinate and normal, because a mesh vertex has a single
            // index for all its attributes.
            text += fmt::format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", indices[i] + 1, indices[i + 1] + 1,
                                indices[i + 2] + 1);
        }
    }
    return text;
}

} // namespace velmora::MeshUtils
