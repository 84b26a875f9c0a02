#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LeaderboardEventMessage;

/// Runs the score leaderboards and the races.
// TODO(leaderboards): the events themselves; none is running yet.
class LeaderboardManager {
public:
    static LeaderboardManager& Instance();

    static int MinLevel();
    std::vector<Ptr<LeaderboardEventMessage>> ActiveEvents() const;
};

} // namespace velmora
