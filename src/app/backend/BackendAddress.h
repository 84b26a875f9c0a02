#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Where the backend is. The launch option `backend` is "local" (one is started inside the game on first use, with its
/// database in the data folder), "off", or an address such as "https://example.com".
namespace velmora::BackendAddress {

/// The file of the built-in backend's players, in the data folder.
inline constexpr char kBuiltInFile[] = "backend.sqlite";

bool IsOff();
/// The built-in backend was asked for and could not start, so the game plays offline.
bool BuiltInFailed();
/// Why the data folder refused a write when the built-in backend failed (a full disk, a folder that cannot be
/// written): the game's own problem, not its file's. Empty when the folder took the write.
std::error_code BuiltInProblem();

/// The address of a path such as "/api/3001/v1/data".
std::string Api(const std::string& path);
/// Whether the address is one of the backend's own, the only place that is shown the player's session.
bool IsBackend(std::string_view address);
/// The address of the realtime socket, without a query.
std::string Socket();
/// The root of the downloadable content files. It ends in "/3001".
std::string RemoteContextRoot();
/// The host of the downloaded videos: the setting "contentNetworkRoot", else the content's root.
std::string ContentNetworkRoot();

} // namespace velmora::BackendAddress
