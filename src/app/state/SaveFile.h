#pragma once

#include "messages/app/AppStateMessage.h"
#include "services/cache/ProtobufCache.h"

#include <mutex>

namespace velmora {

/// The file of the saved state. Any thread may use it, and a slow write never replaces a later one.
class SaveFile : public Object {
public:
    /// A state's bytes, with their place in the order of the saves.
    struct Snapshot {
        Bytes bytes;
        uint64_t number = 0;
    };

    SaveFile();

    const std::string& Path() const { return _cache.CachePath(); }
    /// Null when there is none. A file that cannot be read is set aside; one that cannot even be set aside is never
    /// written over.
    Ptr<AppStateMessage> Read();
    /// Where the last read put a file that it could not read; empty when it put none aside.
    const std::string& SetAsidePath() const { return _cache.SetAsidePath(); }
    Snapshot Stamp(Bytes bytes) { return {std::move(bytes), ++_lastStamped}; }
    /// Empty when the snapshot is on disk, or a later one is.
    std::error_code Write(const Snapshot& snapshot);

private:
    ProtobufCache<AppStateMessage> _cache;
    std::mutex _cacheWritingLock;
    std::atomic<uint64_t> _lastStamped = 0;
    uint64_t _lastWritten = 0;
    /// An unreadable file that is still in place holds what may be the only copy of the player.
    bool _keepsUnreadable = false;
};

} // namespace velmora
