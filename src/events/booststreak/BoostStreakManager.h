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
    /// The player's stage in the active event; 0 for none.
    int StreakLevel() const { return 0; }
    void AdvanceLevel() {}
    void RetreatLevel() {}
};

} // namespace velmora
