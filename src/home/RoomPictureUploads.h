#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

#include <string>

namespace velmora {

/// Where the home sends a picture of the room as the player decorates it, at the stages that the server asks for: the
/// first contribution's. Without one, no picture is taken.
struct RoomPictureUploads {
    struct Entry {
        /// Pictures the screen at the end of this frame and sends it under the room and its cells done; ends with the
        /// upload, which says whether it went and, if not, why.
        Routine (*upload)(std::string room, std::string cellsDone, Action<bool, std::string> done) = nullptr;
    };
};

} // namespace velmora
