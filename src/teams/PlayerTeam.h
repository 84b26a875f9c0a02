#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class TeamProfileJson;
enum class TeamRole : int32_t;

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
