#pragma once

#include "engine/core/Files.h"

#include <optional>
#include <string>
#include <string_view>

/// The desktop's links into the game, "velmora://host/path?query", which the browser hands to the program it names for
/// the scheme: as the link of a start, or, while a copy already runs on the data folder, left in that folder for it.
namespace velmora::DeepLinks {

inline constexpr std::string_view kScheme = "velmora";
inline constexpr size_t kLongestLink = 2048;

/// The link with its scheme and host in lower case; nothing for a text that is not plainly one of the game's: another
/// scheme, no host, a fragment, a character outside printable ASCII or one that a link does not carry unescaped, a
/// broken escape, or more than `kLongestLink` characters.
std::optional<std::string> Parse(std::string_view text);

/// Leaves the link for the copy of the game that has the data folder, which hands it to the game within a second.
/// False when it cannot be written.
bool HandTo(const Files::Path& dataFolder, const std::string& link);

/// Where the links that are left for a running copy wait; a file a link.
Files::Path InboxOf(const Files::Path& dataFolder);

/// Hands each link left in the running game's data folder to it, oldest first, and removes it; a file that holds no
/// link of the game's is only removed. Called at the start of frames.
void DeliverLeftLinks();

} // namespace velmora::DeepLinks
