/*
 * Edits, checks and cuts UTF-8 text. The script tests share one scan that decodes code point by
 * code point and stops at the first one within a table of ranges. Reversing and chunking also work
 * on whole code points, while the removal functions work on bytes.
 */
#include "core/extensions/StringExtensions.h"

#include "engine/net/Url.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <span>

namespace velmora {
namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first;
    char32_t last;
};

constexpr CodeRange kArabicRanges[] = {
    {0x0600, 0x06FF},   {0x0750, 0x077F},   {0x08A0, 0x08FF},   {0xFB50, 0xFDFF},   {0xFE70, 0xFEFF},
    {0x10E60, 0x10E7F}, {0x10EC0, 0x10EFF}, {0x1EC70, 0x1ECBF}, {0x1ED00, 0x1ED4F}, {0x1EE00, 0x1EEFF},
};

// The range from 0xFF00 also holds full-width Latin letters and digits, so these count as kana
// here.
constexpr CodeRange kKanaRanges[] = {
    {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0xFF00, 0xFFEF}, {0x1B000, 0x1B16F},
};

// Takes in Korean and CJK punctuation but shares no code point with kKanaRanges, so text purely in
// hiragana is not CJK here.
constexpr CodeRange kCjkRanges[] = {
    {0x1100, 0x11FF}, {0x2E80, 0x2EFF}, {0x3000, 0x303F},   {0x3131, 0x318F}, {0x31C0, 0x31EF},
    {0x3200, 0x32FF}, {0x3400, 0x4DB5}, {0x4E00, 0x9FCC},   {0xA960, 0xA97F}, {0xAC00, 0xD7FF},
    {0xF900, 0xFAD9}, {0xFE30, 0xFE4F}, {0x20000, 0x3134F},
};

bool ContainsAnyOf(std::string_view source, std::span<const CodeRange> ranges) {
    for (size_t offset = 0; offset < source.size();) {
        // Next moves `offset` past the code point it reads, which is what advances the loop.
        const char32_t value = Unicode::Next(source, offset);
        if (std::ranges::any_of(ranges,
                                [value](CodeRange range) { return range.first <= value && value <= range.last; })) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string RemoveSubstring(std::string_view text, std::string_view unwanted) {
    std::string result(text);
    // An empty `unwanted` is found at 0 and erases nothing.
    if (const size_t position = result.find(unwanted); position != std::string::npos) {
        result.erase(position, unwanted.size());
    }
    return result;
}

std::string RemoveExtension(std::string_view path) {
    // Looking for dots and separators together keeps a dot in a folder name from counting: "a.b/c"
    // stays whole, while "a/b.tar.gz" becomes "a/b.tar".
    const size_t last = path.find_last_of("./\\");
    const bool hasExtension = last != std::string_view::npos && path[last] == '.';
    return std::string(hasExtension ? path.substr(0, last) : path);
}

bool CheckValidURL(std::string_view source) {
    const std::optional<Url> url = Url::Parse(std::string(source));
    return url && (url->scheme == "http" || url->scheme == "https");
}

bool ContainsArabic(std::string_view source) {
    return ContainsAnyOf(source, kArabicRanges);
}

bool ContainsHiraganaOrKatakana(std::string_view source) {
    return ContainsAnyOf(source, kKanaRanges);
}

bool ContainsCJK(std::string_view source) {
    return ContainsAnyOf(source, kCjkRanges);
}

std::string Reversed(std::string_view source) {
    std::u32string codePoints = Unicode::Decode(source);
    std::ranges::reverse(codePoints);
    return Unicode::Encode(codePoints);
}

std::vector<std::string> Chunked(std::string_view source, int chunkSize) {
    std::vector<std::string> pieces;
    if (chunkSize <= 0) {
        return pieces;
    }
    // Starting without room makes the first code point open a piece, so `back()` is valid below
    // and empty text gives no pieces.
    int room = 0;
    for (char32_t codePoint : Unicode::Decode(source)) {
        const int units = Unicode::Utf16Length(codePoint);
        // With a size of 3, "ab" leaves room for 1, so a following emoji of 2 units starts a new
        // piece.
        if (units > room) {
            pieces.emplace_back();
            room = chunkSize;
        }
        Unicode::Append(pieces.back(), codePoint);
        room -= units;
    }
    return pieces;
}

} // namespace velmora
