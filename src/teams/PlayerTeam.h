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
bool IsContestOptOut();
/// The keys that the player has found for the team's chests, as saved with the player.
int TotalTeamChestKeys();

} // namespace PlayerTeam

} // namespace velmora
