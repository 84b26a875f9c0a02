#pragma once

#include "core/events/VxEvent.h"

namespace velmora {

/// Raised when the player hides a chat entry, so that every open chat rebuilds its list.
struct ChatHiddenMessages {
    static VxEvent<>& Changed();
};

} // namespace velmora
