#pragma once

#include <memory>

#include "engine/text/RichText.h"

namespace velmora {

/// A glyph and how it moves the pen, in ems.
struct ShapedGlyph {
    /// Null for an inline sprite.
    FontFace* face = nullptr;
    uint32_t index = 0;
    /// The first of the characters that the glyph shows.
    uint32_t character = 0;
    float advance = 0;
    Vec2 offset{};
};

/// A text turned into glyphs. It holds for every size and box, so wrapping and auto-sizing never shape again.
struct ShapedText {
    struct Character {
        /// In ems; 0 for a character that another one's glyph shows, such as the second of a ligature.
        float advance = 0;
        bool startsCluster = false;
        /// Begins what a reader sees as one character: a letter with its marks, an emoji with its joiners. A word too
        /// long for its line is split only here.
        bool startsGrapheme = false;
        bool mayBreakBefore = false;
        bool isSpace = false;
        /// Read from the right where it stands: its own letters, and the digits, spaces and marks that the
        /// bidirectional algorithm sets among them.
        bool isRightToLeft = false;
    };

    /// The characters between two line feeds, and their glyphs from left to right.
    struct Paragraph {
        size_t begin = 0;
        size_t end = 0;
        std::vector<ShapedGlyph> glyphs;
        /// Taken from the first letter that has a direction: such a paragraph starts at the right.
        bool isRightToLeft = false;
    };

    /// Equal requests share one result.
    static std::shared_ptr<const ShapedText> Of(std::string_view source, const TextStyle& style);

    /// How a paragraph's glyphs are found: a paragraph of one face, one script and one direction on the face's kept
    /// font, any other through the itemiser, which splits it into such runs and makes a font of each run's face for
    /// the text; or every paragraph through the itemiser. Both give the same glyphs.
    enum class Shaping { KeptFonts, Itemiser };
    /// A paragraph's glyphs in visual order, with character indexes counted from its start.
    static std::vector<ShapedGlyph> ParagraphGlyphs(std::u32string_view characters, const TextStyle& style,
                                                    Shaping shaping = Shaping::KeptFonts);

    RichText text;
    std::vector<Character> characters;
    std::vector<Paragraph> paragraphs;
};

} // namespace velmora
