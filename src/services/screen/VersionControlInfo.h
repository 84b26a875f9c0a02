#pragma once

#include <string_view>

namespace velmora::VersionControlInfo {

/// The branch that the build was made from. Builds are not stamped with one.
inline constexpr std::string_view BranchName;

} // namespace velmora::VersionControlInfo
