#pragma once

#include "engine/core/Files.h"

namespace velmora {

/// Keeps every other copy of the game out of a data folder, until it is dropped or the process dies.
class DataFolderLock {
public:
    /// Throws `PlatformError` when another copy has the folder.
    explicit DataFolderLock(const Files::Path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _file;
};

} // namespace velmora
