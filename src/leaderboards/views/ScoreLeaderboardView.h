#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class LeaderboardEventMessage;
class ScoreLeaderboard;

/// The dialog of a leaderboard's or race's board, the base of every kind's board.
// TODO(leaderboard-views): the dialog itself; until it exists an ended event's board closes at once.
class ScoreLeaderboardView {
public:
    static void PresentCompletedEvent(const Ptr<LeaderboardEventMessage>& /*event*/,
                                      const Ptr<ScoreLeaderboard>& /*board*/, const Action<>& closed) {
        closed.InvokeIfSet();
    }
    static void PresentActiveEvent(const Ptr<LeaderboardEventMessage>& /*event*/,
                                   const Ptr<ScoreLeaderboard>& /*board*/, bool /*fromLevelStart*/, bool /*showJoin*/,
                                   const Action<>& closed) {
        closed.InvokeIfSet();
    }
};

} // namespace velmora
