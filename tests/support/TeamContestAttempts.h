#pragma once

#include "engine/core/Time.h"
#include "messages/teams/TeamContestMessages.h"

#include <algorithm>

namespace velmora::test {

/// Records a player's attempt at one of the contest's levels in the team's detail, as the backend sends it: a level's
/// entry is there from its first attempt, and the attempt is stamped now.
inline void AddAttempt(TeamContestTeamJson& team, int level, int player, TeamContestAttemptState state, int score = 0) {
    auto found = std::ranges::find_if(team.detail, [&](const auto& entry) { return entry->index == level; });
    if (found == team.detail.end()) {
        team.detail.push_back(New<TeamContestLevelJson>());
        team.detail.back()->index = level;
        found = team.detail.end() - 1;
    }
    auto attempt = New<TeamContestAttemptJson>();
    attempt->playerID = player;
    attempt->SetState(state);
    attempt->score = score;
    attempt->lastUpdated = static_cast<int>(Clock::UnixSeconds());
    (*found)->attempts.push_back(attempt);
}

} // namespace velmora::test
