#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class GameObject;

/// The live events' panels at the foot of the level-start dialog: first the claims of finished events, then the
/// joins of new ones, then the events in progress, in the order of their keys. The first contribution that shows a
/// panel in the container ends the walk, so the dialog shows one at most.
struct LevelStartPanels {
    struct Entry {
        /// Shows the event's panel in the container and answers true, or answers false when it has none to show.
        bool (*show)(const Ref<GameObject>& container) = nullptr;
    };

    static bool ShowFirst(const Ref<GameObject>& container);
};

} // namespace velmora
