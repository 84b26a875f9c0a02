#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/meshes/MeshBlueprint.h"

namespace velmora::test {

/// A flat square of `size` on each side, in the XY plane at `height`, with normals toward -Z.
inline Ptr<Mesh> Square(float size = 1, float height = 0) {
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, height}, {0, size, height}, {size, size, height}, {size, 0, height}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

inline Ptr<Material> NamedMaterial(std::string name) {
    Ptr<Material> material = New<Material>();
    material->SetName(std::move(name));
    return material;
}

/// A piece of `vertices` vertices (a fan of triangles) with that material.
inline Ptr<MeshAsset> Piece(int vertices, Ptr<Material> material, Mat4 placement = Mat4(1)) {
    Ptr<MeshAsset> asset = New<MeshAsset>();
    for (int i = 0; i < vertices; ++i) {
        asset->meshData.vertices.emplace_back(static_cast<float>(i % 100) * 0.01f, static_cast<float>(i / 100) * 0.01f,
                                              0);
        asset->meshData.normals.emplace_back(0, 0, -1);
        asset->meshData.uvs.emplace_back(0, 0);
    }
    for (int i = 2; i < vertices; ++i) {
        asset->meshData.triangles.insert(asset->meshData.triangles.end(), {0, i - 1, i});
    }
    asset->material = std::move(material);
    asset->localTransformMatrix = placement;
    return asset;
}

inline Ptr<MeshAssetList> ListOf(std::vector<Ptr<MeshAsset>> assets) {
    Ptr<MeshAssetList> list = New<MeshAssetList>();
    list->list = std::move(assets);
    return list;
}

inline Mat4 At(Vec3 position) {
    Mat4 matrix(1);
    matrix[3] = Vec4(position, 1);
    return matrix;
}

} // namespace velmora::test
