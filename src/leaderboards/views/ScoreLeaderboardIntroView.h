#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class LeaderboardEventMessage;
class ScoreLeaderboard;

/// The introduction of a leaderboard or race, and the notice that one has ended.
// TODO(leaderboard-views): the dialog itself; until it exists nothing is shown.
class ScoreLeaderboardIntroView {
public:
    static void Present(const Ptr<LeaderboardEventMessage>& /*event*/, const Action<>& closed) { closed.InvokeIfSet(); }
    static void PresentCompleted(const Ptr<LeaderboardEventMessage>& /*event*/,
                                 const Ptr<ScoreLeaderboard>& /*board*/) {}
};

} // namespace velmora
