#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/SpriteShape.h"
#include "engine/graphics/Vertex.h"

namespace velmora {

class Material;
class Texture;

/// The margins of a sliced sprite that do not stretch, in its pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture within a texture. Its "pixels" are the units that it was drawn in (an SVG's width and height), however
/// finely it was rasterised. A sprite of content/art takes its place in an atlas when its texture is first asked for.
class Sprite : public Asset {
public:
    static constexpr std::string_view kKind = "sprite";
    static Ptr<Sprite> Load(const AssetSource& source);

    static constexpr float kDefaultPixelsPerUnit = 100;

    struct Layout {
        Vec2 size;
        /// A fraction of the size, from the bottom left.
        Vec2 pivot{0.5f, 0.5f};
        SpriteBorder border;
        float pixelsPerUnit = kDefaultPixelsPerUnit;
    };

    struct Placement {
        Ptr<Texture> texture;
        Rect uv{0, 0, 1, 1};
        /// On a page of an atlas. The sprite does not keep such a page: what draws with it does, and once nothing has
        /// for a frame the atlas may hand it back, the sprite being placed again when next asked for.
        bool shared = false;
    };

    /// The whole of a texture, or a rectangle of its pixels.
    explicit Sprite(Ptr<Texture> texture);
    Sprite(Ptr<Texture> texture, Rect region, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);
    Sprite(const Layout& layout, std::function<Placement()> place);

    Vec2 Size() const { return _layout.size; }
    Vec2 WorldSize() const { return _layout.size / _layout.pixelsPerUnit; }
    Vec2 Pivot() const { return _layout.pivot; }
    float PixelsPerUnit() const { return _layout.pixelsPerUnit; }
    const SpriteBorder& Border() const { return _layout.border; }
    bool HasBorder() const { return _layout.border != SpriteBorder{}; }

    Ptr<Texture> GetTexture() const { return Placed().texture; }
    /// Where in its texture the sprite lies.
    Rect UvRect() const { return Placed().uv; }
    /// The opacity at a point given as a fraction of the size.
    float AlphaAt(Vec2 point) const;
    /// The part of the picture that can show, measured with its texture (`Texture::ShapeIn`) and again once that part
    /// of the texture changes. Only a picture placed in an atlas has pixels that stay as they are; any other is whole.
    /// So is the picture drawn opaque, which covers what lies behind it even where it is clear, or through a shader of
    /// its own, which may draw anywhere.
    /// `soft` as a Paint's: a picture then sampled from its full-size level alone shows less of its rectangle.
    const SpriteShape& ShapeThrough(const Material* material, bool soft = false) const;
    /// Whether drawing it reads wholly opaque pixels alone, so that it hides all that lies behind its rectangle. Only a
    /// picture of content can tell: placed in an atlas, its margin repeats its edge, so that neither the filter nor the
    /// smaller levels read a neighbour's pixels; placed alone, it is the whole of its texture.
    bool IsOpaque() const;

    /// Appends up to nine quads that fill `area`. The borders are `unitsPerPixel` times their size, and shrink together
    /// where they do not fit.
    void AppendSliced(std::vector<Vertex>& vertices, const Rect& area, float unitsPerPixel,
                      Color color = Color::White(), const Shading& shading = {}, bool fillCenter = true) const;

private:
    Placement Placed() const;

    Layout _layout;
    std::function<Placement()> _place;
    /// Its texture is empty for a place on an atlas page, which `_page` names without keeping it.
    mutable Placement _placement;
    mutable Ref<Texture> _page;
    /// The shape of its part of its texture as the picture was at that revision, which no picture has had unless 0.
    struct KeptShape {
        uint64_t revision = 0;
        SpriteShape shape;
    };
    mutable KeptShape _shape;
    mutable KeptShape _softShape;
    /// Whether it was opaque as its picture was at that revision.
    mutable std::pair<uint64_t, bool> _opacity{0, false};
};

} // namespace velmora
