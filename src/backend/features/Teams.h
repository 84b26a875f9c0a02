#pragma once

#include "backend/Feature.h"

namespace velmora {
class ChatMessage;
class SocketMessage;
class TeamProfileJson;
} // namespace velmora

namespace velmora::backend {

// What the team, chat and presence calls share: who is in which team, and telling its members.

/// The player's id as other players see it.
using UserId = int64_t;

struct TeamMembership {
    int64_t team = 0;
    int role = 0;
};

/// The roles in a team, lowest first.
constexpr int kMemberRole = 0;
constexpr int kCaptainRole = 10;
constexpr int kColeaderRole = 20;
constexpr int kLeaderRole = 100;

using Pushes = std::vector<std::pair<AccountId, Ptr<SocketMessage>>>;

/// The signed-in player who acts for their team in a call.
struct TeamCaller {
    UserId user = 0;
    int64_t team = 0;
    int role = 0;
};

/// The rules that a call for a team checks of its caller.
struct TeamCallRules {
    /// The team that the call names, which must be the caller's; without one, any team of theirs.
    std::optional<int64_t> team;
    int minimumRole = kMemberRole;
    std::string_view roleRefusal = "Not allowed in this role";
};

/// Refuses, finally, a caller in no team, in another team than the one named, or below the role.
TeamCaller RequireTeamCaller(Call& call, const TeamCallRules& rules = {});
/// A field that must be a 32-bit number; a larger one is refused finally.
int32_t IntField(const Call& call, std::string_view name);
/// Sends the message to the open sockets of the team's players once the call has succeeded.
void PushToTeam(Pushes& pushes, Database& database, int64_t team, const Ptr<SocketMessage>& message);

/// The user id that an account goes by in teams and their chat.
UserId TeamUserId(AccountId account);
/// The player's team and role, when they are in one.
std::optional<TeamMembership> FindMembership(Database& database, UserId user);
/// Refuses, finally, unless the player is in that team.
TeamMembership RequireMembership(Database& database, UserId user, int64_t team);
/// The accounts of the team's players, bots left out.
std::vector<AccountId> TeamAccounts(Database& database, int64_t team);

/// Adds an entry to the team's chat and sends it to every member's sockets once the call has succeeded.
Ptr<ChatMessage> PostChat(Call& call, int64_t team, int type, UserId user, const std::string& text, UserId actor = 0,
                          int newRole = 0);
/// The same from the server's timed work, at once.
void PostChat(Tick& tick, int64_t team, int type, UserId user, const std::string& text);
/// A shared mastery's badge code is kept in the entry's text, in decimal; it is read back into its own field.
void ReadStoredBadge(ChatMessage& message);
/// Tells the team's members, and any others named, to fetch the team again.
void PushTeamUpdate(Call& call, int64_t team, const std::vector<AccountId>& others = {});

/// The player's season pass, bought while they are in a team, shares coins with their teammates in its chat: one
/// gift a season and kind of pass, and one a purchase, for a pass of the running season that the web store sold them.
void ShareSeasonPassGift(Call& call, UserId user, int season, bool deluxe);
/// Says to the team's players that a bot came or went.
void SetBotPresence(Tick& tick, int64_t team, UserId bot, bool online);

/// Makes the bot teams of a new server, once.
void SeedBotTeams(Database& database, uint64_t seed, int64_t now);
/// One more bot team, of new bots, for trying the contest against; answers its id.
int64_t AddBotTeam(Database& database, uint64_t seed, int64_t now, int memberCount, const std::string& badge);
/// The bot teams' life: made at the first tick, then talking, coming and going, asking to join and answering.
void TeamBotsTick(Tick& tick);

/// The team's contests, league and season, as the contest keeps them.
void AddContestRecord(Database& database, TeamProfileJson& team, int64_t now);

/// A refusal that the game need not try again: its text begins with "1".
[[noreturn]] void Refuse(std::string_view reason);

} // namespace velmora::backend
