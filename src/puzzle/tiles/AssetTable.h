#pragma once

#include <map>
#include <string>

namespace velmora {

/// A kind's resource paths by key, one table for each ruleset family that draws it differently.
using AssetTable = std::map<std::string, std::string, std::less<>>;

/// The path under that key, or the empty text where the table has none.
inline std::string AssetPath(const AssetTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

} // namespace velmora
