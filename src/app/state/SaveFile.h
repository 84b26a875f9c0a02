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
    /// Null when there is none. A file that cannot be read is set aside.
    Ptr<AppStateMessage> Read();
    Snapshot Stamp(Bytes bytes) { return {std::move(bytes), ++_lastStamped}; }
    void Write(const Snapshot& snapshot);

private:
    ProtobufCache<AppStateMessage> _cache;
    std::mutex _cacheWritingLock;
    std::atomic<uint64_t> _lastStamped = 0;
    uint64_t _lastWritten = 0;
};

} // namespace velmora
