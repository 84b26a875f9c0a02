/*
 * Finds a picture its place in a texture and cuts it into quads. A loaded sprite starts with a
 * layout and a placing function; whatever needs its texture or coordinates goes through Placed,
 * which runs that function and remembers the result. An atlas page is only held weakly, so the
 * function may run again. Shape and opacity are kept with the texture's revision and asked for
 * anew when it changes.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/Package.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PackedPicture.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

constexpr char kContentAtlas[] = "content";

/// The atlas group of a picture of content/art. Most art shares one group: pages fill in the order that pictures are
/// first drawn, so a screen's pictures share a page whatever folders they come from. A room's art and the board's
/// come and go with their screens, so each has pages of its own, which can be handed back once nothing shows them.
std::string AtlasGroupOf(std::string_view path) {
    // "rooms/cellar/door" falls in the group "rooms/cellar"; without a second slash, find answers
    // npos and the whole path is the group.
    if (path.starts_with("rooms/")) {
        return std::string(path.substr(0, path.find('/', std::string_view("rooms/").size())));
    }
    if (path.starts_with("puzzle/")) {
        return "puzzle";
    }
    return kContentAtlas;
}

/// The four places at which one axis of a sliced sprite is cut.
using Cuts = std::array<float, 4>;

// Margins longer than the whole shrink by one ratio, so that the inner cuts meet instead of
// crossing: from 0, a length of 10 with margins 8 and 12 has a fit of 0.5 and cuts at 0, 4, 4 and
// 10. Testing for a positive sum avoids dividing by zero when a negative length has no margins.
Cuts CutAt(float start, float length, float before, float after) {
    const float fit = before + after > length && before + after > 0 ? std::max(length, 0.f) / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

} // namespace

Ptr<Sprite> Sprite::Load(const AssetSource& source) {
    const PackedPicture picture = PackedPicture::Read(source.bytes);
    // Runs after Load has returned, perhaps more than once, so it captures by value what it needs.
    Ptr<Sprite> sprite = New<Sprite>(picture.layout, [picture, package = source.package] {
        const std::string key = Assets::Key(picture.path);
        return Atlas::Place(AtlasGroupOf(key), Concat(package->File().native(), ":", key), picture.width,
                            picture.height, picture.Producer(package), Atlas::kSmallPageSize);
    });
    sprite->SetName(source.Name());
    return sprite;
}

Sprite::Sprite(Ptr<Texture> texture) : Sprite(texture, Rect::FromMinMax({}, texture->Size())) {}

// Leaves `_place` empty and keeps the texture, which must not be null. A region from 32 to 64
// along a 128-pixel axis becomes 0.25 to 0.5.
Sprite::Sprite(Ptr<Texture> texture, Rect region, Vec2 pivot, float pixelsPerUnit)
    : _layout{region.Size(), pivot, {}, pixelsPerUnit},
      _placement{texture, Rect::FromMinMax(region.Min() / texture->Size(), region.Max() / texture->Size())} {
    SetName(texture->Name());
}

Sprite::Sprite(const Layout& layout, std::function<Placement()> place) : _layout(layout), _place(std::move(place)) {}

Sprite::Placement Sprite::Placed() const {
    if (_placement.texture) {
        return _placement;
    }
    // Taking a Ptr before testing it keeps the page from going before it is returned.
    if (Ptr<Texture> page = _page) {
        return {std::move(page), _placement.uv, true};
    }
    Placement placed = _place();
    if (placed.shared) {
        _page = placed.texture;
        _placement.uv = placed.uv;
    } else {
        _placement = placed;
    }
    return placed;
}

float Sprite::AlphaAt(Vec2 point) const {
    const Vec2 pixel = (UvRect().Min() + glm::clamp(point, 0.f, 1.f) * UvRect().Size()) * GetTexture()->Size();
    return GetTexture()->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a;
}

const SpriteShape& Sprite::ShapeThrough(const Material* material, bool soft) const {
    static const SpriteShape whole;
    if (!_place || (material && (material->shader || material->blend == BlendMode::Opaque))) {
        return whole;
    }
    // Held while measuring, so that the UvRect calls below speak of this same page.
    const Ptr<Texture> texture = GetTexture();
    const bool fullSizeOnly = soft && texture->SamplesSoftly();
    KeptShape& kept = fullSizeOnly ? _softShape : _shape;
    // All textures draw revisions from one counter, so a shape kept from an earlier page cannot
    // match a new one. A sized paste elsewhere on the page also leads here, but ShapeIn then still
    // has its answer.
    if (kept.revision != texture->Revision()) {
        // Measured with the picture, once for every sprite over the same part of it.
        const Vec2 size = texture->Size();
        const glm::ivec2 corner = glm::round(UvRect().Min() * size);
        const glm::ivec2 area = glm::round(UvRect().Size() * size);
        kept = {texture->Revision(), texture->ShapeIn(corner, area, fullSizeOnly)};
    }
    return kept.shape;
}

bool Sprite::IsOpaque() const {
    if (!_place) {
        return false;
    }
    const Ptr<Texture> texture = GetTexture();
    if (_opacity.first != texture->Revision()) {
        const Vec2 size = texture->Size();
        const glm::ivec2 corner = glm::round(UvRect().Min() * size);
        const glm::ivec2 area = glm::round(UvRect().Size() * size);
        _opacity = {texture->Revision(), texture->IsOpaqueIn(corner, area)};
    }
    return _opacity.second;
}

void Sprite::AppendSliced(std::vector<Vertex>& vertices, const Rect& area, float unitsPerPixel, Color color,
                          const Shading& shading, bool fillCenter) const {
    const SpriteBorder& border = _layout.border;
    const Rect& uv = UvRect();
    const Vec2 uvPerPixel = uv.Size() / _layout.size;
    const Cuts xs = CutAt(area.x, area.width, border.left * unitsPerPixel, border.right * unitsPerPixel);
    const Cuts ys = CutAt(area.y, area.height, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
    // Cut by the sprite's own size, not by `area`, so a border squeezed on screen still shows its
    // whole picture.
    const Cuts us = CutAt(uv.x, uv.width, border.left * uvPerPixel.x, border.right * uvPerPixel.x);
    const Cuts vs = CutAt(uv.y, uv.height, border.bottom * uvPerPixel.y, border.top * uvPerPixel.y);
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect cell = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A border of 0 leaves a cell without width or height, which is dropped; row 1, column
            // 1 is the centre.
            if (cell.width > 0 && cell.height > 0 && (fillCenter || row != 1 || column != 1)) {
                AppendQuad(vertices, cell, Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                           color, shading);
            }
        }
    }
}

} // namespace velmora
