/*
 * Turns a string with tags into code points, a list of formats and, for each code point, the index
 * of its format. Run takes a tag or a stretch of text from the front until nothing is left. A tag
 * that is accepted changes the open styles or adds characters, and Restyle then appends the format
 * for what follows. One that is not accepted stays in the text as written. Literal does the
 * reverse, wrapping a string so that parsing it with tags gives it back unchanged.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/text/Unicode.h"

namespace velmora {
namespace {

template <typename T>
using Named = std::pair<std::string_view, T>;

constexpr std::array<Named<int>, 4> kStyleTags{{{"b", FontStyles::kBold},
                                                {"i", FontStyles::kItalic},
                                                {"u", FontStyles::kUnderline},
                                                {"s", FontStyles::kStrikethrough}}};

constexpr std::array<Named<LineAlignment>, 4> kAlignments{{{"left", LineAlignment::Left},
                                                           {"center", LineAlignment::Center},
                                                           {"right", LineAlignment::Right},
                                                           {"justified", LineAlignment::Justified}}};

constexpr int kHexadecimal = 16;
/// No honest tag asks for more, and a text from another player must not cover the screen.
constexpr float kLargestTagNumber = 1000;

template <typename T, size_t Count>
std::optional<T> Lookup(const std::array<Named<T>, Count>& table, std::string_view name) {
    // The match is exact. Tag names are lowered before they get here but values are not, so
    // "align=LEFT" is not found.
    const auto found = std::ranges::find(table, name, &Named<T>::first);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, kHexadecimal);
    // The digits must fill the whole text: "12g", an empty string and a number beyond 32 bits are
    // all refused.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

/// "24", "150%", or "+4" and "-4" relative to the whole.
std::optional<TagLength> ParseLength(std::string_view text) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // `from_chars` reads a minus but not a plus, so only the plus is taken off.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Written as a negation so that "nan", which `from_chars` accepts, is refused as well.
    if (error != std::errc() || !(std::abs(number) <= kLargestTagNumber))
        return std::nullopt;
    const std::string_view unit(end, text.end());
    // "150%" gives {1.5, 0}, "24" gives {0, 24} and "+4" gives {1, 4}, the whole plus 4. With a
    // percent sign a leading plus makes no difference, and any other unit is refused.
    if (unit == "%")
        return TagLength{number / 100, 0};
    return unit.empty() ? std::optional(TagLength{relative ? 1.0f : 0.0f, number}) : std::nullopt;
}

/// Code points in hexadecimal, joined by hyphens.
std::optional<std::u32string> ParseEmojiName(std::string_view name) {
    std::u32string sequence;
    // Runs up to and including the end, so an empty name or a trailing hyphen yields an empty
    // piece, which ParseHex refuses.
    for (size_t begin = 0; begin <= name.size();) {
        const size_t end = std::min(name.find('-', begin), name.size());
        const auto codePoint = ParseHex(name.substr(begin, end - begin));
        if (!codePoint)
            return std::nullopt;
        sequence += static_cast<char32_t>(*codePoint);
        begin = end + 1;
    }
    return Unicode::Decode(Unicode::Encode(sequence));
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote, which is both first and last, from being taken for a pair.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(int fontStyle) { _base.fontStyle = fontStyle; }

    RichText Run(std::string_view source, bool readTags) {
        // There must be a format before the first character, because Add points at the last one in
        // the list.
        Restyle();
        while (!source.empty()) {
            if (const size_t length = readTags ? ReadTag(source) : 0) {
                source.remove_prefix(length);
                continue;
            }
            // Searching from 1 steps over a "<" that has just been refused as a tag, so each round
            // takes at least one character. "1 < 2" goes in as "1 " and "< 2".
            const size_t length = std::min(source.find('<', 1), source.size());
            AddText(source.substr(0, length));
            source.remove_prefix(length);
        }
        return std::move(_text);
    }

private:
    /// Returns how much of `source` the tag at its start took; 0 when there is none.
    size_t ReadTag(std::string_view source) {
        // Another "<" before the ">" means that this one opens no tag; the later one gets its own
        // turn.
        const size_t end = source.find_first_of("<>", 1);
        if (source.front() != '<' || end == std::string_view::npos || source[end] != '>')
            return 0;
        const std::string_view tag = source.substr(1, end - 1);
        if (_literal && tag != "/noparse")
            return 0;
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string name = Unicode::ToLower(tag.substr(0, equals));
        // Without an equals sign, `equals` is the size of the tag, and the cap leaves the value
        // empty.
        const std::string_view value = Unquote(tag.substr(std::min(equals + 1, tag.size())));
        if (!(name.starts_with('/') ? Close(name.substr(1)) : Open(name, value)))
            return 0;
        Restyle();
        return end + 1;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (const auto flag = Lookup(kStyleTags, name)) {
            // Styles are flags and not stacks, so one closing tag ends a style however often it
            // was opened.
            _styles |= *flag;
            return true;
        }
        // A colour may be the tag's name itself, as in "#ff0000"; it is closed by "/color" like
        // the long form.
        if (name == "color" || name.starts_with('#'))
            return Push(_colors, Color::Parse(name == "color" ? value : name));
        if (name == "size")
            return Push(_sizes, ParseLength(value));
        if (name == "indent")
            return Push(_indents, ParseLength(value));
        if (name == "align")
            return Push(_alignments, Lookup(kAlignments, value));
        if (name == "noparse") {
            _literal = true;
            return true;
        }
        return Insert(name, value);
    }

    bool Insert(std::string_view name, std::string_view value) {
        if (name == "br") {
            Add(U"\n");
            return true;
        }
        if (name == "sprite emoji") {
            const auto sequence = ParseEmojiName(value);
            Add(sequence.value_or(U""));
            // A name that cannot be read has added nothing, and answering false leaves the tag in
            // the text.
            return sequence.has_value();
        }
        if ((name != "sprite" && name != "sprite name") || value.empty())
            return false;
        // The sprite needs a format of its own, or text already added would get it too. ReadTag
        // calls Restyle again afterwards, so the text that follows is free of it.
        Restyle();
        _text.formats.back().sprite = value;
        Add({&RichText::kSpriteCharacter, 1});
        return true;
    }

    // A closing tag with nothing open is still accepted and vanishes from the text. For stacked
    // values the enclosing one comes back.
    bool Close(std::string_view name) {
        if (const auto flag = Lookup(kStyleTags, name))
            _styles &= ~*flag;
        else if (name == "color")
            Pop(_colors);
        else if (name == "size")
            Pop(_sizes);
        else if (name == "indent")
            Pop(_indents);
        else if (name == "align")
            Pop(_alignments);
        else if (name == "noparse")
            _literal = false;
        else
            return false;
        return true;
    }

    template <typename T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <typename T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    void Restyle() {
        // Starts from the base each time, so the caller's styles survive closing tags. Several
        // tags in a row leave formats that no character uses.
        CharacterFormat& format = _text.formats.emplace_back(_base);
        format.fontStyle |= _styles;
        if (!_colors.empty())
            format.color = _colors.back();
        if (!_sizes.empty())
            format.size = _sizes.back();
        if (!_indents.empty())
            format.indent = _indents.back();
        if (!_alignments.empty())
            format.alignment = _alignments.back();
    }

    void AddText(std::string_view text) {
        // Only text from the source changes case; line breaks, emoji and sprites from tags go
        // straight to Add. Upper case wins when both flags are set.
        if (_base.fontStyle & FontStyles::kUpperCase)
            Add(Unicode::Decode(Unicode::ToUpper(text)));
        else if (_base.fontStyle & FontStyles::kLowerCase)
            Add(Unicode::Decode(Unicode::ToLower(text)));
        else
            Add(Unicode::Decode(text));
    }

    void Add(std::u32string_view characters) {
        _text.characters += characters;
        // Only the new places are filled, with the newest format, which keeps one index for each
        // character.
        _text.formatIndexes.resize(_text.characters.size(), static_cast<uint32_t>(_text.formats.size() - 1));
    }

    RichText _text;
    CharacterFormat _base;
    int _styles = FontStyles::kNormal;
    bool _literal = false;
    std::vector<Color> _colors;
    std::vector<TagLength> _sizes;
    std::vector<TagLength> _indents;
    std::vector<LineAlignment> _alignments;
};

} // namespace

RichText RichText::Parse(std::string_view source, int fontStyle, bool readTags) {
    return Parser(fontStyle).Run(source, readTags);
}

std::string RichText::Literal(std::string_view text) {
    // Only its own closing tag would end the literal run early; a "<" taken out of it cannot.
    std::string literal = "<noparse>";
    size_t from = 0;
    for (size_t at = text.find("</noparse>"); at != std::string_view::npos; at = text.find("</noparse>", from)) {
        // "a</noparse>b" becomes "<noparse>a</noparse><<noparse>/noparse>b</noparse>". The lone
        // "<" is followed by another, so it is read as text, and the rest of the inner tag is
        // literal again.
        literal.append(text.substr(from, at - from)).append("</noparse><<noparse>");
        // Steps over the "<" alone, so the remainder of the tag is copied with the next stretch.
        from = at + 1;
    }
    return literal.append(text.substr(from)).append("</noparse>");
}

} // namespace velmora
