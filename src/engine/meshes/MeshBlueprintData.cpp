/*
 * Packs a blueprint into a flat run of bytes and rebuilds it from them. The stream carries no
 * field names, so Encode with WriteAsset and Decode with ReadAsset must visit the same fields in
 * the same order and widths; a change on one side needs its twin on the other. Load decodes an
 * asset's bytes and names the result, and ApplyTo then copies the decoded fields into a blueprint.
 */
#include "engine/meshes/MeshBlueprintData.h"

#include "engine/assets/ByteStream.h"
#include "engine/graphics/Material.h"

namespace velmora {

namespace {

void WriteAsset(ByteWriter& writer, const Ptr<MeshAsset>& asset) {
    // A leading byte tells a null piece (0) from a real one (1), so nulls keep their place in the
    // list.
    writer.Write<uint8_t>(asset ? 1 : 0);
    if (!asset) {
        return;
    }
    writer.WriteList(asset->meshData.vertices);
    writer.WriteList(asset->meshData.normals);
    writer.WriteList(asset->meshData.uvs);
    writer.WriteList(asset->meshData.triangles);
    // Stays empty for a piece without a material; ReadAsset takes empty text to mean just that.
    std::string material;
    if (asset->material) {
        const std::optional<std::string> path = Assets::PathOf(*asset->material);
        if (!path) {
            throw std::invalid_argument(Concat("A blueprint's material \"", asset->material->Name(),
                                               "\" is not content, so it cannot be packed"));
        }
        material = *path;
    }
    writer.WriteText(material);
    // The single matrix travels as a list of one, which gives ReadAsset a count to check.
    writer.WriteList(std::vector<Mat4>{asset->localTransformMatrix});
}

Ptr<MeshAsset> ReadAsset(ByteReader& reader) {
    if (reader.Read<uint8_t>() == 0) {
        return nullptr;
    }
    Ptr<MeshAsset> asset = New<MeshAsset>();
    asset->meshData.vertices = reader.ReadList<Vec3>("blueprint");
    asset->meshData.normals = reader.ReadList<Vec3>("blueprint");
    asset->meshData.uvs = reader.ReadList<Vec2>("blueprint");
    asset->meshData.triangles = reader.ReadList<int>("blueprint");
    // Indices must lie in 0 to size - 1: with three vertices, 2 passes and 3 throws. Checking here
    // stops a bad index before a mesh is built from it.
    for (int index : asset->meshData.triangles) {
        if (index < 0 || static_cast<size_t>(index) >= asset->meshData.vertices.size()) {
            throw std::out_of_range("A packed blueprint names vertices that it does not have");
        }
    }
    const std::string material(reader.ReadText());
    if (!material.empty()) {
        asset->material = Assets::Load<Material>(material);
        if (!asset->material) {
            throw std::out_of_range(Concat("A packed blueprint names the unknown material \"", material, "\""));
        }
    }
    const std::vector<Mat4> placement = reader.ReadList<Mat4>("blueprint");
    // WriteAsset stores exactly one matrix, so another count means that the bytes are damaged or
    // the two sides have fallen out of step.
    if (placement.size() != 1) {
        throw std::out_of_range("A packed blueprint is damaged");
    }
    asset->localTransformMatrix = placement.front();
    return asset;
}

} // namespace

Ptr<MeshBlueprintData> MeshBlueprintData::Load(const AssetSource& source) {
    Ptr<MeshBlueprintData> data = Decode(source.bytes);
    data->SetName(source.Name());
    return data;
}

Bytes MeshBlueprintData::Encode(const MeshBlueprint& blueprint) {
    ByteWriter writer;
    writer.WriteList(blueprint.lodData);
    writer.WriteList(blueprint.instances);
    writer.Write<uint8_t>(blueprint.metadata.isOptimized ? 1 : 0);
    writer.Write(blueprint.metadata.originalTriangleCount);
    writer.Write(blueprint.metadata.optimizedTriangleCount);
    const std::vector<int> keys = blueprint.meshAssets.Keys();
    writer.Write(static_cast<uint32_t>(keys.size()));
    for (int key : keys) {
        writer.Write(key);
        const Ptr<MeshAssetList> assets = blueprint.meshAssets.Get(key);
        // A key with a null list is still written, as the key and a 0, so that Decode restores the
        // key with a null list instead of losing it.
        writer.Write<uint8_t>(assets ? 1 : 0);
        if (!assets) {
            continue;
        }
        writer.Write(static_cast<uint32_t>(assets->list.size()));
        for (const Ptr<MeshAsset>& asset : assets->list) {
            WriteAsset(writer, asset);
        }
    }
    // The move is needed because bytes is a member of a local, which a plain return would copy.
    return std::move(writer.bytes);
}

Ptr<MeshBlueprintData> MeshBlueprintData::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    Ptr<MeshBlueprintData> data = New<MeshBlueprintData>();
    data->_lodData = reader.ReadList<MeshBlueprint::LODData>("blueprint");
    data->_instances = reader.ReadList<MeshAssetInstance>("blueprint");
    data->_metadata.isOptimized = reader.Read<uint8_t>() != 0;
    data->_metadata.originalTriangleCount = reader.Read<int>();
    data->_metadata.optimizedTriangleCount = reader.Read<int>();
    // Each key is followed by its own flag, and by a list only when that flag is set, so entries
    // differ in length and can only be read in sequence.
    const auto keyCount = reader.Read<uint32_t>();
    for (uint32_t i = 0; i < keyCount; ++i) {
        const int key = reader.Read<int>();
        if (reader.Read<uint8_t>() == 0) {
            data->_meshAssets.Set(key, nullptr);
            continue;
        }
        Ptr<MeshAssetList> assets = New<MeshAssetList>();
        const auto assetCount = reader.Read<uint32_t>();
        for (uint32_t j = 0; j < assetCount; ++j) {
            assets->list.push_back(ReadAsset(reader));
        }
        data->_meshAssets.Set(key, assets);
    }
    return data;
}

// Leaves the blueprint's filters alone, as they are not part of the packed data.
void MeshBlueprintData::ApplyTo(MeshBlueprint& blueprint) const {
    blueprint.lodData = _lodData;
    blueprint.meshAssets = _meshAssets;
    blueprint.instances = _instances;
    blueprint.metadata = _metadata;
}

} // namespace velmora
