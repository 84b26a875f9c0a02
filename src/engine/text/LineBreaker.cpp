/*
 * Splits each paragraph into lines in the constructor, then answers questions about their size and
 * can cut them to a box. Widths come from walking a pen through Advance, so breaking, measuring
 * and cutting agree on indents, tag sizes and spacing. Baselines run downwards into negative y,
 * and each depends on the line above, so lines are added in order. The shaped text and the style
 * are held by reference and must outlive the breaker. Size, Fits and Cut need at least one line,
 * and so at least one paragraph.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Unicode.h"

namespace velmora {
namespace {

/// A box sized to its text's preferred size must hold that text despite rounding; in ems.
constexpr float kTolerance = 0.01f;
/// Thickened strokes need room; in ems.
constexpr float kBoldSpacing = 0.025f;
// Keeps a tag from shrinking text to nothing or below: a size of "-50" at a largest size of 40
// gives a scale of -0.25, which is raised to this.
constexpr float kSmallestTagScale = 0.05f;

float BottomOf(const TextLayout::Line& line) {
    return line.baseline - line.size * TextLayout::kDescent;
}

} // namespace

LineBreaker::LineBreaker(const ShapedText& shaped, const TextStyle& style, float fontSize, float width)
    : _shaped(shaped), _style(style), _fontSize(fontSize), _width(width) {
    for (size_t index = 0; index < shaped.paragraphs.size(); ++index) {
        const ShapedText::Paragraph& paragraph = shaped.paragraphs[index];
        size_t begin = paragraph.begin;
        // The body runs at least once, so an empty paragraph still gets a line. FindLineEnd must
        // return more than `begin` for any other, or this would not end.
        do {
            const size_t end = style.wrap ? FindLineEnd(begin, paragraph.end) : paragraph.end;
            AddLine(begin, end, index);
            begin = end;
        } while (begin < paragraph.end);
        if (style.wrap && style.keepLastWordsTogether)
            KeepLastWordsTogether(index, paragraph.end);
    }
}

Vec2 LineBreaker::Size() const {
    return {std::ranges::max(_lines, {}, &TextLayout::Line::width).width, -BottomOf(_lines.back())};
}

float LineBreaker::HeightOf(size_t count) const {
    // A count of 0 is taken as 1, and one beyond the last line as all of them.
    return -BottomOf(_lines[std::clamp<size_t>(count, 1, _lines.size()) - 1]);
}

bool LineBreaker::Fits(Vec2 box) const {
    const Vec2 excess = Size() - box;
    // At font size 40 an excess of 0.4 still fits. A word split against the style's wish fails
    // whatever the size.
    return !_splitsWord && std::max(excess.x, excess.y) <= kTolerance * _fontSize;
}

float LineBreaker::WidestWord() const {
    float widest = 0;
    for (const ShapedText::Paragraph& paragraph : _shaped.paragraphs) {
        float pen = 0;
        for (size_t i = paragraph.begin; i < paragraph.end; ++i) {
            if (i > paragraph.begin && _shaped.characters[i].mayBreakBefore)
                pen = 0;
            pen = Advance(i, pen);
            // Spaces hang off a line's end.
            if (!_shaped.characters[i].isSpace)
                widest = std::max(widest, pen);
        }
    }
    return widest;
}

bool LineBreaker::Cut(Vec2 box, float reserve) {
    const float slack = kTolerance * _fontSize;
    const size_t count = _lines.size();
    while (_lines.size() > 1 && -BottomOf(_lines.back()) > box.y + slack)
        _lines.pop_back();
    const auto isTooWide = [&](const TextLayout::Line& line) { return line.width > box.x + slack; };
    // An unchanged count means that no line was dropped above.
    if (_lines.size() == count && std::ranges::none_of(_lines, isTooWide))
        return false;
    // Once anything has to go, the last line left gives up the reserve even if it was not too wide
    // itself. With a box of 200, a slack of 0.4 and a reserve of 20 it is cut to 180.4.
    for (TextLayout::Line& line : _lines)
        Shorten(line, box.x + slack - (&line == &_lines.back() ? reserve : 0));
    return true;
}

float LineBreaker::SizeAt(size_t character) const {
    // A size in a tag is meant for the largest font size, and shrinks with the rest of the text.
    const float largest = _style.LargestFontSize();
    // With a largest size of 40 and the text shrunk to 20, a tag of 30 gives 30 / 40 * 20 = 15.
    const float scale = largest > 0 ? _shaped.text.FormatAt(character).size.Resolve(largest) / largest : 1;
    return std::max(scale, kSmallestTagScale) * _fontSize;
}

float LineBreaker::SpacingAt(size_t character) const {
    // Letters of the scripts that read from the right join up or sit close; spacing would break them apart.
    const ShapedText::Character& shaped = _shaped.characters[character];
    // A glyph made of several characters gets its spacing once, at the first of them.
    if (!shaped.startsCluster || Unicode::IsRightToLeft(_shaped.text.characters[character]))
        return 0;
    const bool isBold = _shaped.text.FormatAt(character).fontStyle & FontStyles::kBold;
    return (_style.characterSpacing + (isBold ? kBoldSpacing : 0)) * SizeAt(character);
}

float LineBreaker::Indent(size_t character, float pen) const {
    // The indent is a floor for the pen and is not added to it: an indent of 50 moves a pen at 30
    // to 50 and leaves one at 80. Without a finite width a percentage counts from 0, as a share of
    // infinity would be infinite.
    return std::max(pen, _shaped.text.FormatAt(character).indent.Resolve(std::isfinite(_width) ? _width : 0));
}

size_t LineBreaker::VisibleEnd(const TextLayout::Line& line) const {
    size_t end = line.end;
    while (end > line.begin && _shaped.characters[end - 1].isSpace)
        --end;
    return end;
}

float LineBreaker::Advance(size_t character, float pen) const {
    return Indent(character, pen) + _shaped.characters[character].advance * SizeAt(character) + SpacingAt(character);
}

// With 20 units per character and a width of 100, "aaa bbb" reaches 120 at the second "b" and
// breaks before the first, at 4. The space stays on the upper line.
size_t LineBreaker::FindLineEnd(size_t begin, size_t paragraphEnd) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < paragraphEnd; ++i) {
        const ShapedText::Character& character = _shaped.characters[i];
        if (character.mayBreakBefore)
            lastBreak = i;
        pen = Advance(i, pen);
        // The first character is accepted at any width, so each line moves forward. Spaces may
        // hang over the edge, and the inside of a glyph is no place to stop.
        if (i == begin || character.isSpace || !character.startsCluster || pen <= _width + kTolerance * _fontSize)
            continue;
        if (lastBreak > begin)
            return lastBreak;
        // A word alone too wide for the line is split before the character that reaches past it, which stays whole.
        size_t split = i;
        while (split > begin && !MaySplitBefore(split))
            --split;
        // The first grapheme alone is too wide, so it stays whole and the search goes on behind
        // it.
        if (split == begin)
            continue;
        // The split is made in either case; the flag only makes Fits refuse this size.
        _splitsWord = _splitsWord || !_style.breakLongWords;
        return split;
    }
    return paragraphEnd;
}

bool LineBreaker::MaySplitBefore(size_t character) const {
    const ShapedText::Character& shaped = _shaped.characters[character];
    return shaped.startsCluster && shaped.startsGrapheme;
}

// True only where a word starts behind a space, which leaves out places where a line may break
// without one.
bool LineBreaker::BreaksAtSpace(size_t character) const {
    return character > 0 && _shaped.characters[character].mayBreakBefore && _shaped.characters[character - 1].isSpace &&
           !_shaped.characters[character].isSpace;
}

// Turns "one two three" above "four" into "one two" above "three four". Nothing happens if the
// paragraph has one line or its last line already holds two words.
void LineBreaker::KeepLastWordsTogether(size_t paragraph, size_t paragraphEnd) {
    if (_lines.size() < 2 || _lines[_lines.size() - 2].paragraph != paragraph)
        return;
    // A copy, since both lines are removed before it is read again.
    const TextLayout::Line above = _lines[_lines.size() - 2];
    const size_t begin = _lines.back().begin;
    if (!BreaksAtSpace(begin))
        return;
    for (size_t i = begin + 1; i < paragraphEnd; ++i) {
        if (BreaksAtSpace(i))
            return;
    }
    // The word before the break comes down, as long as a word stays above and the two fit on one line.
    size_t moved = begin - 1;
    while (moved > above.begin && !BreaksAtSpace(moved))
        --moved;
    if (moved == above.begin || WidthOf({.begin = moved, .end = paragraphEnd}) > _width + kTolerance * _fontSize)
        return;
    // Both lines are built anew, because moving a word can change their tallest character and with
    // it the baselines.
    _lines.resize(_lines.size() - 2);
    AddLine(above.begin, moved, paragraph);
    AddLine(moved, paragraphEnd, paragraph);
}

void LineBreaker::AddLine(size_t begin, size_t end, size_t paragraph) {
    TextLayout::Line line{.begin = begin, .end = end, .paragraph = paragraph};
    line.width = WidthOf(line);
    // An empty line has no character to take a size from and uses the font size.
    line.size = begin == end ? _fontSize : 0;
    for (size_t i = begin; i < end; ++i)
        line.size = std::max(line.size, SizeAt(i));

    line.baseline = -line.size * TextLayout::kAscent;
    if (!_lines.empty()) {
        const TextLayout::Line& above = _lines.back();
        // The spacing scales the whole step between baselines, the descent above and the ascent
        // below. The first line is not scaled.
        line.baseline = above.baseline + (line.baseline - above.size * TextLayout::kDescent) * _style.lineSpacing;
    }
    _lines.push_back(line);
}

float LineBreaker::WidthOf(const TextLayout::Line& line) const {
    float pen = 0;
    for (size_t i = line.begin, end = VisibleEnd(line); i < end; ++i)
        pen = Advance(i, pen);
    return pen;
}

void LineBreaker::Shorten(TextLayout::Line& line, float width) const {
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        pen = Advance(i, pen);
        // Moving the end also stops the loop. With 20 units per character and a width of 50, the
        // third reaches 60 and two remain. If the first is already too wide, the line becomes
        // empty.
        if (pen > width && _shaped.characters[i].startsCluster)
            line.end = i;
    }
    line.end = VisibleEnd(line);
    line.width = WidthOf(line);
}

} // namespace velmora
