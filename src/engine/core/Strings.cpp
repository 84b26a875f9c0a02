/*
 * Helpers that work byte by byte and ignore the locale, so bytes outside ASCII pass through
 * unchanged. Trimming, word splitting and number parsing share one set of blanks, and the four
 * number parsers share one template.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The result is a view into the caller's text and must not outlive it. For " ab " the first kept
// index is 1 and the last 2, giving length 2.
std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus, so it is removed here.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Checking `end` rejects trailing characters, as in "12px"; `error` catches values out of
    // range, such as "3000000000" for an int32_t.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal rather than reading past the
    // shorter.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// The search goes on behind each match, so replaced text is not searched again: "aaa" with "aa"
// turned into "b" gives "ba". An empty `from` returns the text unchanged; it would otherwise match
// at 0 forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is added even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // After trimming, the text starts with a non-blank, so each word has at least one character
    // and the loop advances.
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text)) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return result;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return Parse<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

uint64_t StableHash(std::string_view text) {
    constexpr uint64_t kFnvOffset = 14695981039346656037ull;
    constexpr uint64_t kFnvPrime = 1099511628211ull;
    uint64_t hash = kFnvOffset;
    // Read as unsigned, because a signed char would extend bytes above 127 and make the hash
    // depend on the platform.
    for (unsigned char c : text) {
        hash = (hash ^ c) * kFnvPrime;
    }
    return hash;
}

} // namespace velmora
