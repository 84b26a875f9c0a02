/*
 * Registers each renderer in a shared roster as it is constructed, so that drawing code can list
 * the enabled ones, and manages whether a renderer shares its material or has its own copy.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Roster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

Global<Roster<Renderer>> renderers;

} // namespace

Renderer::Renderer() {
    renderers->Add(this);
}

std::vector<Renderer*> Renderer::AllEnabled() {
    return renderers->Enabled();
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return camera.SeesLayer(GetGameObject()->Layer());
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform()->LocalToWorld());
}

void Renderer::SetSharedMaterial(Ptr<Material> material) {
    // Has to be worked out before _material is overwritten. Setting the renderer's own copy again
    // keeps it owned; another material counts as shared, so the next GetMaterial clones it.
    _ownsMaterial = _ownsMaterial && material == _material;
    _material = std::move(material);
}

const Ptr<Material>& Renderer::GetMaterial() {
    if (!_ownsMaterial) {
        // Without a material a new one is made, so the result is never absent.
        _material = _material ? _material->Clone() : New<Material>();
        _ownsMaterial = true;
    }
    return _material;
}

DESCRIBE(Renderer) {
    FIELD(_sortingLayer);
    FIELD(_sortingOrder);
    NAMED_PROPERTY("material", SharedMaterial, SetSharedMaterial);
    NAMED_PROPERTY("properties", Properties, MergeProperties);
}

} // namespace velmora
