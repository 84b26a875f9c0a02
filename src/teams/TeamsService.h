#pragma once

#include "core/events/Listeners.h"
#include "engine/core/Ptr.h"

namespace velmora {

class TeamMemberJson;
class TeamProfileJson;
enum class TeamRole : int32_t;

// What other features ask of the teams: the local player's team, and what it raises for the features that listen
// (core/events/Listeners.h). The chat's entries that another feature shows are the chat's slots
// (teams/chat/ChatMessageKinds.h, teams/views/ChatCellViews.h); the rest of the folder is the teams' own.

/// The player, who had no team, is in one now: joined, let in or made it.
struct TeamJoined {
    const Ptr<TeamProfileJson>& team;
};

/// A teammate's contest figures have changed; `member` already holds the new ones.
struct TeamContestMemberUpdated {
    const Ptr<TeamMemberJson>& member;
};

/// The local player's team and the player's own team records.
namespace PlayerTeam {

/// Null while the player is in no team.
Ptr<TeamProfileJson> Team();
/// 0 while the player is in no team.
int TeamId();
TeamRole Role();
/// Whether the player stays out of the team's coming contests, as kept in the profile.
bool IsTeamContestOptOut();
/// A change is sent to the backend at once, so that the team's leaders see it before the next contest starts.
void SetTeamContestOptOut(bool optOut);
/// The keys that the player has found for the team's chests, as saved with the player.
int TotalTeamChestKeys();

} // namespace PlayerTeam

} // namespace velmora
