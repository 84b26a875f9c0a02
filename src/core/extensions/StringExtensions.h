#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// `text` without the first occurrence of `unwanted`.
std::string RemoveSubstring(std::string_view text, std::string_view unwanted);

/// `path` without the last "." of its last segment and what follows it.
std::string RemoveExtension(std::string_view path);

/// Whether `source` is an absolute http or https address.
bool CheckValidURL(std::string_view source);

bool ContainsArabic(std::string_view source);
bool ContainsHiraganaOrKatakana(std::string_view source);
bool ContainsCJK(std::string_view source);

/// The code points of `source` in reverse order.
std::string Reversed(std::string_view source);

/// Cuts `source` into pieces of at most `chunkSize` UTF-16 units, the backend's measure of length.
/// A code point is never split.
std::vector<std::string> Chunked(std::string_view source, int chunkSize);

} // namespace velmora
