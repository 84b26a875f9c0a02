#pragma once

#include "core/collections/Contributions.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameObject;

/// What features show on the pause dialog of a level as it opens, under the dialog's object.
struct PauseDialogShown {
    struct Entry {
        void (*shown)(const Ref<GameObject>& dialog) = nullptr;
    };
};

} // namespace velmora
