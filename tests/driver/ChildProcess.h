#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

/// Runs `body` in a forked child and answers the text that it returned, once the child has exited; nothing when the
/// process could not be made, or the child did not finish cleanly. The child flushes the standard streams and leaves
/// with `_exit`, so that nothing of the parent is torn down twice.
std::optional<std::string> RunInChild(const std::function<std::string()>& body);

} // namespace velmora
