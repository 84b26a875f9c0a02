#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/text/Font.h"

namespace velmora {

/// The low byte says where lines lie across the box, the high byte where the text lies down it.
NAMED_ENUM(TextAlignment, TopLeft = 257, Top = 258, TopRight = 260, TopJustified = 264, Left = 513, Center = 514,
           Right = 516, Justified = 520, BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, BaselineLeft = 2049,
           Baseline = 2050, BaselineRight = 2052, MidlineLeft = 4097, Midline = 4098, MidlineRight = 4100,
           CaplineLeft = 8193, Capline = 8194, CaplineRight = 8196);

enum class LineAlignment { Left = 1, Center = 2, Right = 4, Justified = 8 };

/// What happens to text that is too much for its box.
NAMED_ENUM(TextOverflow, Overflow, Ellipsis, Truncate);

/// Flags for TextStyle::fontStyle.
namespace FontStyles {
constexpr int kNormal = 0;
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 4;
constexpr int kLowerCase = 8;
constexpr int kUpperCase = 16;
constexpr int kStrikethrough = 64;
} // namespace FontStyles

/// The settings that decide where a text's characters go. Sizes are in the units of the box.
struct TextStyle {
    Font font;
    /// A language code such as "ja" or "zh_hant", for the regional forms of Han characters.
    std::string language;
    float fontSize = 32;
    /// Takes the largest size from minFontSize to maxFontSize at which the text fits.
    bool autoSize = false;
    float minFontSize = 14;
    /// 0 stands for fontSize, so that an auto-sized text only ever shrinks.
    float maxFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Wrapping, a paragraph's last line takes a word from the line above rather than hold one word alone. Only a
    /// break at a space moves: scripts that break between letters keep their lines as they are.
    bool keepLastWordsTogether = false;
    /// Wrapping, a word too long for a line of its own goes on over the next lines, broken between two of its
    /// characters, at the text's size: for what players write, such as a long link. Without it such a word is split
    /// too, but the text counts as not fitting, and an auto-sized one shrinks.
    bool breakLongWords = false;
    TextOverflow overflow = TextOverflow::Overflow;
    int fontStyle = FontStyles::kNormal;
    /// Off, tags are shown as they are written: for whatever a player typed.
    bool richText = true;
    /// A multiple of the normal distance between lines.
    float lineSpacing = 1;
    /// Added between characters, in ems.
    float characterSpacing = 0;

    float LargestFontSize() const { return autoSize && maxFontSize > 0 ? maxFontSize : fontSize; }
    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is painted. Lengths are in ems, so that one look serves every size; weight, outline and
/// shadow softness together can reach about 0.2.
struct TextLook {
    /// Thickens (or, below 0, thins) every stroke by this much on each side.
    float weight = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// There is a shadow while this is not transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0;
    /// Multiplies the colour from the top of each line to its baseline.
    bool gradient = false;
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{1, 1, 1, 1};
    bool overrideColorTags = false;
    /// Later characters keep their place but are not drawn; below 0, all are.
    int maxVisibleCharacters = -1;

    bool operator==(const TextLook&) const = default;
};

} // namespace velmora
