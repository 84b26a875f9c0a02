#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace velmora {

class Boost;

/// What a tutorial step waits for.
// TODO(tutorial): the actions, and passing the player's moves on to them.
class TutorialAction : public Object {
public:
    static void OnSwapMade() {}
    static void OnTapMade() {}
    static void OnBoostSelected() {}
    static void OnBoostUsedOnSlot(const Ptr<Boost>&) {}
};

} // namespace velmora
