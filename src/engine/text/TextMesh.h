#pragma once

#include <span>

#include "engine/canvas/CanvasMesh.h"
#include "engine/text/TextLayout.h"

namespace velmora {

/// The quads of a laid-out text: one a glyph, followed by its underlines and strokes. Effects move and colour these;
/// the outline and the shadow are made from them when the text is drawn, and so follow.
class TextMesh {
public:
    static constexpr size_t kQuadSize = CanvasMesh::kQuadVertices;

    TextMesh(const TextLayout& layout, const TextLook& look, Color color, Vec2 topLeft);

    std::vector<Vertex>& Vertices() { return _vertices; }
    /// The quads that show one character; none for a space.
    std::span<Vertex> CharacterVertices(int character);

    /// `vertices` are the mesh's own after any effects, which may have put whole copies of them in front.
    /// `opacity` is what the result will be drawn with.
    CanvasMesh Layers(std::span<const Vertex> vertices, float opacity) const;

private:
    struct Quad {
        Ptr<Texture> texture;
        uint32_t character = 0;
        float fontSize = 0;
    };

    /// A copy of the letters in one colour, drawn behind them. Lengths are in ems.
    struct Backdrop {
        Color color;
        Vec2 offset{};
        float growth = 0;
        float softness = 0;
    };

    void AddGlyph(const TextLayout::Glyph& glyph, const CharacterFormat& format, Color color);
    void AddSprite(const TextLayout::Glyph& glyph, const std::string& path, float alpha);
    void AddBar(const TextLayout::Glyph& glyph, float height, Color color);
    void AddQuad(const TextLayout::Glyph& glyph, Ptr<Texture> texture, Rect areaInEms, const Rect& uv, Color color,
                 const Shading& shading = {});
    std::span<Vertex> LastQuad() { return std::span(_vertices).last(kQuadSize); }

    void AppendBackdrop(CanvasMesh& layers, std::span<const Vertex> vertices, const Backdrop& backdrop) const;
    const Quad& QuadAt(size_t vertex) const { return _quads[vertex / kQuadSize % _quads.size()]; }

    TextLook _look;
    std::vector<Vertex> _vertices;
    std::vector<Quad> _quads;
};

} // namespace velmora
