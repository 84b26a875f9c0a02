#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class LeaderboardEventMessage;

/// The start of the race with unlimited lives, which hands out its hour of lives.
// TODO(races): the dialog itself; until it exists it closes at once.
class InfiniteEnergyBoostStartView {
public:
    static void Present(const Ptr<LeaderboardEventMessage>& /*event*/, const Action<>& closed) { closed.InvokeIfSet(); }
};

} // namespace velmora
