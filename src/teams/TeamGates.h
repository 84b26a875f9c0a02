#pragma once

namespace velmora {

/// When the teams, and the team chat's emoji, are open to the player.
namespace TeamGates {

/// Never while the server has closed social features.
bool IsTeam();
bool IsEmoji();
/// Nudging team mates to start a contest.
bool IsTeamNudge();
/// The contest between teams, and the team chest.
bool IsTeamContest();
bool IsTeamChest();

} // namespace TeamGates

} // namespace velmora
