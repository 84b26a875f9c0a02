#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Ptr.h"

#include <map>

namespace velmora {

class ExpansionRoomMessage;

/// Keeps decoded room data for the whole run, so that a rebuild of the content decodes only what has changed.
class RoomCache {
public:
    static RoomCache& Instance();

    /// For a repeated room, `roomBytes` are its base room's, and the result has ids and text keys of its own.
    Ptr<ExpansionRoomMessage> Parse(int64_t key, const Bytes& roomBytes);
    bool IsCached(int64_t id) const { return roomCache.contains(id); }

private:
    struct RoomCacheItem {
        Bytes bytes;
        Ptr<ExpansionRoomMessage> room;
    };

    std::map<int64_t, RoomCacheItem> roomCache;
};

} // namespace velmora
