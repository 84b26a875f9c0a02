#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class BoostStreakEventMessage;

/// Runs the streak of wins that earns free boosts.
// TODO(boost-streak): the event itself; none is running yet.
class BoostStreakManager {
public:
    static BoostStreakManager& Instance();

    static int MinLevel();
    Ptr<BoostStreakEventMessage> ActiveEvent() const;
    /// The stage that the player has reached in the running streak; 0 without one.
    int Level() const { return 0; }
};

} // namespace velmora
