#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Material;
class Mesh;
class MeshRenderer;

/// Merges the plain static mesh renderers under its object, a frame after it is enabled in the game: one mesh a
/// material and sorting key, after which it removes itself. A tree that carries the tag "DoNotBatch" anywhere is left
/// alone.
class MeshMerger : public Component {
    DESCRIBED(MeshMerger, Component)

public:
    /// One source renderer.
    struct MergeInstance {
        int layer = 0;
        int subMeshIndex = 0;
        int sortingLayerID = 0;
        int sortingOrder = 0;
        Ptr<Material> material;
        Ptr<Mesh> mesh;
        Mat4 transform{1};
        Ref<MeshRenderer> renderer;
    };

    static void MergeChildren(const Ref<GameObject>& object);
    /// Merges one run of renderers of one material and key into an object "Merged_no_collide" in world space, and
    /// hides them. A run that does not add up is logged and left as it was.
    static void Merge(const Ref<GameObject>& object, const std::vector<MergeInstance>& instances, int layer,
                      int sortingLayerID, int sortingOrder, const Ptr<Material>& material);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine MergeRoutine();
};

} // namespace velmora
