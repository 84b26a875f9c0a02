#pragma once

#include "engine/core/Files.h"

#include <string_view>

namespace velmora {

/// This process's own folder under the temporary folder, named by the prefix and the process's id, emptied of what an
/// earlier process with the same id left there. A process killed at a time limit or by a crash keeps no promise to
/// clean up, and ids come round again on a busy machine: a game started on that folder would go on with the dead
/// one's player. Call it once, before the game starts on it.
Files::Path ScratchFolder(std::string_view prefix);

} // namespace velmora
