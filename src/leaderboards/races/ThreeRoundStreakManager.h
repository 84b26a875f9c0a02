#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Runs the race of three win streaks.
// TODO(races): everything but the minimum level.
class ThreeRoundStreakManager {
public:
    static ThreeRoundStreakManager& Instance();

    static int MinLevel();
    void HandleGameWon() {}
    void HandleGameLost() {}
};

} // namespace velmora
