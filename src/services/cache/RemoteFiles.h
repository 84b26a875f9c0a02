#pragma once

#include <string>

namespace velmora::RemoteFiles {

/// Where the download of an address is kept in the data folder; empty for an empty address. No two addresses share a
/// file, and no address can lead out of the folder.
std::string GetCachedPath(std::string_view address);

} // namespace velmora::RemoteFiles
