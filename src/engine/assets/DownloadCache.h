#pragma once

#include "engine/core/Files.h"

#include <chrono>

namespace velmora {

/// Keeps downloaded files on disk by their address. An entry goes when it has not been used for too long, or, least
/// recently used first, when room is needed. The files themselves are all the state, so it is a cheap value that a
/// worker thread may take a copy of.
class DownloadCache {
public:
    DownloadCache(Files::Path folder, uint64_t maxBytes, std::chrono::seconds expiry);

    bool Contains(const std::string& url) const;
    /// Where the entry's file is, or would be. Nothing of the address itself goes into the path.
    Files::Path PathOf(const std::string& url) const;
    /// Starts the entry's expiry again.
    void MarkAsUsed(const std::string& url) const;

    /// False when the file cannot be written or is larger than the whole cache.
    bool Store(const std::string& url, ByteView bytes) const;
    /// Where a download of the address is to be written, for `Adopt`; beside the folder, so that making room never
    /// takes it. Makes its folder.
    Files::Path PrepareIncoming(const std::string& url) const;
    /// Moves the address's finished download in, as Store would write it.
    bool Adopt(const std::string& url) const;
    void Remove(const std::string& url) const;
    void Clear() const;

private:
    bool HasExpired(std::filesystem::file_time_type lastUse) const;
    void MakeRoomFor(uint64_t bytes) const;
    Files::Path IncomingPathOf(const std::string& url) const;

    Files::Path _folder;
    uint64_t _maxBytes;
    std::chrono::seconds _expiry;
};

} // namespace velmora
