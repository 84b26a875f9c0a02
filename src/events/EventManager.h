#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Passes the start and the end of each level on to the live events.
// TODO(events): the level hooks, the popups and the time windows; no window is active yet.
class EventManager {
public:
    static EventManager& Instance();

    bool IsActive(int64_t startTime, int64_t endTime) const;
};

} // namespace velmora
