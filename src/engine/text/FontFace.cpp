/*
 * Opens one font file with FreeType and offers it in two forms: a HarfBuzz font for shaping and
 * pixels for drawing. Each face has its own FreeType library and its own mapped file, which live
 * as long as it does. Both forms use the same load flags and the same size, fixed in Open, so that
 * measured advances fit the drawn glyphs.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

namespace velmora {
namespace {

constexpr int kColorChannels = 4;
/// Emoji pictures overhang their em; drawn this much smaller they stay inside the line.
constexpr float kEmojiScale = 0.92f;

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int faceIndex, int id, float weightShare) {
    // The constructor is private, out of reach of make_unique. From here on an early return runs
    // the destructor, which releases whatever was already set up.
    std::unique_ptr<FontFace> font(new FontFace(id, weightShare));
    font->_file = MappedFile::Open(file);
    if (!font->_file || FT_Init_FreeType(&font->_library))
        return nullptr;
    // FreeType reads from this memory for as long as the face exists and makes no copy, so `_file`
    // must outlive `_face`.
    const ByteView bytes = font->_file->Bytes();
    if (FT_New_Memory_Face(font->_library, bytes.data(), static_cast<FT_Long>(bytes.size()), faceIndex, &font->_face))
        return nullptr;
    // Colour fonts hold pictures in fixed sizes, of which the first is taken; one without any
    // fails here. Outlines can take any size.
    const FT_Error error =
        font->IsColor() ? FT_Select_Size(font->_face, 0) : FT_Set_Pixel_Sizes(font->_face, 0, kOutlinePixelsPerEm);
    return error ? nullptr : std::move(font);
}

// The shaping font holds a reference to the face, so it goes first. Closing the library then frees
// the face too, while the mapped file is still there, as members are destroyed after this body.
FontFace::~FontFace() {
    if (_shapingFont)
        hb_font_destroy(_shapingFont);
    FT_Done_FreeType(_library);
}

int FontFace::LoadFlags() {
    return FT_LOAD_NO_HINTING | FT_LOAD_COLOR;
}

hb_font_t* FontFace::ShapingFont() const {
    if (!_shapingFont) {
        // As the face is sized once, as it opens, the font's scale read from it here holds for its life.
        _shapingFont = hb_ft_font_create_referenced(_face);
        hb_ft_font_set_load_flags(_shapingFont, LoadFlags());
    }
    return _shapingFont;
}

bool FontFace::IsColor() const {
    return FT_HAS_COLOR(_face);
}

float FontFace::PixelsPerEm() const {
    // Dividing makes the em larger than the picture size: at 92 pixels an em counts as 100, so the
    // picture fills 0.92 of it.
    return IsColor() ? static_cast<float>(_face->size->metrics.y_ppem) / kEmojiScale : kOutlinePixelsPerEm;
}

bool FontFace::HasCharacter(char32_t codePoint) const {
    // Glyph 0 is the font's sign for a missing character.
    return FT_Get_Char_Index(_face, codePoint) != 0;
}

GlyphPicture FontFace::Rasterize(uint32_t glyph) const {
    if (FT_Load_Glyph(_face, glyph, LoadFlags() | FT_LOAD_RENDER))
        return {};
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    // The copy below assumes one or four bytes a pixel; a bitmap in another layout would be
    // misread.
    if (bitmap.pixel_mode != (IsColor() ? FT_PIXEL_MODE_BGRA : FT_PIXEL_MODE_GRAY))
        return {};

    GlyphPicture picture{static_cast<int>(bitmap.width),
                         static_cast<int>(bitmap.rows),
                         _face->glyph->bitmap_left,
                         _face->glyph->bitmap_top,
                         {}};
    const int rowBytes = picture.width * (IsColor() ? kColorChannels : 1);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are `pitch` bytes apart, which may include padding, so they are copied one by one
        // without it.
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        picture.pixels.insert(picture.pixels.end(), row, row + rowBytes);
    }
    if (IsColor()) {
        // FreeType gives BGRA; swapping the first and third byte makes it RGBA.
        for (size_t blue = 0; blue < picture.pixels.size(); blue += kColorChannels)
            std::swap(picture.pixels[blue], picture.pixels[blue + 2]);
    }
    return picture;
}

} // namespace velmora
