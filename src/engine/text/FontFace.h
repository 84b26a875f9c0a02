#pragma once

#include "engine/core/MappedFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace velmora {

/// A glyph as pixels, top row first: one byte of coverage each, or four of premultiplied RGBA from a colour font.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    /// From the pen position to the picture's top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
};

/// One open font file.
class FontFace {
public:
    /// Outlines are shaped and rasterised, unhinted, at this many pixels to the em.
    static constexpr int kOutlinePixelsPerEm = 168;

    /// Null when the file cannot be read as a font. `id` tells the face from the others in caches.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int faceIndex, int id, float weightShare);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    int Id() const { return _id; }
    /// How much of a text's extra weight this face takes.
    float WeightShare() const { return _weightShare; }
    bool IsColor() const;
    /// How many of the face's pixels make an em.
    float PixelsPerEm() const;
    bool HasCharacter(char32_t codePoint) const;
    /// Empty for a glyph that draws nothing.
    GlyphPicture Rasterize(uint32_t glyph) const;

    FT_FaceRec_* Handle() const { return _face; }
    /// The shaper's view of the face, made at first use and kept with it: what the shaper learns of the font's tables
    /// (its plan for a script and a set of features) is kept with it too, and not worked out again for each text.
    hb_font_t* ShapingFont() const;
    static int LoadFlags();

private:
    FontFace(int id, float weightShare) : _id(id), _weightShare(weightShare) {}

    int _id;
    float _weightShare;
    /// Mapped here rather than by FreeType, so that its pages can go back with the content's.
    std::unique_ptr<MappedFile> _file;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    mutable hb_font_t* _shapingFont = nullptr;
};

} // namespace velmora
