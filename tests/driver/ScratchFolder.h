#pragma once

#include "engine/core/Files.h"

#include <string_view>

namespace velmora {

/// This process's own folder under the temporary folder, named by the prefix and the process's id, emptied of what an
/// earlier process with the same id left there. A process killed at a time limit or by a crash keeps no promise to
/// clean up, and ids come round again on a busy machine: a game started on that folder would go on with the dead
/// one's player. Call it once, before the game starts on it.
Files::Path ScratchFolder(std::string_view prefix);

/// A `ScratchFolder` that is removed when its owner goes, however the run that used it ended: two programs that run at
/// once each play on a folder of their own, and neither leaves one behind. Made before the game starts on it, so that
/// it goes after the game has shut down.
class OwnScratchFolder {
public:
    explicit OwnScratchFolder(std::string_view prefix);
    ~OwnScratchFolder();
    OwnScratchFolder(const OwnScratchFolder&) = delete;
    OwnScratchFolder& operator=(const OwnScratchFolder&) = delete;

    const Files::Path& Path() const { return _path; }

private:
    Files::Path _path;
};

} // namespace velmora
