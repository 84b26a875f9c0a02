#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Mesh;

/// Holds the mesh of its object apart from what draws it, for meshes that are made or swapped at run time: while an
/// object has one, its MeshRenderer draws the filter's mesh, and a mesh collider may share it.
class MeshFilter : public Component {
    DESCRIBED(MeshFilter, Component)

public:
    const Ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ptr<Mesh> mesh);

    void Awake() override;

private:
    void LinkRenderer();

    Ptr<Mesh> _mesh;
};

} // namespace velmora
