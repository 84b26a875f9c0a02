/*
 * Draws one mesh with a material and a property block. Every read of the mesh goes first to the
 * linked filter, if there is one, and otherwise to the renderer's own pointer, which may be shared
 * with others until GetMesh clones it. The look getters ask the block before the material, while
 * the setters write the block alone, so a shared material is never altered from here.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"

namespace velmora {

using namespace ShaderProperty;

const Ptr<Mesh>& MeshRenderer::SharedMesh() const {
    return _filter ? _filter->SharedMesh() : _mesh;
}

void MeshRenderer::SetSharedMesh(Ptr<Mesh> mesh) {
    if (_filter) {
        _filter->SetSharedMesh(std::move(mesh));
        return;
    }
    // This must come before the move, which empties `mesh`. Setting the mesh already held keeps
    // the ownership; another one counts as shared, so the next GetMesh clones it.
    _ownsMesh = _ownsMesh && mesh == _mesh;
    _mesh = std::move(mesh);
}

void MeshRenderer::Awake() {
    // Finding no filter leaves `_filter` as it is, since UseFilter may have set it already.
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) {
        _filter = filter;
    }
}

const Ptr<Mesh>& MeshRenderer::GetMesh() {
    if (_filter) {
        return _filter->SharedMesh();
    }
    // Cloning once keeps edits away from other holders of the mesh; later calls return the same
    // copy. With no mesh at all, the caller gets an empty one to fill.
    if (!_ownsMesh) {
        _mesh = _mesh ? _mesh->Clone() : New<Mesh>();
        _ownsMesh = true;
    }
    return _mesh;
}

// The material answers only for what the block lacks. With neither holding the property, the
// getter's fallback applies: Alpha() then gives 1.
const PropertyBlock& MeshRenderer::SourceOf(std::string_view property) const {
    return SharedMaterial() && !Properties().HasProperty(property) ? *SharedMaterial() : Properties();
}

Ptr<Sprite> MeshRenderer::GetSprite() const {
    return SourceOf(kMainTex).GetSprite(kMainTex);
}

void MeshRenderer::SetSprite(Ptr<Sprite> sprite) {
    Properties().SetSprite(kMainTex, std::move(sprite));
}

Color MeshRenderer::GetColor() const {
    return SourceOf(kColor).GetColor(kColor);
}

void MeshRenderer::SetColor(Color color) {
    Properties().SetColor(kColor, color);
}

float MeshRenderer::Alpha() const {
    return SourceOf(kAlpha).GetFloat(kAlpha, 1);
}

void MeshRenderer::SetAlpha(float alpha) {
    Properties().SetFloat(kAlpha, alpha);
}

float MeshRenderer::ColorMixRatio() const {
    return SourceOf(kColorMixRatio).GetFloat(kColorMixRatio);
}

void MeshRenderer::SetColorMixRatio(float ratio) {
    Properties().SetFloat(kColorMixRatio, ratio);
}

void MeshRenderer::Draw(DrawList& list) {
    const Ptr<Mesh>& mesh = SharedMesh();
    if (mesh && (SharedMaterial() || Properties().HasProperty(kMainTex))) {
        list.AddMeshInView({nullptr, SharedMaterial().Get(), &Properties()}, *mesh, GetTransform()->LocalToWorld());
    }
}

Bounds MeshRenderer::LocalBounds() const {
    const Ptr<Mesh>& mesh = SharedMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

DESCRIBE(MeshRenderer) {
    NAMED_PROPERTY("mesh", SharedMesh, SetSharedMesh);
    NAMED_PROPERTY("sprite", GetSprite, SetSprite).Derived();
    NAMED_PROPERTY("mainTex", GetSprite, SetSprite).Derived();
    NAMED_PROPERTY("color", GetColor, SetColor).Derived();
    PROPERTY(Alpha).Derived();
    PROPERTY(ColorMixRatio).Derived();
}

} // namespace velmora
