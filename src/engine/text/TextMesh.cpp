/*
 * Turns laid-out glyphs into textured quads and, when the text is drawn, into layers of shadow,
 * outline and letters. The constructor walks the glyphs twice, first for letters and sprites, then
 * for underlines and strokes, and moves the result to its place last. Shapes are described in ems
 * from the baseline and scaled in AddQuad, which adds one record for each quad. Layers finds
 * textures and font sizes in those records by vertex index, so effects must keep the quads in
 * order.
 */
#include "engine/text/TextMesh.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace velmora {
namespace {

constexpr float kTrueEdge = 0.5f;
/// Below this a shape would reach the rim of its quad.
constexpr float kFarthestEdge = 0.03f;
constexpr float kBoldWeight = 0.016f;
constexpr float kItalicSlant = 0.2f;

// In ems, from the baseline.
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.3f;
constexpr float kBarThickness = 0.07f;
constexpr float kSpriteSize = 1.05f;

// A lower edge draws a thicker shape; negative `ems` thins it. The floor also keeps the result
// above 0, which IsLetter relies on.
float GrownEdge(float edge, float ems) {
    return std::max(edge - ems * GlyphAtlas::kFieldValuesPerEm, kFarthestEdge);
}

bool IsLetter(const Vertex& vertex) {
    return vertex.shading.edge > 0;
}

} // namespace

TextMesh::TextMesh(const TextLayout& layout, const TextLook& look, Color color, Vec2 topLeft) : _look(look) {
    const auto forEachShown = [&](const auto& add) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (look.maxVisibleCharacters >= 0 && static_cast<int>(glyph.character) >= look.maxVisibleCharacters)
                continue;
            const CharacterFormat& format = layout.Source().FormatAt(glyph.character);
            // A tag's alpha is multiplied by the text's, 0.5 and 0.5 giving 0.25, so tagged words
            // fade with the others.
            const bool isTagged = format.color && !look.overrideColorTags;
            add(glyph, format, isTagged ? format.color->WithAlpha(format.color->a * color.a) : color);
        }
    };
    forEachShown([this](const TextLayout::Glyph& glyph, const CharacterFormat& format, Color ink) {
        if (glyph.face)
            AddGlyph(glyph, format, ink);
        else
            AddSprite(glyph, format.sprite, ink.a);
    });
    forEachShown([this](const TextLayout::Glyph& glyph, const CharacterFormat& format, Color ink) {
        if (format.fontStyle & FontStyles::kUnderline)
            AddBar(glyph, kUnderlineHeight, ink);
        if (format.fontStyle & FontStyles::kStrikethrough)
            AddBar(glyph, kStrikeHeight, ink);
    });
    // AddGlyph measures heights against the glyph's unshifted origin, so this has to wait until
    // the quads are made.
    for (Vertex& vertex : _vertices)
        vertex.position += Vec3(topLeft, 0);
}

// Takes the first unbroken run of the character's quads: with quads for characters 0, 1, 1 and 2,
// character 1 gives the second and third. Without a match both searches stop at the end and the
// span is empty.
std::span<Vertex> TextMesh::CharacterVertices(int character) {
    const auto shows = [character](const Quad& quad) { return static_cast<int>(quad.character) == character; };
    const auto first = std::ranges::find_if(_quads, shows);
    const auto last = std::find_if_not(first, _quads.end(), shows);
    return std::span(_vertices).subspan((first - _quads.begin()) * kQuadSize, (last - first) * kQuadSize);
}

void TextMesh::AddGlyph(const TextLayout::Glyph& glyph, const CharacterFormat& format, Color color) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Instance().Get(*glyph.face, glyph.index);
    if (!entry.texture)
        return;
    if (glyph.face->IsColor()) {
        AddQuad(glyph, entry.texture, entry.area, entry.uv, Color::White().WithAlpha(color.a));
        return;
    }

    const float weight = _look.weight * glyph.face->WeightShare();
    const float bold = format.fontStyle & FontStyles::kBold ? kBoldWeight : 0;
    AddQuad(glyph, entry.texture, entry.area, entry.uv, color, {.edge = GrownEdge(kTrueEdge, weight + bold)});
    for (Vertex& vertex : LastQuad()) {
        const float height = vertex.position.y - glyph.origin.y;
        // The slant pivots at half the height of capitals, so a letter leans without drifting: at
        // size 10 a point 7 above the baseline moves 0.7 right, and one on the baseline 0.7 left.
        if (format.fontStyle & FontStyles::kItalic)
            vertex.position.x += (height - glyph.size * TextLayout::kCapHeight / 2) * kItalicSlant;
        if (_look.gradient && (!format.color || _look.overrideColorTags)) {
            // Measured over the line's extent, not the glyph's own box, so that short and tall
            // letters share one gradient: 0.35 em up is halfway.
            const float up = InverseLerp(-TextLayout::kDescent, TextLayout::kAscent, height / glyph.size);
            vertex.color = vertex.color * Lerp(_look.gradientBottom, _look.gradientTop, up);
        }
    }
}

void TextMesh::AddSprite(const TextLayout::Glyph& glyph, const std::string& path, float alpha) {
    const Ptr<Sprite> sprite = Assets::Load<Sprite>(path);
    if (!sprite)
        return;
    // The longer side becomes 1.05 em and the other keeps its proportion: 200 by 100 gives 1.05 by
    // 0.525.
    const Vec2 size = sprite->Size() * kSpriteSize / std::max(sprite->Size().x, sprite->Size().y);
    const Vec2 center(glyph.advance / glyph.size / 2, TextLayout::kCapHeight / 2);
    AddQuad(glyph, sprite->GetTexture(), Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f), sprite->UvRect(),
            Color::White().WithAlpha(alpha));
}

void TextMesh::AddBar(const TextLayout::Glyph& glyph, float height, Color color) {
    // The bar spans the whole advance, letter spacing and justification included, so neighbouring
    // bars join up. An underline reaches from -0.175 to -0.105 em.
    const Rect area{0, height - kBarThickness / 2, glyph.advance / glyph.size, kBarThickness};
    AddQuad(glyph, Texture::White(), area, {0, 0, 1, 1}, color);
}

void TextMesh::AddQuad(const TextLayout::Glyph& glyph, Ptr<Texture> texture, Rect areaInEms, const Rect& uv,
                       Color color, const Shading& shading) {
    const Vec2 origin = glyph.origin + glyph.offset;
    const Rect area = Rect::FromMinMax(origin + areaInEms.Min() * glyph.size, origin + areaInEms.Max() * glyph.size);
    AppendQuad(_vertices, area, uv, color, shading);
    _quads.push_back({std::move(texture), glyph.character, glyph.size});
}

CanvasMesh TextMesh::Layers(std::span<const Vertex> vertices, float opacity) const {
    // Whole layers, so that no outline covers the letter before it and joined scripts stay joined.
    CanvasMesh layers;
    const auto faded = [opacity](Color color) { return color.WithAlpha(color.a * opacity); };
    if (_look.shadowColor.a > 0) {
        // The shadow grows by the outline's width to match the outlined letter, and goes in first
        // to lie beneath everything.
        AppendBackdrop(layers, vertices,
                       {faded(_look.shadowColor), _look.shadowOffset, _look.outlineWidth, _look.shadowSoftness});
    }
    if (_look.outlineWidth > 0)
        AppendBackdrop(layers, vertices, {faded(_look.outlineColor), {}, _look.outlineWidth});
    // Steps by whole quads, so the span's length must be a multiple of kQuadSize. QuadAt wraps
    // round: counting from 0 in a text of 3 quads, quad 4 is a copy of quad 1.
    for (size_t i = 0; i < vertices.size(); i += kQuadSize) {
        layers.UseTexture(QuadAt(i).texture);
        layers.vertices.insert(layers.vertices.end(), vertices.begin() + i, vertices.begin() + i + kQuadSize);
    }
    return layers;
}

void TextMesh::AppendBackdrop(CanvasMesh& layers, std::span<const Vertex> vertices, const Backdrop& backdrop) const {
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex vertex = vertices[i];
        if (!IsLetter(vertex))
            continue;
        vertex.position += Vec3(backdrop.offset * QuadAt(i).fontSize, 0);
        // It fades faster than the letters, or it would darken them as they turn translucent.
        vertex.color = backdrop.color.WithAlpha(backdrop.color.a * vertex.color.a * vertex.color.a);
        vertex.shading.edge = GrownEdge(vertex.shading.edge, backdrop.growth);
        // The fade may not pass the farthest edge: an edge of 0.2 leaves at most 0.17 for
        // softness, and one already at 0.03 leaves none.
        vertex.shading.softness =
            std::min(backdrop.softness * GlyphAtlas::kFieldValuesPerEm, vertex.shading.edge - kFarthestEdge);
        layers.UseTexture(QuadAt(i).texture);
        layers.vertices.push_back(vertex);
    }
}

} // namespace velmora
