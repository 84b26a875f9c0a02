#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace velmora {

/// A length from a tag: a part of something that is not known yet (the font size, the box's width), plus units.
struct TagLength {
    float fraction = 0;
    float units = 0;

    float Resolve(float whole) const { return fraction * whole + units; }
};

/// What the tags around a character say.
struct CharacterFormat {
    int fontStyle = FontStyles::kNormal;
    std::optional<Color> color;
    TagLength size{1, 0};
    TagLength indent;
    std::optional<LineAlignment> alignment;
    /// The asset path of the picture that stands in place of the character.
    std::string sprite;
};

/// A text with its tags read and its case flags applied: the characters to show and a format for each.
/// Anything between angle brackets that is not a known tag stays in the text.
struct RichText {
    /// Stands in the characters for an inline sprite.
    static constexpr char32_t kSpriteCharacter = 0xFFFC;

    static RichText Parse(std::string_view source, int fontStyle, bool readTags);
    /// A text to put into rich text that shows as it stands, whatever angle brackets it holds, such as what a player
    /// typed.
    static std::string Literal(std::string_view text);

    const CharacterFormat& FormatAt(size_t index) const { return formats[formatIndexes[index]]; }

    std::u32string characters;
    std::vector<uint32_t> formatIndexes;
    std::vector<CharacterFormat> formats;
};

} // namespace velmora
