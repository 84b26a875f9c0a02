#pragma once

#include "core/events/Listeners.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TeamMemberJson;
class TeamProfileJson;
enum class TeamRole : int32_t;

// What other features ask of the teams: the local player's team, and what it raises for the features that listen
// (core/events/Listeners.h). The chat's entries that another feature shows are the chat's slots
// (teams/chat/ChatMessageKinds.h, teams/views/ChatCellViews.h), and what a team's and a chat entry's records answer
// is theirs (teams/TeamRecords.h, teams/chat/ChatEntries.h); the rest of the folder is the teams' own.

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

/// What other features send to a team, or ask of the backend about one. Every handler runs once, on a later frame.
namespace TeamsService {

/// The places that a team may be from, as key and name: regions first, then countries by name.
std::vector<std::pair<std::string, std::string>> SortedLocations();
/// The team that a share or a referral's link names by its token; false and null when the backend cannot find it.
void FetchTeam(const std::string& teamToken, Action<bool, Ptr<TeamProfileJson>> handler);
/// Tells the team's chat that the player reached a new level of a mastery, which `masteryId` encodes.
void ShareMasteryLevelUp(int teamId, uint64_t masteryId, Action<bool> handler);
/// Claims a season pass's gift from the team's chat; the handler is told the backend's reason of a failure.
void ClaimSeasonPassGift(int teamId, int messageId, Action<bool, std::optional<std::string>> handler);

} // namespace TeamsService

} // namespace velmora
