#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operations on ASCII text: names, paths and content. Text for players goes through engine/text/Unicode.h.

namespace velmora {

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsText(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Absent unless the whole text, less surrounding blanks, is a number that fits.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A hash that is the same in every run and on every machine.
uint64_t StableHash(std::string_view text);

} // namespace velmora
