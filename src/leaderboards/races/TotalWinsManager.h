#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Runs the race for the most wins.
// TODO(races): everything but the minimum level.
class TotalWinsManager {
public:
    static TotalWinsManager& Instance();

    static int MinLevel();
    void HandleGameWon() {}
};

} // namespace velmora
