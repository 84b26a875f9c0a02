/*
 * Gives each glyph a place in a texture, made at first request and remembered by face id and
 * glyph. Outline glyphs become distance fields on single-channel pages, colour glyphs stay
 * pictures on RGBA pages. Store fills a page in rows from left to right; a full page is replaced
 * by a new texture, while earlier entries go on naming the one they were put in.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

namespace velmora {
namespace {

constexpr int kPageSize = 1024;
/// Wide enough that the reduced copies of a picture do not run into its neighbours.
constexpr int kGap = 8;
constexpr int kReduction = FontFace::kOutlinePixelsPerEm / GlyphAtlas::kFieldPixelsPerEm;
// The reduction must be a whole number, or the field's true scale would differ from the one Add
// uses to convert to ems.
static_assert(kReduction * GlyphAtlas::kFieldPixelsPerEm == FontFace::kOutlinePixelsPerEm);

Global<GlyphAtlas> instance;

Bitmap ToBitmap(const GlyphPicture& picture, PixelFormat format) {
    Bitmap bitmap(picture.width, picture.height, format);
    std::ranges::copy(picture.pixels, bitmap.At(0, 0));
    // A picture has its top row first; this puts the bottom row first, to suit rectangles measured
    // with y up.
    bitmap.FlipVertically();
    return bitmap;
}

Rect Scaled(int x, int y, int width, int height, float scale) {
    return Rect::FromMinMax(Vec2(x, y) * scale, Vec2(x + width, y + height) * scale);
}

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return *instance;
}

// A glyph that draws nothing is stored as well, as an empty entry, so a space is not rasterised
// again for each text.
const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& face, uint32_t glyph) {
    const std::pair key(face.Id(), glyph);
    const auto found = _entries.find(key);
    return found != _entries.end() ? found->second : _entries.emplace(key, Add(face, glyph)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, uint32_t glyph) {
    GlyphPicture picture = face.Rasterize(glyph);
    if (picture.pixels.empty())
        return {};
    const bool isColor = face.IsColor();
    if (!isColor)
        picture = MakeDistanceField(picture, kReduction, kFieldSpread);

    Page& page = isColor ? _pictures : _fields;
    const Rect uv = Store(page, ToBitmap(picture, isColor ? PixelFormat::Rgba : PixelFormat::SingleChannel));
    // After MakeDistanceField the picture's size and offsets count field pixels, so each kind
    // needs its own scale. `top` is the upper edge: with top 30 and height 40 the rectangle runs
    // from -10 to 30.
    const float toEms = 1 / (isColor ? face.PixelsPerEm() : kFieldPixelsPerEm);
    return {page.texture, uv, Scaled(picture.left, picture.top - picture.height, picture.width, picture.height, toEms)};
}

Rect GlyphAtlas::Store(Page& page, const Bitmap& bitmap) {
    // Starting a new row must come before the height test, as it moves `y`. At x 1000 a bitmap 30
    // wide would end at 1030, so it goes to x 0, below the tallest bitmap of the row and a gap.
    if (page.x + bitmap.Width() > kPageSize)
        page = {page.texture, 0, page.y + page.rowHeight + kGap, 0};
    if (!page.texture || page.y + bitmap.Height() > kPageSize) {
        // Also the path for the very first bitmap; naming only the texture resets the position and
        // the row height.
        page = {New<Texture>(kPageSize, kPageSize, bitmap.GetFormat())};
        if (bitmap.GetFormat() == PixelFormat::Rgba)
            page.texture->SetFilter(TextureFilter::Mipmapped);
    }
    page.texture->Paste(page.x, page.y, bitmap);
    const Rect uv = Scaled(page.x, page.y, bitmap.Width(), bitmap.Height(), 1.0f / kPageSize);
    page.x += bitmap.Width() + kGap;
    page.rowHeight = std::max(page.rowHeight, bitmap.Height());
    return uv;
}

} // namespace velmora
