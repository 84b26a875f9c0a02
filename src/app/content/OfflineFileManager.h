#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Delegate.h"

#include <string>

namespace velmora {

/// Keeps files of the content network on the device after their first download. They are never refreshed.
class OfflineFileManager {
public:
    static OfflineFileManager& Instance();

    bool IsFileDownloaded(const std::string& remotePath) const;
    /// The handler gets the local path, within the call when the file is there, or an empty text.
    void DownloadFile(const std::string& remotePath, Action<std::string> doneHandler);
    /// The handler gets no bytes when the download fails.
    static void DownloadBytes(const std::string& remotePath, Action<ByteView> doneHandler);
    /// Leaves a whole file or none, and answers which.
    static bool SaveBytes(const std::string& remotePath, ByteView bytes);
};

} // namespace velmora
