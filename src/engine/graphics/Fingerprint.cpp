/*
 * Feeds a batch's drawing state into the running hash in a fixed order, on which the result
 * depends. Textures, shaders and meshes go in by address, so prints compare only within one run.
 */
#include "engine/graphics/Fingerprint.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace velmora {

void Fingerprint::AddBlock(const PropertyBlock* block) {
    if (!block) {
        // A null block still adds a value, which tells it from a block without entries, which adds
        // nothing.
        Add(0);
        return;
    }
    for (const PropertyBlock::Entry& entry : block->Entries()) {
        Add(std::string_view(entry.name));
        // The index keeps apart values of different types whose bytes are equal.
        Add(entry.value.index());
        std::visit([this](const auto& value) { AddValue(value); }, entry.value);
    }
}

void Fingerprint::AddLook(const DrawList::Batch& batch) {
    AddLookApartFromPixels(batch);
    if (batch.state.texture) {
        Add(batch.state.texture->Revision());
    }
}

void Fingerprint::AddLookApartFromPixels(const DrawList::Batch& batch) {
    const DrawList::State& state = batch.state;
    Add(state.texture);
    if (state.material) {
        Add(state.material->shader.Get());
        Add(state.material->blend);
        Add(state.material->cull);
        Add(state.material->depthTest);
    }
    AddBlock(state.material);
    AddBlock(state.properties);
    Add(state.blend);
    Add(state.cull);
    Add(state.depthTest);
    Add(state.distanceField);
    Add(state.clip);
    Add(state.stencil);
    Add(state.maskDepth);
    Add(state.soft);
    Add(batch.hasEffects);
    Add(batch.mesh);
    if (batch.mesh) {
        // The address alone would miss a mesh changed in place.
        Add(batch.mesh->Revision());
    }
    Add(batch.toWorld);
    Add(batch.tint);
    Add(batch.uv);
}

} // namespace velmora
