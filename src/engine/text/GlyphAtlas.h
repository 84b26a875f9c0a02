#pragma once

#include <map>

#include "engine/graphics/Texture.h"

namespace velmora {

class FontFace;

/// The textures that text is drawn from: distance fields for letters, which stay sharp at any size, and pictures for
/// colour emoji. A glyph is rasterised when it is first asked for.
class GlyphAtlas {
public:
    static constexpr int kFieldPixelsPerEm = 56;
    static constexpr int kFieldSpread = 13;
    /// How much a field's value changes over one em.
    static constexpr float kFieldValuesPerEm = kFieldPixelsPerEm / (2.0f * kFieldSpread);

    struct Entry {
        /// Absent for a glyph that draws nothing.
        Ptr<Texture> texture;
        Rect uv;
        /// In ems from the pen position.
        Rect area;
    };

    static GlyphAtlas& Instance();

    const Entry& Get(const FontFace& face, uint32_t glyph);
    size_t GlyphCount() const { return _entries.size(); }

private:
    /// A page being filled in rows from the bottom.
    struct Page {
        Ptr<Texture> texture;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };

    Entry Add(const FontFace& face, uint32_t glyph);
    static Rect Store(Page& page, const Bitmap& bitmap);

    std::map<std::pair<int, uint32_t>, Entry> _entries;
    Page _fields;
    Page _pictures;
};

} // namespace velmora
