#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class GameObject;
class LeaderboardEventMessage;
class UserLeaderboardEventMessage;

/// Runs the race of three win streaks.
// TODO(races): everything but the minimum level.
class ThreeRoundStreakManager {
public:
    static ThreeRoundStreakManager& Instance();

    static constexpr int kRoundCount = 3;
    /// The wins that each round needs.
    static constexpr int kMaxScores[kRoundCount] = {3, 5, 7};

    static int MinLevel();
    /// The wins that the round needs; rounds outside the race count as the nearest one.
    static int GetMaxScore(int round);
    /// The player's record of a round, which joins its own board; none when a joined one exists.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score,
                                                                       int roundIndex);
    // TODO(races): the race's experiments.
    void StartTrackingExperiments() {}
    /// Each shows the race's panel in the level-start dialog's toaster area when it is due, and says whether it did.
    bool ShowClaimToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowJoinToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowInProgressToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    void HandleGameWon() {}
    void HandleGameLost() {}
};

} // namespace velmora
