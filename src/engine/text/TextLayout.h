#pragma once

#include "engine/text/ShapedText.h"

namespace velmora {

/// A text broken into lines, sized and aligned in a box. Positions count from the box's top left corner, y up.
/// Nothing here rasterises or needs a graphics context.
class TextLayout {
public:
    /// Every font is set on the same line, in ems, so that mixed scripts share a baseline and capitals centre.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.25f;
    static constexpr float kCapHeight = 0.7f;

    struct Glyph {
        /// Null for an inline sprite.
        FontFace* face = nullptr;
        uint32_t index = 0;
        uint32_t character = 0;
        /// On the baseline.
        Vec2 origin{};
        /// From there to where the glyph is drawn: marks sit on their letters.
        Vec2 offset{};
        float advance = 0;
        float size = 0;
    };

    struct Line {
        /// The line's characters, with the spaces that hang off its end.
        size_t begin = 0;
        size_t end = 0;
        size_t paragraph = 0;
        float width = 0;
        /// The largest font size on the line.
        float size = 0;
        float baseline = 0;
        float left = 0;
    };

    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);
    /// The size that the text would like at its largest font size, wrapped to `width` if the style wraps. Given
    /// `maxLines`, the height is that of at most so many lines: a box of that height makes an auto-sized text that
    /// needs more lines shrink.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width, int maxLines = 0);
    /// The narrowest width, at its largest font size, to which the text wraps without splitting a word.
    static float WidestWord(std::string_view text, const TextStyle& style);

    const RichText& Source() const { return _shaped->text; }
    /// Characters shown, spaces included and tags not.
    int CharacterCount() const { return static_cast<int>(_shaped->characters.size()); }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// After auto-sizing.
    float FontSize() const { return _fontSize; }
    /// The extent of the lines that are shown.
    Vec2 Size() const { return _size; }
    /// False when the text spills out of the box, was cut short or had a word split that its style does not allow.
    bool Fits() const { return _fits; }

    /// Where on its baseline a caret stands before that character.
    Vec2 CaretPosition(size_t character) const;

private:
    class Builder;

    std::shared_ptr<const ShapedText> _shaped;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size{};
    bool _fits = true;
};

} // namespace velmora
