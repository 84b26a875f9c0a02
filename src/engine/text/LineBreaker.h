#pragma once

#include "engine/text/TextLayout.h"

namespace velmora {

/// Breaks a shaped text into lines at one font size and width, and stacks them downwards from y = 0.
class LineBreaker {
public:
    LineBreaker(const ShapedText& shaped, const TextStyle& style, float fontSize, float width);

    const std::vector<TextLayout::Line>& Lines() const { return _lines; }
    Vec2 Size() const;
    /// The height of the first `count` lines, or of all when there are fewer.
    float HeightOf(size_t count) const;
    bool Fits(Vec2 box) const;
    /// The widest run between two places where a line may break, without the spaces after it: the narrowest width to
    /// which the text wraps without splitting a word.
    float WidestWord() const;
    /// Drops what lies outside the box and leaves `reserve` free after the last line. One line always stays.
    /// Returns whether anything was dropped.
    bool Cut(Vec2 box, float reserve);

    float SizeAt(size_t character) const;
    /// Letter spacing after the character, in the box's units.
    float SpacingAt(size_t character) const;
    /// Where the pen stands for the character when the text before it reaches `pen`.
    float Indent(size_t character, float pen) const;
    /// The end of the line without its trailing spaces.
    size_t VisibleEnd(const TextLayout::Line& line) const;

private:
    float Advance(size_t character, float pen) const;
    size_t FindLineEnd(size_t begin, size_t paragraphEnd);
    /// Brings the last word of the line above down to a paragraph's last line that holds one word alone.
    void KeepLastWordsTogether(size_t paragraph, size_t paragraphEnd);
    bool BreaksAtSpace(size_t character) const;
    /// Whether a word may be split before the character: not inside a glyph, nor between a letter and its marks.
    bool MaySplitBefore(size_t character) const;
    void AddLine(size_t begin, size_t end, size_t paragraph);
    float WidthOf(const TextLayout::Line& line) const;
    void Shorten(TextLayout::Line& line, float width) const;

    const ShapedText& _shaped;
    const TextStyle& _style;
    float _fontSize;
    float _width;
    std::vector<TextLayout::Line> _lines;
    bool _splitsWord = false;
};

} // namespace velmora
