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
    void AdvanceLevel() {}
    void RetreatLevel() {}
};

} // namespace velmora
