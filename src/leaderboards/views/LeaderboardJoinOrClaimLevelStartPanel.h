#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class GameObject;
class LeaderboardEventMessage;

/// The panel of a leaderboard in the level-start dialog: join the board, or claim its prize once it has ended.
// TODO(leaderboard-views): the panel itself; until it exists nothing is shown.
class LeaderboardJoinOrClaimLevelStartPanel {
public:
    static void Display(const Ref<GameObject>& /*container*/, const Ptr<LeaderboardEventMessage>& /*event*/) {}
};

} // namespace velmora
