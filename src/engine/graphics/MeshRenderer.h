#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace velmora {

class MeshFilter;

/// Holds a mesh, the unit quad unless told otherwise, and draws it with a material. With neither a material nor a
/// "_MainTex" of its own it draws nothing. On an object with a MeshFilter the mesh is the filter's.
class MeshRenderer : public Renderer {
    DESCRIBED(MeshRenderer, Renderer)

public:
    const Ptr<Mesh>& SharedMesh() const;
    void SetSharedMesh(Ptr<Mesh> mesh);
    /// This renderer's own copy of its mesh, made on first use.
    const Ptr<Mesh>& GetMesh();
    /// Draws the filter's mesh from now on; MeshFilter calls it.
    void UseFilter(const Ref<MeshFilter>& filter) { _filter = filter; }

    void Awake() override;

    /// "_MainTex", "_Color", "_Alpha" and "_ColorMixRatio" as drawn. The setters write the property block.
    Ptr<Sprite> GetSprite() const;
    void SetSprite(Ptr<Sprite> sprite);
    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const;
    void SetAlpha(float alpha);
    float ColorMixRatio() const;
    void SetColorMixRatio(float ratio);

    void Draw(DrawList& list) override;
    Bounds LocalBounds() const override;
    bool DrawsWithinBounds() const override { return _mesh != nullptr; }

private:
    const PropertyBlock& SourceOf(std::string_view property) const;

    Ptr<Mesh> _mesh = Mesh::Quad();
    bool _ownsMesh = false;
    Ref<MeshFilter> _filter;
};

} // namespace velmora
