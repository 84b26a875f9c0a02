/*
 * Decides which emoji sequences the colour font draws as one picture and swaps those in a text for
 * sprite tags. Text is cut into graphemes first, and only those that may hold an emoji are
 * searched, since each membership test shapes its sequence.
 */
#include "ui/text/fonts/EmojiSpriteSet.h"

#include "engine/core/Strings.h"
#include "engine/text/FontFace.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Unicode.h"

namespace velmora {
namespace {

/// No emoji has more code points, and a text from another player must not cost more to scan.
constexpr size_t kLongestSequence = 10;

bool MayHoldEmoji(std::string_view text) {
    return std::ranges::any_of(Unicode::Decode(text), [](char32_t character) {
        return character == Unicode::kEmojiSelector || Unicode::IsEmojiByDefault(character);
    });
}

// Joins the code points in lower-case hex: U+1F44D with U+1F3FD gives the code "1f44d-1f3fd".
std::string TagFor(std::u32string_view sequence) {
    std::vector<std::string> codes;
    for (char32_t character : sequence)
        codes.push_back(Format("{0:x}", static_cast<int>(character)));
    return Concat("<sprite emoji=\"", Join(codes, "-"), "\">");
}

} // namespace

bool EmojiSpriteSet::Contains(std::string_view sequence) const {
    const auto shaped = ShapedText::Of(sequence, {});
    // A trailing joiner has no width, so an emoji followed by one could otherwise pass as a single
    // picture and swallow the joiner.
    if (shaped->text.characters.ends_with(Unicode::kZeroWidthJoiner))
        return false;
    const std::vector<ShapedGlyph>& glyphs = shaped->paragraphs.front().glyphs;
    const auto isColor = [](const ShapedGlyph& glyph) { return glyph.face && glyph.face->IsColor(); };
    const auto isDrawn = [](const ShapedGlyph& glyph) { return glyph.advance > 0; };
    // Glyphs without width may accompany the picture, but two with width mean that the font has no
    // joint picture for the sequence.
    return std::ranges::all_of(glyphs, isColor) && std::ranges::count_if(glyphs, isDrawn) == 1;
}

std::string EmojiSpriteSet::ReplaceWithTags(std::string_view text) const {
    if (!MayHoldEmoji(text))
        return std::string(text);
    std::string result;
    const std::vector<size_t> boundaries = Unicode::GraphemeBoundaries(text);
    for (size_t i = 1; i < boundaries.size(); ++i) {
        const std::string_view grapheme = text.substr(boundaries[i - 1], boundaries[i] - boundaries[i - 1]);
        result += MayHoldEmoji(grapheme) ? ReplaceInGrapheme(grapheme) : std::string(grapheme);
    }
    return result;
}

std::string EmojiSpriteSet::ReplaceInGrapheme(std::string_view grapheme) const {
    const std::u32string characters = Unicode::Decode(grapheme);
    std::string result;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // Goes from the longest prefix down: of three code points with only the first two in the
        // set, 3 fails, 2 becomes a tag and the third is tried alone.
        size_t length = std::min(rest.size(), kLongestSequence);
        while (length > 0 && !Contains(Unicode::Encode(rest.substr(0, length))))
            --length;
        result += length > 0 ? TagFor(rest.substr(0, length)) : Unicode::Encode(rest.substr(0, 1));
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    return result;
}

DESCRIBE(EmojiSpriteSet) {}

} // namespace velmora
