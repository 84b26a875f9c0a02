#pragma once

#include "engine/meshes/MeshBuilder.h"

namespace velmora {

class Camera;

/// A blueprint's merged meshes as they look while baking, with its filters applied to the most detailed level.
class MeshBlueprintPreview : public Object {
public:
    /// The filters are the blueprint's own; the preview keeps only the blueprint.
    explicit MeshBlueprintPreview(const Ref<MeshBlueprint>& blueprint) : _meshBlueprint(blueprint) {}

    void ConstructPreview();
    /// The level-0 meshes, made on first use.
    const std::vector<Ptr<MeshInstance>>& MergedMeshes();
    // A preview is drawn per camera only while a scene is authored, never in play; the game authors no scene at run
    // time (its meshes are baked by the content build), so nothing draws one.

private:
    Ref<MeshBlueprint> _meshBlueprint;
    std::vector<Ptr<MeshInstance>> _mergedMeshes;
    bool _isPreparedForRendering = false;
};

} // namespace velmora
