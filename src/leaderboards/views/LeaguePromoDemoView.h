#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class ScoreLeaderboard;

/// Tells the player of a promotion to the next league or a fall to the one below.
// TODO(leaderboard-views): the dialog itself; until it exists it completes at once.
class LeaguePromoDemoView {
public:
    static void Present(const Ptr<ScoreLeaderboard>& /*board*/, const Action<>& completion) {
        completion.InvokeIfSet();
    }
};

} // namespace velmora
