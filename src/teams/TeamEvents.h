#pragma once

#include "core/events/Listeners.h"
#include "engine/core/Ptr.h"

namespace velmora {

class TeamMemberJson;
class TeamProfileJson;

// What the player's team raises for the features that listen (core/events/Listeners.h).

/// The player, who had no team, is in one now: joined, let in or made it.
struct TeamJoined {
    const Ptr<TeamProfileJson>& team;
};

/// A teammate's contest figures have changed; `member` already holds the new ones.
struct TeamContestMemberUpdated {
    const Ptr<TeamMemberJson>& member;
};

} // namespace velmora
