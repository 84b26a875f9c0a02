#pragma once

#include "engine/assets/Asset.h"
#include "engine/meshes/MeshBlueprint.h"

namespace velmora {

/// A blueprint as the content build packs it: its pieces, with their materials by path, its copies, its levels and its
/// bookkeeping. A baked scene's blueprint names one of these.
class MeshBlueprintData : public Asset {
public:
    static constexpr std::string_view kKind = "blueprint";
    static Ptr<MeshBlueprintData> Load(const AssetSource& source);

    /// Throws std::invalid_argument on a material that was not loaded from the content.
    static Bytes Encode(const MeshBlueprint& blueprint);
    /// Throws std::out_of_range on damaged bytes.
    static Ptr<MeshBlueprintData> Decode(ByteView bytes);

    /// Fills the blueprint's fields; they share the pieces.
    void ApplyTo(MeshBlueprint& blueprint) const;

private:
    std::vector<MeshBlueprint::LODData> _lodData;
    MeshAssetTable _meshAssets;
    std::vector<MeshAssetInstance> _instances;
    MeshBlueprint::Metadata _metadata;
};

} // namespace velmora
