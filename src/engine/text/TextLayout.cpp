#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/LineBreaker.h"

namespace velmora {
namespace {

enum class BlockAlignment { Top = 1, Middle = 2, Bottom = 4, Baseline = 8, Midline = 16, Capline = 32 };

constexpr int kAlignmentBits = 8;
constexpr int kAlignmentMask = 0xFF;
constexpr int kAutoSizeSteps = 7;
constexpr std::string_view kEllipsis = "…";

float ChooseFontSize(const ShapedText& shaped, const TextStyle& style, Vec2 box) {
    const auto fitsAt = [&](float size) { return LineBreaker(shaped, style, size, box.x).Fits(box); };
    float tooLarge = style.LargestFontSize();
    if (!style.autoSize || style.minFontSize >= tooLarge || fitsAt(tooLarge))
        return tooLarge;
    float chosen = style.minFontSize;
    for (int step = 0; step < kAutoSizeSteps; ++step) {
        const float size = (chosen + tooLarge) / 2;
        (fitsAt(size) ? chosen : tooLarge) = size;
    }
    return chosen;
}

} // namespace

/// Places the glyphs of broken lines in the box.
class TextLayout::Builder {
public:
    Builder(TextLayout& layout, const TextStyle& style, Vec2 box)
        : _layout(layout),
          _shaped(*layout._shaped),
          _style(style),
          _box(box),
          _breaker(_shaped, style, layout._fontSize, box.x) {}

    void Run() {
        _layout._fits = _shaped.characters.empty() || _breaker.Fits(_box);
        const std::optional<Glyph> ellipsis = Cut();
        _layout._size = _breaker.Size();
        _layout._lines = _breaker.Lines();
        if (ellipsis)
            _layout._lines.back().width += ellipsis->advance;

        // The ellipsis follows the last line on its reading side: at the left of a line that reads from the right.
        const bool ellipsisAtLeft = ellipsis && ReadsFromRight(_layout._lines.back());
        const float top = Top();
        for (Line& line : _layout._lines) {
            line.baseline += top;
            Place(line, ellipsisAtLeft && &line == &_layout._lines.back() ? ellipsis->advance : 0);
        }
        if (ellipsis) {
            const Line& last = _layout._lines.back();
            _layout._glyphs.push_back(*ellipsis);
            const float x = ellipsisAtLeft ? last.left : last.left + last.width - ellipsis->advance;
            _layout._glyphs.back().origin = {x, last.baseline};
        }
    }

private:
    /// Applies the overflow mode; returns the ellipsis if one must follow the last line.
    std::optional<Glyph> Cut() {
        if (_layout._fits || _style.overflow == TextOverflow::Overflow)
            return std::nullopt;
        if (_style.overflow == TextOverflow::Truncate) {
            _breaker.Cut(_box, 0);
            return std::nullopt;
        }
        const ShapedGlyph dots = ShapedText::Of(kEllipsis, _style)->paragraphs.at(0).glyphs.at(0);
        const float size = _layout._fontSize;
        if (!_breaker.Cut(_box, dots.advance * size))
            return std::nullopt;
        const auto follows = static_cast<uint32_t>(std::max<size_t>(_breaker.Lines().back().end, 1) - 1);
        return Glyph{dots.face, dots.index, follows, {}, {}, dots.advance * size, size};
    }

    float Top() const {
        const Line& first = _layout._lines.front();
        const float height = _layout._size.y;
        switch (static_cast<BlockAlignment>(static_cast<int>(_style.alignment) >> kAlignmentBits)) {
        case BlockAlignment::Top: return 0;
        case BlockAlignment::Bottom: return height - _box.y;
        case BlockAlignment::Baseline: return -_box.y / 2 - first.baseline;
        case BlockAlignment::Capline: return -_box.y / 2 - first.baseline - first.size * kCapHeight / 2;
        case BlockAlignment::Middle:
        case BlockAlignment::Midline: break;
        }
        return (height - _box.y) / 2;
    }

    bool ReadsFromRight(const Line& line) const { return _shaped.paragraphs[line.paragraph].isRightToLeft; }

    LineAlignment AlignmentOf(const Line& line) const {
        const auto own = static_cast<LineAlignment>(static_cast<int>(_style.alignment) & kAlignmentMask);
        const LineAlignment chosen =
            line.begin < line.end ? _shaped.text.FormatAt(line.begin).alignment.value_or(own) : own;
        // Left is where a paragraph's lines start; one that reads from the right starts them at the right. A text on
        // one line, such as a name beside its picture, keeps to the side that its box was laid out for.
        const bool startsAtRight = _style.wrap && ReadsFromRight(line);
        return chosen == LineAlignment::Left && startsAtRight ? LineAlignment::Right : chosen;
    }

    /// What each space gains so that a justified line fills the box. A paragraph's last line stays as it is.
    float SpaceStretch(const Line& line, size_t visibleEnd) const {
        if (AlignmentOf(line) != LineAlignment::Justified || line.end == _shaped.paragraphs[line.paragraph].end)
            return 0;
        const auto characters = std::span(_shaped.characters).subspan(line.begin, visibleEnd - line.begin);
        const auto spaces = std::ranges::count_if(characters, &ShapedText::Character::isSpace);
        return spaces > 0 ? (_box.x - line.width) / static_cast<float>(spaces) : 0;
    }

    /// `lead` is kept free before the line's first glyph.
    void Place(Line& line, float lead) {
        const size_t end = _breaker.VisibleEnd(line);
        const float stretch = SpaceStretch(line, end);
        const LineAlignment alignment = AlignmentOf(line);
        // A justified paragraph's last line keeps to the side where its lines start.
        const bool unstretched = alignment == LineAlignment::Justified && stretch == 0;
        if (alignment == LineAlignment::Center)
            line.left = (_box.x - line.width) / 2;
        else if (alignment == LineAlignment::Right || (unstretched && _style.wrap && ReadsFromRight(line)))
            line.left = _box.x - line.width;

        float pen = lead;
        // A line's share of its paragraph's visual order is the line's own visual order.
        const std::vector<ShapedGlyph>& glyphs = _shaped.paragraphs[line.paragraph].glyphs;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            if (glyph.character < line.begin || glyph.character >= end)
                continue;
            const float size = _breaker.SizeAt(glyph.character);
            float advance = glyph.advance * size;
            if (i + 1 == glyphs.size() || glyphs[i + 1].character != glyph.character)
                advance += _breaker.SpacingAt(glyph.character);
            if (_shaped.characters[glyph.character].isSpace)
                advance += stretch;
            pen = _breaker.Indent(glyph.character, pen);
            _layout._glyphs.push_back({glyph.face, glyph.index, glyph.character, Vec2(line.left + pen, line.baseline),
                                       glyph.offset * size, advance, size});
            pen += advance;
        }
    }

    TextLayout& _layout;
    const ShapedText& _shaped;
    const TextStyle& _style;
    Vec2 _box;
    LineBreaker _breaker;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _shaped(ShapedText::Of(text, style)), _fontSize(ChooseFontSize(*_shaped, style, box)) {
    Builder(*this, style, box).Run();
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width, int maxLines) {
    if (text.empty())
        return {0, 0};
    const auto shaped = ShapedText::Of(text, style);
    const LineBreaker breaker(*shaped, style, style.LargestFontSize(), width);
    const Vec2 size = breaker.Size();
    return maxLines > 0 ? Vec2(size.x, breaker.HeightOf(static_cast<size_t>(maxLines))) : size;
}

float TextLayout::WidestWord(std::string_view text, const TextStyle& style) {
    if (text.empty())
        return 0;
    const auto shaped = ShapedText::Of(text, style);
    return LineBreaker(*shaped, style, style.LargestFontSize(), std::numeric_limits<float>::infinity()).WidestWord();
}

Vec2 TextLayout::CaretPosition(size_t character) const {
    const auto startsLater = [character](const Line& line) { return line.begin > character; };
    const Line& line = *std::prev(std::find_if(_lines.begin() + 1, _lines.end(), startsLater));
    character = std::min(character, line.end);

    // The caret follows the last glyph before it, on that glyph's reading side.
    const Glyph* before = nullptr;
    for (const Glyph& glyph : _glyphs) {
        const bool precedes = glyph.character >= line.begin && glyph.character < character;
        if (precedes && (!before || glyph.character >= before->character))
            before = &glyph;
    }
    // With nothing before it the caret stands where the line starts, on its paragraph's reading side.
    const size_t reference = before ? before->character : line.begin;
    const bool isRightToLeft =
        before ? _shaped->characters[reference].isRightToLeft : _shaped->paragraphs[line.paragraph].isRightToLeft;
    float x = line.left + (isRightToLeft ? line.width : 0);
    if (before)
        x = before->origin.x + (isRightToLeft ? 0 : before->advance);

    // Spaces that hang off the line have no glyphs.
    for (size_t i = before ? reference + 1 : line.begin; i < character; ++i)
        x += _shaped->characters[i].advance * _fontSize * (isRightToLeft ? -1.0f : 1.0f);
    return {x, line.baseline};
}

} // namespace velmora
