/*
 * Merges a blueprint's meshes once and keeps them, running the filters in list order over level 0
 * while other levels stay unfiltered.
 */
#include "engine/meshes/MeshBlueprintPreview.h"

#include "engine/meshes/MeshBlueprint.h"
#include "engine/meshes/MeshBlueprintFilter.h"

namespace velmora {

void MeshBlueprintPreview::ConstructPreview() {
    _mergedMeshes.clear();
    if (_meshBlueprint) {
        _mergedMeshes = MeshBuilder::GetMergedMeshes(*_meshBlueprint);
        const Mat4 toWorld = _meshBlueprint->FilterMatrix();
        for (const Ref<MeshBlueprintFilter>& filter : _meshBlueprint->filters) {
            // A null filter gets an empty list, which skips it.
            for (const Ptr<MeshInstance>& merged : filter ? _mergedMeshes : std::vector<Ptr<MeshInstance>>()) {
                if (merged->lod == 0) {
                    filter->Filter(*merged->mesh, toWorld);
                }
            }
        }
    }
    // Set even without a blueprint, so MergedMeshes does not retry; calling ConstructPreview
    // directly rebuilds.
    _isPreparedForRendering = true;
}

const std::vector<Ptr<MeshInstance>>& MeshBlueprintPreview::MergedMeshes() {
    if (!_isPreparedForRendering) {
        ConstructPreview();
    }
    return _mergedMeshes;
}

} // namespace velmora
