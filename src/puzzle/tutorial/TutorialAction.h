#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// What a tutorial step waits for.
// TODO(tutorial): the actions, and passing the player's moves on to them.
class TutorialAction : public Object {
public:
    static void OnSwapMade() {}
    static void OnTapMade() {}
};

} // namespace velmora
