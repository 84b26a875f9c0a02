/*
 * Keeps placed mesh pieces as data and turns them into merged meshes under its own object. In the
 * game, Awake lets the baked data fill the fields and then calls Build, which clears the old
 * children, merges the pieces, runs the filters over the merged meshes and has MeshBuilder make
 * the objects. GetPoints and the bounds read the same instances and pieces directly, so they need
 * no build.
 */
#include "engine/meshes/MeshBlueprint.h"

#include "engine/app/Application.h"
#include "engine/graphics/Mesh.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/MeshBlueprintData.h"
#include "engine/meshes/MeshBlueprintFilter.h"
#include "engine/meshes/MeshBuilder.h"
#include "engine/scene/GameObject.h"

namespace velmora {

MeshData MeshData::FromMesh(const Mesh& mesh) {
    MeshData data;
    data.vertices = mesh.Vertices();
    data.normals = mesh.Normals();
    data.uvs = mesh.Uvs();
    data.triangles.assign(mesh.Triangles().begin(), mesh.Triangles().end());
    return data;
}

Ptr<Mesh> MeshData::ToMesh() const {
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUvs(uvs);
    mesh->SetTriangles({triangles.begin(), triangles.end()});
    return mesh;
}

void MeshBlueprint::Awake() {
    if (!Application::IsPlaying()) {
        return;
    }
    // Has to come before Build, which reads the fields that the data fills. Without data, the
    // fields are built as they stand.
    if (_data) {
        _data->ApplyTo(*this);
    }
    Build(true);
}

void MeshBlueprint::Build(bool includeLODs) {
    // In the game the old children live on until the end of the frame, so for that long they exist
    // beside the new ones.
    ClearBuild();
    std::vector<Ptr<MeshInstance>> merged = MeshBuilder::GetMergedMeshes(*this);
    const Mat4 toWorld = FilterMatrix();
    // Filters run in list order, each over all merged meshes before the next, and before any
    // objects are made from them.
    for (const Ref<MeshBlueprintFilter>& filter : filters) {
        if (!filter) {
            continue;
        }
        for (const Ptr<MeshInstance>& instance : merged) {
            // Every merged mesh sits at the blueprint's own object, unmoved.
            filter->Filter(*instance->mesh, toWorld);
        }
    }
    MeshBuilder::BuildMergedMeshes(merged, *this, includeLODs);
}

void MeshBlueprint::ClearBuild() {
    // Works on a copy of the list, because destroying a child at once changes the parent's own
    // list during the loop.
    const std::vector<Ref<Transform>> children = GetTransform()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!*child) {
            continue;
        }
        if (Application::IsPlaying()) {
            Destroy((*child)->GetGameObject());
        } else {
            DestroyImmediate((*child)->GetGameObject());
        }
    }
}

std::vector<Vec3> MeshBlueprint::GetPoints() const {
    std::vector<Vec3> points;
    for (const MeshAssetInstance& instance : instances) {
        const Ptr<MeshAssetList> assets = meshAssets.Get(instance.meshAssetId);
        if (!assets) {
            continue;
        }
        for (const Ptr<MeshAsset>& asset : assets->list) {
            if (!asset) {
                continue;
            }
            // The piece is first placed within its template, then the template within the
            // blueprint; swapping the factors would misplace pieces of turned or scaled copies.
            const Mat4 matrix = instance.transformMatrix * asset->localTransformMatrix;
            for (const Vec3& vertex : asset->meshData.vertices) {
                points.push_back(Matrix4x4Utils::TransformPoint(matrix, vertex));
            }
        }
    }
    return points;
}

Bounds MeshBlueprint::LocalBounds() const {
    return Bounds::Around(GetPoints());
}

Bounds MeshBlueprint::GetBounds() const {
    Bounds bounds = LocalBounds();
    bounds.center += GetTransform()->Position();
    return bounds;
}

// Composed from separate parts, so it holds no shear, even under a turned parent with uneven
// scale.
Mat4 MeshBlueprint::FilterMatrix() const {
    const Transform& transform = *GetTransform();
    return Matrix4x4Utils::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
}

DESCRIBE(MeshBlueprint) {
    NAMED_PROPERTY("data", Data, SetData);
    OPTIONAL_FIELD(filters);
}

} // namespace velmora
