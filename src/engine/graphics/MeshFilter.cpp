/*
 * Keeps a mesh and points the MeshRenderer on the same object at this filter, both on waking and
 * whenever the mesh is set.
 */
#include "engine/graphics/MeshFilter.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {

void MeshFilter::SetSharedMesh(Ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    LinkRenderer();
}

void MeshFilter::Awake() {
    LinkRenderer();
}

void MeshFilter::LinkRenderer() {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->UseFilter(this);
    }
}

DESCRIBE(MeshFilter) {
    NAMED_PROPERTY("mesh", SharedMesh, SetSharedMesh);
}

} // namespace velmora
