#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Mesh;
class MeshBlueprintMaker;

/// Deforms a blueprint's merged meshes in the world, about its own object's position. A disabled filter does nothing.
class MeshBlueprintFilter : public Component {
    DESCRIBED(MeshBlueprintFilter, Component)

public:
    /// Changes the mesh in place; `toWorld` takes the mesh's space to the world. Throws std::logic_error here: each
    /// kind of filter has its own.
    virtual void Filter(Mesh& mesh, const Mat4& toWorld);

    /// The makers that use this filter, each once.
    void Register(MeshBlueprintMaker* maker);
    void Unregister(MeshBlueprintMaker* maker);
    const std::vector<Ref<MeshBlueprintMaker>>& AssociatedMakers() const { return _associatedMakers; }

    void OnEnable() override { _isDirty = true; }

protected:
    bool _isDirty = false;

private:
    std::vector<Ref<MeshBlueprintMaker>> _associatedMakers;
};

/// Pushes vertices along their normals by a smooth noise of their world position.
class MeshNoiseFilter : public MeshBlueprintFilter {
    DESCRIBED(MeshNoiseFilter, MeshBlueprintFilter)

public:
    void Filter(Mesh& mesh, const Mat4& toWorld) override;
    /// The mean of six two-dimensional samples, about 0 to 1.
    static float PerlinNoise(float x, float y, float z);

    float magnitude = 1;
    float frequency = 1;
};

/// Pulls vertices toward the sphere about the filter through the farthest vertex, scaled by `radius`.
class MeshSpherizeFilter : public MeshBlueprintFilter {
    DESCRIBED(MeshSpherizeFilter, MeshBlueprintFilter)

public:
    void Filter(Mesh& mesh, const Mat4& toWorld) override;

    float strength = 0.5f;
    float radius = 1;
};

/// Bends normals toward the direction away from the filter.
class MeshSpherizeNormalsFilter : public MeshBlueprintFilter {
    DESCRIBED(MeshSpherizeNormalsFilter, MeshBlueprintFilter)

public:
    void Filter(Mesh& mesh, const Mat4& toWorld) override;

    float strength = 1;
};

} // namespace velmora
