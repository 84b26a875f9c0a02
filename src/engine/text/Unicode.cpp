/*
 * Reads, measures, splits and filters UTF-8 text, with ICU supplying the character data and the
 * break rules. Next and Append are the base: nearly every loop here decodes with the one and
 * writes with the other, so malformed input comes out as replacement characters. Boundaries come
 * from ICU in UTF-16 units and are converted to code point indexes, and for UTF-8 callers on to
 * byte offsets. The break iterators are kept per thread, because each holds the text it is working
 * on.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace velmora::Unicode {
namespace {

constexpr char32_t kLastSingleUnit = 0xFFFF;

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// ICU also reports warnings, such as falling back to a default locale; U_FAILURE lets those pass.
void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode data is unavailable: ") + u_errorName(status));
}

using IteratorFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> MakeIterator(IteratorFactory factory, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Owned before the status is checked, so that nothing leaks when Require throws.
    std::unique_ptr<icu::BreakIterator> iterator(factory(icu::Locale(locale), status));
    Require(status);
    return iterator;
}

/// The one-kana particles after which a Japanese phrase ends, and so a line may break.
constexpr std::u32string_view kJapaneseParticles = U"はがをにのでともへやかねよなてわぞさ";

bool IsHiragana(char32_t codePoint) {
    return codePoint >= U'\u3041' && codePoint <= U'\u309F';
}

/// The iterator's boundaries as code point indexes.
std::vector<size_t> Boundaries(icu::BreakIterator& iterator, std::u32string_view codePoints) {
    // The iterator reads from this string while it runs, so the string has to outlive the loop.
    const icu::UnicodeString units = ToIcu(Encode(codePoints));
    iterator.setText(units);
    std::vector<size_t> boundaries;
    size_t index = 0;
    int unit = 0;
    for (int32_t at = iterator.first(); at != icu::BreakIterator::DONE; at = iterator.next()) {
        // Walks the code points alongside ICU's offsets: for a letter, an emoji and a letter, the
        // offsets 0, 1, 3, 4 become the indexes 0, 1, 2, 3. Empty text gives the single boundary
        // 0.
        while (unit < at && index < codePoints.size())
            unit += Utf16Length(codePoints[index++]);
        boundaries.push_back(index);
    }
    return boundaries;
}

bool Has(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property);
}

} // namespace

// `offset` must be below the text's size. It always moves on by at least one byte, also over
// malformed input, which yields U+FFFD; the loops that call this end because of it.
char32_t Next(std::string_view text, size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (char32_t codePoint : codePoints)
        Append(text, codePoint);
    return text;
}

void Append(std::string& text, char32_t codePoint) {
    // U8_APPEND_UNSAFE does not check its input, and neither surrogates nor values past U+10FFFF
    // have a valid UTF-8 form.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = kReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

int Utf16Length(char32_t codePoint) {
    return codePoint > kLastSingleUnit ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();)
        units += Utf16Length(Next(text, offset));
    return units;
}

// Never cuts a surrogate pair in half: a letter and an emoji take 3 units, so a limit of 2 returns
// the letter alone. The result points into `text`.
std::string_view Utf16Prefix(std::string_view text, int units) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        units -= Utf16Length(Next(text, offset));
        if (units < 0)
            return text.substr(0, start);
    }
    return text;
}

std::string Printable(std::string_view text, int units, bool keepLineBreaks) {
    std::string printable;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        // Skipped before the units are counted, so dropped control characters use up none of the
        // limit.
        if (IsControl(codePoint) && !(keepLineBreaks && codePoint == U'\n')) {
            continue;
        }
        units -= Utf16Length(codePoint);
        if (units < 0) {
            break;
        }
        Append(printable, codePoint);
    }
    return printable;
}

std::vector<size_t> GraphemeBoundaries(std::u32string_view codePoints) {
    thread_local const auto iterator = MakeIterator(&icu::BreakIterator::createCharacterInstance, "");
    return Boundaries(*iterator, codePoints);
}

std::vector<size_t> GraphemeBoundaries(std::string_view text) {
    std::vector<size_t> boundaries = GraphemeBoundaries(Decode(text));
    size_t offset = 0;
    size_t index = 0;
    // Converts in place from code point index to byte offset. One forward pass is enough because
    // the boundaries ascend: for "éa", with é as one code point, 0, 1, 2 become 0, 2, 3.
    for (size_t& boundary : boundaries) {
        for (; index < boundary; ++index)
            Next(text, offset);
        boundary = offset;
    }
    return boundaries;
}

std::vector<size_t> LineBreaks(std::u32string_view codePoints, std::string_view language) {
    // Strict rules keep small kana, long-vowel marks and closing punctuation with what they follow. Japanese
    // breaks between phrases, not inside a word; Korean separates its words with spaces and breaks only there.
    const std::string_view base = language.substr(0, language.find_first_of("_-"));
    const char* locale = base == "ja" ? "ja@lb=strict;lw=phrase" : "en@lb=strict";
    // Filled on first use, with at most one entry for each of the two locales above. The
    // transparent comparison finds a key without building a string.
    thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    auto found = iterators.find(locale);
    if (found == iterators.end())
        found = iterators.emplace(locale, MakeIterator(&icu::BreakIterator::createLineInstance, locale)).first;
    std::vector<size_t> breaks = Boundaries(*found->second, codePoints);
    if (base == "ja") {
        // The phrases sometimes end inside an ending, as in 片づけま|しょう: between two kana a phrase may end only
        // after a particle.
        std::erase_if(breaks, [&](size_t at) {
            // The start and end of the text always stay. A break between ま and し goes, while one
            // between は and し stays, as は is a particle.
            return at > 0 && at < codePoints.size() && IsHiragana(codePoints[at - 1]) && IsHiragana(codePoints[at]) &&
                   kJapaneseParticles.find(codePoints[at - 1]) == std::u32string_view::npos;
        });
    }
    if (base == "ko") {
        std::erase_if(breaks, [&](size_t at) {
            // A break after a space survives, because the space before it is not a letter. Latin
            // letters next to Hangul are held together too.
            return at > 0 && at < codePoints.size() && IsLetter(codePoints[at - 1]) && IsLetter(codePoints[at]);
        });
    }
    return breaks;
}

std::string ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

bool IsWhiteSpace(char32_t codePoint) {
    return Has(codePoint, UCHAR_WHITE_SPACE);
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

// True for the decimal digits of every script, not only 0 to 9, so subtracting '0' from a match
// does not always give its value.
bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool IsLetterOrDigit(char32_t codePoint) {
    return IsLetter(codePoint) || IsDigit(codePoint);
}

bool IsNonSpacingMark(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_NON_SPACING_MARK;
}

bool IsControl(char32_t codePoint) {
    // Tabs and line breaks count as controls; format characters such as the zero-width joiner do
    // not.
    return u_charType(static_cast<UChar32>(codePoint)) == U_CONTROL_CHAR;
}

bool IsRightToLeft(char32_t codePoint) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(codePoint));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsInvisible(char32_t codePoint) {
    return Has(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsEmojiByDefault(char32_t codePoint) {
    // Symbols that show as text unless a variation selector follows, such as U+2764, are not
    // included.
    return Has(codePoint, UCHAR_EMOJI_PRESENTATION);
}

// The isolate stops right-to-left text from reordering the numbers and punctuation around it. Text
// without such letters is returned unchanged.
std::string Isolated(std::string_view text) {
    const std::u32string codePoints = Decode(text);
    if (std::ranges::none_of(codePoints, IsRightToLeft))
        return std::string(text);
    std::string isolated;
    Append(isolated, kFirstStrongIsolate);
    isolated += text;
    Append(isolated, kPopDirectionalIsolate);
    return isolated;
}

std::string WithoutHiddenCharacters(std::string_view text, bool keepLineBreaks) {
    const auto isHidden = [](char32_t c) {
        // Removes directional overrides and isolates, so apply Isolated after this, not before.
        // U+200C and U+200D stay, since scripts and emoji sequences need them to join correctly.
        return c == 0x180E || c == 0x200B || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
               c == 0xFEFF;
    };
    std::string kept;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        if (isHidden(codePoint) || (IsControl(codePoint) && !(keepLineBreaks && codePoint == U'\n'))) {
            continue;
        }
        Append(kept, codePoint);
    }
    return kept;
}

// Wider than IsBlank: a lone zero-width joiner shows nothing but is not blank. Empty text gives
// true.
bool ShowsNothing(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        if (!IsWhiteSpace(codePoint) && !IsControl(codePoint) && !IsInvisible(codePoint)) {
            return false;
        }
    }
    return true;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view Trim(std::string_view text) {
    // Starting at the end makes text of nothing but white space come out empty. Otherwise the
    // first visible character sets `begin` and the last one `end`: " a b " gives 1 and 4.
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (IsWhiteSpace(Next(text, offset)))
            continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::string CasedLettersWithoutAccents(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        return {};
    }
    // Decomposition splits é into e and a combining mark, and the category test below drops the
    // mark: "Élan 2" gives "Elan". Letters of scripts without case are dropped as well. A failure
    // gives an empty result rather than an exception.
    const icu::UnicodeString decomposed = decomposer->normalize(ToIcu(text), status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::string letters;
    for (int32_t index = 0; index < decomposed.length();) {
        const UChar32 codePoint = decomposed.char32At(index);
        const int8_t category = u_charType(codePoint);
        if (category == U_UPPERCASE_LETTER || category == U_LOWERCASE_LETTER) {
            Append(letters, static_cast<char32_t>(codePoint));
        }
        // A code point beyond U+FFFF takes two units; a step of one would land inside its pair.
        index += U16_LENGTH(codePoint);
    }
    return letters;
}

} // namespace velmora::Unicode
