#pragma once

#include "puzzle/control/PuzzleConfig.h"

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

/// A kind's picture on the goal list and its template, or the stem of its templates' names.
struct KindPaths {
    const char* ingredientImage;
    const char* prefab;
};

/// A kind's paths for each ruleset family: the collapse family keeps its kinds' resources in folders of its own.
struct FamilyKindPaths {
    KindPaths usual;
    KindPaths collapse;

    /// The paths of the ruleset being played.
    const KindPaths& Current() const { return PuzzleConfig::IsCollapse() ? collapse : usual; }
};

} // namespace velmora
