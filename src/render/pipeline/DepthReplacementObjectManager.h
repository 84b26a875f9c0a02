#pragma once

#include "engine/core/Ref.h"

#include <map>

namespace velmora {

class GameObject;
class Material;
class MeshRenderer;

/// Merges the still, opaque meshes of chosen room objects into one mesh an object, which the depth passes (shadow
/// map, light map, depth normals) draw in place of the originals.
class DepthReplacementObjectManager {
public:
    /// The material of every merged copy, made on first use.
    const Ptr<Material>& DepthReplacementMaterial();
    /// Shows the copies and hides their originals, or the other way round.
    void EnableReplacement(bool enabled);
    void GenerateReplacementObject(const Ref<GameObject>& object);
    /// Whether every component of the object and its active children is one that keeps it still and opaque.
    static bool CanHaveDepthReplacementObject(const Ref<GameObject>& object);
    void Clear();

    const std::vector<Ref<GameObject>>& ReplacementObjects() const { return _replacementObjects; }
    Ref<MeshRenderer> ReplacementOf(const Ref<MeshRenderer>& source) const;

private:
    Ptr<Material> _depthReplacementMaterial;
    std::map<const MeshRenderer*, std::pair<Ref<MeshRenderer>, Ref<MeshRenderer>>> _replacementRenderers;
    std::vector<Ref<GameObject>> _replacementObjects;
};

} // namespace velmora
