/*
 * Serves the players' team calls over an SQL database: founding, finding, joining, running and
 * leaving teams, with a chat entry and a push to open games for most changes. A handler first
 * calls SignedInPlayer, which makes sure the player has a row in team_players, then checks
 * membership and role, writes, pushes, and answers with the team read afresh. Membership lives in
 * team_members, while names, avatars and levels come from team_players by join. A failed check
 * goes through Refuse, which throws, so checks stand before the writes they guard. The functions
 * outside the unnamed namespaces lend the same checks, pushes and chat writing to other features.
 */
#include "backend/features/Teams.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"

#include <array>

namespace velmora::backend {
namespace {

// A player is in one team at most. Players are members by their account; bots, made up from the server's seed, have
// no account. A team's token is its id and a secret, so that a team cannot be fetched by guessing numbers.
constexpr Database::Sql kTeamSchema = R"(
    CREATE TABLE IF NOT EXISTS teams (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        secret TEXT NOT NULL,
        name TEXT NOT NULL,
        description TEXT NOT NULL,
        avatar TEXT NOT NULL,
        requires_approval INTEGER NOT NULL,
        min_level INTEGER NOT NULL,
        owner INTEGER NOT NULL,
        country TEXT NOT NULL,
        time_zone INTEGER NOT NULL,
        bot INTEGER NOT NULL DEFAULT 0,
        created_time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_members (
        user_id INTEGER PRIMARY KEY,
        team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        role INTEGER NOT NULL,
        joined_time INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members (team);
    CREATE TABLE IF NOT EXISTS team_requests (
        team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        user_id INTEGER NOT NULL,
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        time INTEGER NOT NULL,
        PRIMARY KEY (team, user_id));
    CREATE TABLE IF NOT EXISTS team_players (
        user_id INTEGER PRIMARY KEY,
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        level INTEGER NOT NULL,
        season INTEGER NOT NULL DEFAULT 0,
        keys INTEGER NOT NULL DEFAULT 0,
        opt_out INTEGER NOT NULL DEFAULT 0,
        prior_team INTEGER NOT NULL DEFAULT 0,
        prior_name TEXT NOT NULL DEFAULT '',
        prior_avatar TEXT NOT NULL DEFAULT '',
        next_time INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS team_bot_state (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        seeded INTEGER NOT NULL);
)";

// Name and description lengths are counted in UTF-16 units, not bytes, so a character outside the
// basic plane, such as most emoji, counts as two.
constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 15;
constexpr int kMaxDescriptionLength = 150;
constexpr int kMaxTeamSize = 50;
// Serves twice: as the level a player needs to found a team, and as the lowest minimum level that
// a team can ask for.
constexpr int kMinTeamLevel = 200;
constexpr int kSearchResults = 30;
// Roles are compared by size throughout: a call names the least role it needs, and one member may
// act on another only from a strictly higher role.
constexpr int kMember = kMemberRole;
constexpr int kCaptain = kCaptainRole;
constexpr int kColeader = kColeaderRole;
constexpr int kLeader = kLeaderRole;

// The chat's kinds of entry that the team's own changes write.
constexpr int kLeftTeam = 3;
constexpr int kJoinedTeam = 4;
constexpr int kRemovedMember = 5;
constexpr int kNewRole = 6;

/// The badges and places that a team may take, as the game's content offers them.
constexpr std::array kBadges = {"star", "cat", "team_bright_idea", "heraldry_crown", "cafeshop", "default"};

// Since roles are compared by size, a number between two known roles would pass those comparisons
// without being a role. SetRole therefore asks here before it stores a number sent by the client.
bool IsRole(int role) {
    return role == kMember || role == kCaptain || role == kColeader || role == kLeader;
}

// A player's user id is their account id unchanged. Code that starts from an account goes through
// here or TeamUserId; the way back is the account column of team_players, which is null for a bot.
UserId PlayerId(AccountId account) {
    return account;
}

struct Player {
    AccountId account = 0;
    UserId user = 0;
};

/// What other players see of a player, as stored.
Ptr<SocketTeamMemberUpdateMessage> StoredProfile(Database& database, UserId user) {
    Rows rows =
        database.Query("SELECT name, avatar, level, season, keys, opt_out FROM team_players WHERE user_id = ?", user);
    if (!rows.Next()) {
        return nullptr;
    }
    auto stored = New<SocketTeamMemberUpdateMessage>();
    stored->userID = static_cast<int>(user);
    stored->name = rows.Text(0);
    stored->avatar = rows.Text(1);
    stored->level = static_cast<int>(rows.Integer(2));
    stored->latestPurchasedSeasonID = static_cast<int>(rows.Integer(3));
    stored->teamChestKeys = static_cast<int>(rows.Integer(4));
    stored->contestOptOut = static_cast<int>(rows.Integer(5));
    return stored;
}

// Compares just the fields that StoreProfile can change. The user id is the same on both sides and
// the role is not read from team_players, so neither is looked at.
bool SameProfile(const SocketTeamMemberUpdateMessage& one, const SocketTeamMemberUpdateMessage& other) {
    return one.name == other.name && one.avatar == other.avatar && one.level == other.level &&
           one.latestPurchasedSeasonID == other.latestPurchasedSeasonID && one.teamChestKeys == other.teamChestKeys &&
           one.contestOptOut == other.contestOptOut;
}

/// Stores the profile that a player's call gives, and tells their teammates' open games of a change at once.
void StoreProfile(Call& call, UserId user, const ProfileJson& profile) {
    const Ptr<SocketTeamMemberUpdateMessage> before = StoredProfile(call.database, user);
    // The name is cut to 30 UTF-16 units and trimmed last, so that a space left at the end by the
    // cut goes too. If nothing remains, the CASE in the statement keeps the name already stored.
    const std::string name(
        Unicode::Trim(Unicode::Utf16Prefix(Unicode::WithoutHiddenCharacters(profile.name), kMaxNameLength * 2)));
    call.database.Execute("UPDATE team_players SET name = CASE WHEN ? = '' THEN name ELSE ? END, avatar = ?, "
                          "level = ?, season = ?, keys = ?, opt_out = ? WHERE user_id = ?",
                          name, name, profile.avatar.empty() ? std::string("default") : profile.avatar,
                          std::max(1, profile.level), profile.premiumSeasonId, profile.teamChestKeys,
                          profile.contestOptOut != 0 ? 1 : 0, user);
    const Ptr<SocketTeamMemberUpdateMessage> after = StoredProfile(call.database, user);
    // A player outside any team has nobody to tell, so their new profile is stored without a push.
    const std::optional<TeamMembership> membership = FindMembership(call.database, user);
    if (!before || !after || !membership || SameProfile(*before, *after)) {
        return;
    }
    after->role = membership->role;
    auto message = New<SocketMessage>();
    message->teamMemberUpdate.push_back(after);
    PushToTeam(call.pushes, call.database, membership->team, message);
}

/// The player's public profile, as the social data of the call gives it; kept for other players to see.
void RecordProfile(Call& call, const Player& player) {
    // OR IGNORE keeps the row of a known player as it is. A new one gets a name from the last four
    // digits of the id without padding: user 123456 becomes Player3456, and user 120007 becomes
    // Player7.
    call.database.Execute("INSERT OR IGNORE INTO team_players (user_id, account, name, avatar, level) VALUES "
                          "(?, ?, ?, 'default', 1)",
                          player.user, player.account, Concat("Player", player.user % 10000));
    const Ptr<SocialDataJson> data = ReadSocialData(call);
    if (!data || !data->profile) {
        return;
    }
    const ProfileJson& profile = *data->profile;
    StoreProfile(call, player.user, profile);
    // Both ids are zero for a player with no season pass, so equality alone would call that player
    // deluxe; the first test rules it out.
    const bool deluxe = profile.deluxeSeasonId != 0 && profile.deluxeSeasonId == profile.premiumSeasonId;
    ShareSeasonPassGift(call, player.user, profile.premiumSeasonId, deluxe);
}

/// A login or a sync carries the player's profile: a player known to the teams shows a new name, avatar or level to
/// their team then, without waiting for their next team call.
void HearProfile(Call& call, AccountId account, const SocialDataJson& data) {
    // Unlike RecordProfile this never inserts a row, so a login alone does not make a player known
    // to the teams.
    if (data.profile && StoredProfile(call.database, PlayerId(account))) {
        StoreProfile(call, PlayerId(account), *data.profile);
    }
}

// The handlers call this before anything else. It fails for a call without a signed-in account
// before any team data is touched, has the bot teams seeded so that searches can find them, and
// stores the caller's profile so that level checks use the level sent with this very call.
Player SignedInPlayer(Call& call) {
    const AccountId account = call.SignedInAccount();
    SeedBotTeams(call.database, call.rivals.seed, call.now);
    const Player player{account, PlayerId(account)};
    RecordProfile(call, player);
    return player;
}

// A player without a row counts as level 1, which is below every level that a team can ask for.
int PlayerLevel(Database& database, UserId user) {
    Rows rows = database.Query("SELECT level FROM team_players WHERE user_id = ?", user);
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : 1;
}

std::string PlayerName(Database& database, UserId user) {
    Rows rows = database.Query("SELECT name FROM team_players WHERE user_id = ?", user);
    return rows.Next() ? rows.Text(0) : std::string();
}

// Reads columns by position: id, role, name, avatar, level, season, keys, opt-out. ReadMembers and
// Profile both select in this order, so a column added to either query has to come after these
// eight.
Ptr<TeamMemberJson> MemberOf(Rows& rows) {
    auto member = New<TeamMemberJson>();
    member->id = static_cast<int>(rows.Integer(0));
    member->role = static_cast<int>(rows.Integer(1));
    member->name = rows.Text(2);
    member->avatar = rows.Text(3);
    member->level = static_cast<int>(rows.Integer(4));
    member->latestPurchasedSeasonId = static_cast<int>(rows.Integer(5));
    member->teamChestKeys = static_cast<int>(rows.Integer(6));
    member->contestOptOut = rows.Integer(7) != 0;
    return member;
}

// Keys come before the season here, the other way round from MemberOf, so the two column lists
// cannot be swapped for each other.
Ptr<MembershipRequestJson> RequestOf(Rows& rows) {
    auto request = New<MembershipRequestJson>();
    request->userID = static_cast<int>(rows.Integer(0));
    request->userName = rows.Text(1);
    request->userAvatar = rows.Text(2);
    request->time = static_cast<int>(rows.Integer(3));
    request->level = static_cast<int>(rows.Integer(4));
    request->teamChestKeys = static_cast<int>(rows.Integer(5));
    request->latestPurchasedSeasonID = static_cast<int>(rows.Integer(6));
    request->contestOptOut = rows.Integer(7) != 0;
    return request;
}

/// Every row that is left, each read by `read`.
template <class T>
std::vector<Ptr<T>> ReadAll(Rows rows, Ptr<T> (*read)(Rows&)) {
    std::vector<Ptr<T>> all;
    while (rows.Next()) {
        all.push_back(read(rows));
    }
    return all;
}

// The highest role comes first, and within a role the longest-standing member. The user id settles
// ties, so members who joined in the same second keep a steady order.
std::vector<Ptr<TeamMemberJson>> ReadMembers(Database& database, int64_t team) {
    return ReadAll(database.Query("SELECT m.user_id, m.role, p.name, p.avatar, p.level, p.season, p.keys, p.opt_out "
                                  "FROM team_members m JOIN team_players p ON p.user_id = m.user_id WHERE m.team = ? "
                                  "ORDER BY m.role DESC, m.joined_time, m.user_id",
                                  team),
                   &MemberOf);
}

// The oldest request comes first, so those who have waited longest head the list.
std::vector<Ptr<MembershipRequestJson>> ReadRequests(Database& database, int64_t team) {
    return ReadAll(database.Query("SELECT r.user_id, p.name, p.avatar, r.time, p.level, p.keys, p.season, p.opt_out "
                                  "FROM team_requests r JOIN team_players p ON p.user_id = r.user_id WHERE r.team = ? "
                                  "ORDER BY r.time, r.user_id",
                                  team),
                   &RequestOf);
}

// Reads eleven columns by position, the last being the member count computed in the query.
// ReadTeam and the three searches repeat the same column list and must change together with this
// function.
Ptr<TeamProfileJson> TeamOf(Rows& rows) {
    auto team = New<TeamProfileJson>();
    team->id = static_cast<int>(rows.Integer(0));
    // The token is the id, a comma and the secret: team 12 with secret abc gives 12,abc.
    // TeamOfToken takes it apart again.
    team->token = Concat(team->id, ",", rows.Text(1));
    team->name = rows.Text(2);
    team->description = rows.Text(3);
    team->avatar = rows.Text(4);
    team->requiresApproval = rows.Integer(5) != 0;
    team->minLevel = static_cast<int>(rows.Integer(6));
    team->ownerID = static_cast<int>(rows.Integer(7));
    team->countryCode = rows.Text(8);
    team->timeZone = static_cast<int>(rows.Integer(9));
    team->memberCount = static_cast<int>(rows.Integer(10));
    return team;
}

/// The team as its members see it: every member, and the requests for those who may answer them.
Ptr<TeamProfileJson> ReadTeam(Database& database, int64_t id, bool withRequests) {
    Rows rows = database.Query(
        "SELECT t.id, t.secret, t.name, t.description, t.avatar, t.requires_approval, t.min_level, t.owner, t.country, "
        "t.time_zone, (SELECT COUNT(*) FROM team_members m WHERE m.team = t.id) AS size FROM teams t "
        "WHERE t.id = ?",
        id);
    if (!rows.Next()) {
        return nullptr;
    }
    Ptr<TeamProfileJson> team = TeamOf(rows);
    team->members = ReadMembers(database, id);
    // The time is taken from the clock here because only a database is passed in, not the call
    // with its own time.
    AddContestRecord(database, *team, Clock::UnixSeconds());
    if (withRequests) {
        team->membershipRequests = ReadRequests(database, id);
    }
    return team;
}

// For callers that cannot go on without the team. The result never holds join requests, so it can
// be sent to players outside the team.
Ptr<TeamProfileJson> RequireTeam(Database& database, int64_t id) {
    Ptr<TeamProfileJson> team = ReadTeam(database, id, false);
    if (!team) {
        Refuse("No such team");
    }
    return team;
}

Ptr<TeamResponseJson> TeamReply(Ptr<TeamProfileJson> team) {
    auto reply = New<TeamResponseJson>();
    reply->team = std::move(team);
    return reply;
}

/// The team's id in a token, when its secret is the team's.
int64_t TeamOfToken(Database& database, std::string_view token) {
    const size_t comma = token.rfind(',');
    const std::optional<int64_t> id =
        comma == std::string_view::npos ? std::nullopt : ParseInt64(token.substr(0, comma));
    if (!id) {
        Refuse("No such team");
    }
    Rows rows = database.Query("SELECT secret FROM teams WHERE id = ?", *id);
    if (!rows.Next() || rows.Text(0) != token.substr(comma + 1)) {
        Refuse("No such team");
    }
    return *id;
}

// Hidden characters and outer spaces go before the length is measured, so they cannot pad a short
// name: two letters between spaces are still two and are refused. Unlike a player's name, a name
// that is too long is refused, not cut.
std::string CheckedName(const Call& call) {
    std::string name(Unicode::Trim(Unicode::WithoutHiddenCharacters(call.Field("name"))));
    const int length = Unicode::Utf16Length(name);
    // A name can be long enough and still draw nothing on the screen, which the length test alone
    // would let through.
    if (length < kMinNameLength || length > kMaxNameLength || Unicode::ShowsNothing(name)) {
        Refuse("A team's name needs 3 to 15 letters");
    }
    return name;
}

std::string CheckedDescription(const Call& call) {
    std::string description = Unicode::WithoutHiddenCharacters(call.Field("description"), true);
    if (Unicode::Utf16Length(description) > kMaxDescriptionLength) {
        Refuse("The description is too long");
    }
    return description;
}

// An unknown badge becomes the default one instead of failing the call, so whatever is stored is
// one of kBadges.
std::string CheckedBadge(const Call& call) {
    const std::string avatar = call.Field("avatar");
    return std::ranges::find(kBadges, avatar) != kBadges.end() ? avatar : std::string("default");
}

std::string CheckedCountry(const Call& call) {
    std::string country = call.Field("location", 16);
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    const bool plain =
        std::ranges::all_of(country, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    // all_of is true for an empty string, so emptiness needs its own test. Anything but letters,
    // digits and underscores falls back to the default code without a refusal.
    return plain && !country.empty() ? country : std::string(TeamProfileJson::kDefaultCountryCode);
}

int CheckedMinLevel(const Call& call) {
    // Values outside the range are moved to its nearest end: 50 becomes 200 and 20000 becomes
    // 10000.
    return std::clamp(IntField(call, "minLevel"), kMinTeamLevel, 10000);
}

// COUNT without GROUP BY yields exactly one row, even for a team that does not exist, so the
// result of Next needs no check.
int MemberCount(Database& database, int64_t team) {
    Rows rows = database.Query("SELECT COUNT(*) FROM team_members WHERE team = ?", team);
    rows.Next();
    return static_cast<int>(rows.Integer(0));
}

void RequireFreePlayer(Database& database, UserId user) {
    if (FindMembership(database, user)) {
        Refuse("Already in a team");
    }
}

// Does no checks of its own: callers make sure beforehand that the player has no team and that
// there is room. As user_id is the primary key of team_members, a second membership makes the
// insert fail.
void AddMember(Call& call, int64_t team, UserId user, std::optional<AccountId> account, int role) {
    // Joining one team withdraws the player's requests to every team, so no other captain is left
    // with a request that can no longer be granted.
    call.database.Execute("DELETE FROM team_requests WHERE user_id = ?", user);
    if (account) {
        call.database.Execute(
            "INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, ?, ?, ?)", user, team,
            *account, role, call.now);
    } else {
        // A player without an account is stored with a null one, which is what TeamAccounts
        // filters on when it gathers the receivers of a push.
        call.database.Execute(
            "INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, NULL, ?, ?)", user,
            team, role, call.now);
    }
}

/// Takes a member out. The team goes when its last member does; a leader who goes leaves the team to the next.
void RemoveMember(Call& call, int64_t team, UserId user) {
    // The team is read before anything is deleted, because its name and avatar are copied to the
    // player's row and the team itself may be gone a few lines later. MyTeam shows that copy as
    // the prior team.
    const Ptr<TeamProfileJson> before = RequireTeam(call.database, team);
    call.database.Execute("DELETE FROM team_members WHERE user_id = ?", user);
    call.database.Execute("UPDATE team_players SET prior_team = ?, prior_name = ?, prior_avatar = ? WHERE user_id = ?",
                          team, before->name, before->avatar, user);
    if (MemberCount(call.database, team) == 0) {
        call.database.Execute("DELETE FROM teams WHERE id = ?", team);
    }
}

/// The member that the call names, who must be in the team.
TeamMembership RequireTarget(Call& call, int64_t team, UserId target) {
    return RequireMembership(call.database, target, team);
}

// The call has to name the team by teamID, and it must be the one the caller is in. A client that
// still shows a former team is refused and does not change the new one by mistake.
int64_t RequireOwnTeam(Call& call, int minimumRole) {
    return RequireTeamCaller(call, {.team = call.IntegerField("teamID"), .minimumRole = minimumRole}).team;
}

// Gives no value both for an unknown user and for one whose account column is null, so callers can
// treat the two alike.
std::optional<AccountId> AccountOf(Database& database, UserId user) {
    Rows rows = database.Query("SELECT account FROM team_players WHERE user_id = ?", user);
    if (!rows.Next() || rows.Text(0).empty()) {
        return std::nullopt;
    }
    return rows.Integer(0);
}

// The account as a list of none or one, ready to be passed to PushTeamUpdate or looped over
// without a test for bots.
std::vector<AccountId> AccountsOf(Database& database, UserId user) {
    const std::optional<AccountId> account = AccountOf(database, user);
    return account ? std::vector<AccountId>{*account} : std::vector<AccountId>{};
}

// Captains and above get the join requests along with the team. A player without a team gets an
// empty team profile and the particulars of the last team they left; for someone who never left
// one these are zero and empty strings.
Reply MyTeam(Call& call) {
    const Player player = SignedInPlayer(call);
    if (const std::optional<TeamMembership> membership = FindMembership(call.database, player.user)) {
        return TeamReply(ReadTeam(call.database, membership->team, membership->role >= kCaptain));
    }
    auto reply = TeamReply(New<TeamProfileJson>());
    Rows rows = call.database.Query("SELECT prior_team, prior_name, prior_avatar FROM team_players WHERE user_id = ?",
                                    player.user);
    if (rows.Next()) {
        reply->priorTeamID = static_cast<int>(rows.Integer(0));
        reply->priorTeamName = rows.Text(1);
        reply->priorTeamAvatar = rows.Text(2);
    }
    return reply;
}

Reply UpdateTeam(Call& call) {
    SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kColeader);
    // All the fields are checked while the arguments are worked out, before the statement runs, so
    // one bad field leaves the whole team as it was.
    call.database.Execute(
        "UPDATE teams SET name = ?, description = ?, avatar = ?, min_level = ?, requires_approval = ?, "
        "country = ? WHERE id = ?",
        CheckedName(call), CheckedDescription(call), CheckedBadge(call), CheckedMinLevel(call),
        call.FlagField("requiresApproval") ? 1 : 0, CheckedCountry(call), team);
    PushTeamUpdate(call, team);
    return TeamReply(ReadTeam(call.database, team, true));
}

Reply CreateTeam(Call& call) {
    const Player player = SignedInPlayer(call);
    // Both conditions are tested before the insert, so a refused founder leaves no team without
    // members behind.
    RequireFreePlayer(call.database, player.user);
    if (PlayerLevel(call.database, player.user) < kMinTeamLevel) {
        Refuse("Teams open at level 200");
    }
    // The offset is in seconds and kept within fourteen hours either way, that is from -50400 to
    // 50400.
    const int timeZone = std::clamp(IntField(call, "timeZone"), -14 * 3600, 14 * 3600);
    call.database.Execute("INSERT INTO teams (secret, name, description, avatar, requires_approval, min_level, owner, "
                          "country, time_zone, created_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          RandomLetterCode(10), CheckedName(call), CheckedDescription(call), CheckedBadge(call),
                          call.FlagField("requiresApproval") ? 1 : 0, CheckedMinLevel(call), player.user,
                          CheckedCountry(call), timeZone, call.now);
    // The id has to be fetched before AddMember and PostChat, whose own inserts would replace the
    // last inserted id.
    const int64_t team = call.database.LastInsertedId();
    AddMember(call, team, player.user, player.account, kLeader);
    PostChat(call, team, kJoinedTeam, player.user, "");
    return TeamReply(ReadTeam(call.database, team, true));
}

// Uses the member count held in the team object, so the team has to be read just before. With 49
// members one more fits, with 50 none does; a level equal to the team's minimum is enough.
void RequireRoomFor(Database& database, const TeamProfileJson& team, UserId user) {
    if (team.memberCount >= kMaxTeamSize) {
        Refuse("The team is full");
    }
    if (PlayerLevel(database, user) < team.minLevel) {
        Refuse("The team asks for a higher level");
    }
}

// The token, not the bare id, opens a team to a joiner, and a team that requires approval turns
// the player away here; RequestToJoin is the way into it. The reply leaves out join requests,
// since a new member ranks below captain.
Reply JoinTeam(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t id = TeamOfToken(call.database, call.RequiredField("teamToken"));
    RequireFreePlayer(call.database, player.user);
    const Ptr<TeamProfileJson> team = RequireTeam(call.database, id);
    if (team->requiresApproval) {
        Refuse("The team takes players by request");
    }
    RequireRoomFor(call.database, *team, player.user);
    AddMember(call, id, player.user, player.account, kMember);
    PostChat(call, id, kJoinedTeam, player.user, "");
    PushTeamUpdate(call, id);
    return TeamReply(ReadTeam(call.database, id, false));
}

Reply RequestToJoin(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t id = TeamOfToken(call.database, call.RequiredField("teamToken"));
    RequireFreePlayer(call.database, player.user);
    const Ptr<TeamProfileJson> team = RequireTeam(call.database, id);
    RequireRoomFor(call.database, *team, player.user);
    // The key is team and player, so asking the same team again replaces the earlier row and moves
    // the request to the new time. Requests to several teams can stand side by side until one is
    // granted.
    call.database.Execute("INSERT OR REPLACE INTO team_requests (team, user_id, account, time) VALUES (?, ?, ?, ?)", id,
                          player.user, player.account, call.now);
    // The update goes to the team's members, so that the captains' games learn of the new request.
    PushTeamUpdate(call, id);
    return TeamReply(team);
}

Reply GetTeam(Call& call) {
    SignedInPlayer(call);
    const std::string token = call.Field("teamToken");
    const int64_t id = token.empty() ? call.IntegerField("teamID") : TeamOfToken(call.database, token);
    Ptr<TeamProfileJson> team = RequireTeam(call.database, id);
    // A team fetched by its number is one whose members the player has seen already; its token is not given away.
    if (token.empty()) {
        team->token.clear();
    }
    return TeamReply(team);
}

Reply LeaveTeam(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kMember);
    Rows rows = call.database.Query("SELECT owner FROM teams WHERE id = ?", team);
    rows.Next();
    // An owner with others in the team has to go through OwnerLeave or ReassignOwner. An owner who
    // is alone may leave, and RemoveMember then deletes the team.
    if (rows.Integer(0) == player.user && MemberCount(call.database, team) > 1) {
        Refuse("The leader hands the team over before leaving");
    }
    // The entry is posted while the player is still a member and the team still exists. The update
    // after the removal reaches just those who stay, or nobody if the team is gone.
    PostChat(call, team, kLeftTeam, player.user, "");
    RemoveMember(call, team, player.user);
    PushTeamUpdate(call, team);
    return Acknowledge();
}

// The caller must already have shown that from leads the team. Both checks throw before the first
// write. The owner column and the two roles have to change together: LeaveTeam looks at the owner,
// while the role decides what a member may do.
void HandOver(Call& call, int64_t team, UserId from, UserId to) {
    if (to == from) {
        Refuse("Choose another member");
    }
    RequireTarget(call, team, to);
    call.database.Execute("UPDATE teams SET owner = ? WHERE id = ?", to, team);
    call.database.Execute("UPDATE team_members SET role = ? WHERE user_id = ?", kLeader, to);
    call.database.Execute("UPDATE team_members SET role = ? WHERE user_id = ?", kColeader, from);
    // The entry is about the new leader, with the former one as the actor.
    PostChat(call, team, kNewRole, to, "", from, kLeader);
}

Reply OwnerLeave(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kLeader);
    // A leader alone in the team names nobody, and the team goes with them.
    if (MemberCount(call.database, team) > 1) {
        // The successor is in place before the old leader goes, and the chat shows the new role
        // first and the departure after it. By then the old leader is a coleader and leaves like
        // any other member.
        HandOver(call, team, player.user, call.IntegerField("newOwnerID"));
    }
    PostChat(call, team, kLeftTeam, player.user, "");
    RemoveMember(call, team, player.user);
    PushTeamUpdate(call, team);
    return Acknowledge();
}

Reply ReassignOwner(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kLeader);
    HandOver(call, team, player.user, call.IntegerField("newOwnerID"));
    PushTeamUpdate(call, team);
    return Acknowledge();
}

// The user id comes from the client, so a request to this very team must exist. Without this a
// captain could pull in any player by number, or answer requests made to another team.
UserId RequireRequest(Call& call, int64_t team) {
    const UserId user = call.IntegerField("userID");
    Rows rows = call.database.Query("SELECT 1 FROM team_requests WHERE team = ? AND user_id = ?", team, user);
    if (!rows.Next()) {
        Refuse("No such request");
    }
    return user;
}

Reply ApproveRequest(Call& call) {
    SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kCaptain);
    const UserId user = RequireRequest(call, team);
    if (FindMembership(call.database, user)) {
        // Refuse throws and skips whatever follows, so the outdated requests are deleted and the
        // team's update queued before it is called.
        call.database.Execute("DELETE FROM team_requests WHERE user_id = ?", user);
        PushTeamUpdate(call, team);
        Refuse("The player is in a team already");
    }
    // The room is counted again because the team may have filled up since the request was made.
    // The level was checked when the player asked.
    if (MemberCount(call.database, team) >= kMaxTeamSize) {
        Refuse("The team is full");
    }
    AddMember(call, team, user, AccountOf(call.database, user), kMember);
    PostChat(call, team, kJoinedTeam, user, "");
    PushTeamUpdate(call, team, AccountsOf(call.database, user));
    return TeamReply(ReadTeam(call.database, team, true));
}

Reply RejectRequest(Call& call) {
    SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kCaptain);
    const UserId user = RequireRequest(call, team);
    // Only the request to this team is deleted; those to other teams still stand.
    call.database.Execute("DELETE FROM team_requests WHERE team = ? AND user_id = ?", team, user);
    PushTeamUpdate(call, team);
    return TeamReply(ReadTeam(call.database, team, true));
}

Reply RemoveMemberCall(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kCaptain);
    const UserId user = call.IntegerField("userID");
    const TeamMembership me = RequireMembership(call.database, player.user, team);
    const TeamMembership target = RequireTarget(call, team, user);
    // The caller must rank strictly above the target, so a captain can remove a plain member but
    // not another captain, and nobody can remove themselves this way.
    if (user == player.user || target.role >= me.role) {
        Refuse("Not allowed in this role");
    }
    // Posted before the removal, so the entry takes its place in the chat while the player still
    // belongs to the team.
    PostChat(call, team, kRemovedMember, user, "", player.user);
    // Once removed, the player is no longer among the team's accounts. Their own account is passed
    // on separately, so that their game learns of the change too.
    const std::vector<AccountId> removed = AccountsOf(call.database, user);
    RemoveMember(call, team, user);
    PushTeamUpdate(call, team, removed);
    return TeamReply(ReadTeam(call.database, team, true));
}

Reply SetRole(Call& call) {
    const Player player = SignedInPlayer(call);
    const int64_t team = RequireOwnTeam(call, kColeader);
    const UserId user = call.IntegerField("userID");
    const int role = IntField(call, "role");
    const TeamMembership me = RequireMembership(call.database, player.user, team);
    const TeamMembership target = RequireTarget(call, team, user);
    // The leader's place changes hands only by handing the team over.
    if (!IsRole(role) || role >= kLeader || user == player.user || target.role >= me.role || role >= me.role) {
        Refuse("Not allowed in this role");
    }
    call.database.Execute("UPDATE team_members SET role = ? WHERE user_id = ?", role, user);
    PostChat(call, team, kNewRole, user, "", player.user, role);
    PushTeamUpdate(call, team);
    return TeamReply(ReadTeam(call.database, team, true));
}

Reply Profile(Call& call) {
    SignedInPlayer(call);
    const UserId user = call.IntegerField("userID");
    // The LEFT JOIN keeps players who are in no team, with role 0 and an empty team column. The
    // team comes last because MemberOf reads the first eight columns by position.
    Rows rows = call.database.Query("SELECT p.user_id, COALESCE(m.role, 0), p.name, p.avatar, p.level, p.season, "
                                    "p.keys, p.opt_out, m.team FROM team_players p LEFT JOIN team_members m ON "
                                    "m.user_id = p.user_id WHERE p.user_id = ?",
                                    user);
    if (!rows.Next()) {
        Refuse("No such player");
    }
    auto reply = New<UserProfileResponseJson>();
    reply->profile = MemberOf(rows);
    if (!rows.Text(8).empty()) {
        reply->team = ReadTeam(call.database, rows.Integer(8), false);
    }
    return reply;
}

// The rank is just the place in this list: the first row gets 1, the next 2, in the order that the
// query gave.
Ptr<TeamListResponseJson> ListOf(Rows& rows) {
    auto reply = New<TeamListResponseJson>();
    int rank = 1;
    while (rows.Next()) {
        reply->teams.push_back(TeamOf(rows));
        reply->teams.back()->rank = rank++;
    }
    return reply;
}

// Search finds teams that the player could join now: not full, and not asking for a higher level, the fullest first.
// instr() finds the name as typed, so that no character of it steers the search.
Reply SearchByName(Call& call) {
    SignedInPlayer(call);
    // The size alias is used in WHERE, which SQLite allows. SQLite's own lower() folds only ASCII
    // letters, so capitals with accents match only when typed the same way.
    Rows rows = call.database.Query(
        "SELECT t.id, t.secret, t.name, t.description, t.avatar, t.requires_approval, t.min_level, t.owner, t.country, "
        "t.time_zone, (SELECT COUNT(*) FROM team_members m WHERE m.team = t.id) AS size FROM teams t "
        "WHERE t.min_level <= ? AND instr(lower(t.name), lower(?)) > 0 AND size < ? ORDER BY size DESC, t.id LIMIT ?",
        IntField(call, "level"), std::string(Unicode::Trim(call.Field("name"))), kMaxTeamSize, kSearchResults);
    return ListOf(rows);
}

Reply SearchByCountry(Call& call) {
    SignedInPlayer(call);
    const std::string country = CheckedCountry(call);
    // The code R_INT stands for no country filter and matches every team. It gets through
    // CheckedCountry because underscores are allowed there.
    Rows rows = call.database.Query(
        "SELECT t.id, t.secret, t.name, t.description, t.avatar, t.requires_approval, t.min_level, t.owner, t.country, "
        "t.time_zone, (SELECT COUNT(*) FROM team_members m WHERE m.team = t.id) AS size FROM teams t "
        "WHERE t.min_level <= ? AND (t.country = ? OR ? = 'R_INT') AND size < ? ORDER BY size DESC, t.id LIMIT ?",
        IntField(call, "level"), country, country, kMaxTeamSize, kSearchResults);
    return ListOf(rows);
}

Reply SearchByRating(Call& call) {
    SignedInPlayer(call);
    const std::string country = CheckedCountry(call);
    // Teams are ordered by member count, with the id settling ties. Neither level nor free places
    // are tested here, so full teams appear as well, unlike in the other two searches.
    Rows rows = call.database.Query(
        "SELECT t.id, t.secret, t.name, t.description, t.avatar, t.requires_approval, t.min_level, t.owner, t.country, "
        "t.time_zone, (SELECT COUNT(*) FROM team_members m WHERE m.team = t.id) AS size FROM teams t "
        "WHERE t.country = ? OR ? = 'R_INT' ORDER BY size DESC, t.id LIMIT ?",
        country, country, kSearchResults);
    return ListOf(rows);
}

} // namespace

UserId TeamUserId(AccountId account) {
    return PlayerId(account);
}

// Never returns. Callers rely on this and use a checked value right after the call, as
// RequireMembership does with its optional. The text sent is the reason behind a leading 1 and a
// space, as in: 1 The team is full.
void Refuse(std::string_view reason) {
    throw RequestError(Concat("1 ", reason));
}

// At most one row can match, as user_id is the primary key of team_members.
std::optional<TeamMembership> FindMembership(Database& database, UserId user) {
    Rows rows = database.Query("SELECT team, role FROM team_members WHERE user_id = ?", user);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return TeamMembership{rows.Integer(0), static_cast<int>(rows.Integer(1))};
}

// Being in some other team fails just as being in none does, so the returned role always holds for
// the team that was asked about.
TeamMembership RequireMembership(Database& database, UserId user, int64_t team) {
    const std::optional<TeamMembership> membership = FindMembership(database, user);
    if (!membership || membership->team != team) {
        Refuse("Not a member of this team");
    }
    return *membership;
}

// Bots have no account and are left out, so the list can be shorter than the member count, or
// empty for a team of bots.
std::vector<AccountId> TeamAccounts(Database& database, int64_t team) {
    std::vector<AccountId> accounts;
    Rows rows = database.Query("SELECT account FROM team_members WHERE team = ? AND account IS NOT NULL", team);
    while (rows.Next()) {
        accounts.push_back(rows.Integer(0));
    }
    return accounts;
}

// With a team in the rules the caller must be a member of that one; without it, whichever team
// they are in is taken. The role is tested last, so an outsider hears that they are no member and
// not that their role is too low. The caller's profile is not stored here; that is
// SignedInPlayer's part.
TeamCaller RequireTeamCaller(Call& call, const TeamCallRules& rules) {
    const UserId user = call.SignedInAccount();
    TeamMembership membership;
    if (rules.team) {
        membership = RequireMembership(call.database, user, *rules.team);
    } else if (const std::optional<TeamMembership> found = FindMembership(call.database, user)) {
        membership = *found;
    } else {
        Refuse("Not in a team");
    }
    if (membership.role < rules.minimumRole) {
        Refuse(rules.roleRefusal);
    }
    return {user, membership.team, membership.role};
}

int32_t IntField(const Call& call, std::string_view name) {
    const int64_t value = call.IntegerField(name);
    // Without this test the cast would wrap a large number into a valid-looking one: 4294967297
    // would become 1. The clamps in the callers work on the result and could not notice.
    if (!std::in_range<int32_t>(value)) {
        Refuse(Format("{0} out of range", name));
    }
    return static_cast<int32_t>(value);
}

// Members are looked up at the time of the call, so whether it runs before or after a membership
// change decides who receives the message. All receivers are given the same message object.
void PushToTeam(Pushes& pushes, Database& database, int64_t team, const Ptr<SocketMessage>& message) {
    for (const AccountId account : TeamAccounts(database, team)) {
        pushes.emplace_back(account, message);
    }
}

// The message holds nothing but the updated flag; the new state of the team is not in it. The
// others are accounts outside the team at that moment, such as a player who has just been removed.
void PushTeamUpdate(Call& call, int64_t team, const std::vector<AccountId>& others) {
    auto message = New<SocketMessage>();
    message->teamUpdate.push_back(New<SocketTeamUpdateMessage>());
    message->teamUpdate.back()->updated = true;
    PushToTeam(call.pushes, call.database, team, message);
    for (const AccountId account : others) {
        call.pushes.emplace_back(account, message);
    }
}

namespace {

// Names and avatar are copied into the row as they are now, so an old entry stays the same after a
// player takes a new name or leaves. An actor of 0 means that nobody else was involved, and the
// actor's name is then empty.
Ptr<ChatMessage> WriteChat(Database& database, int64_t now, int64_t team, int type, UserId user,
                           const std::string& text, UserId actor, int newRole) {
    const std::string name = PlayerName(database, user);
    Rows avatar = database.Query("SELECT avatar FROM team_players WHERE user_id = ?", user);
    const std::string avatarKey = avatar.Next() ? avatar.Text(0) : std::string();
    const std::string actorName = actor ? PlayerName(database, actor) : std::string();
    database.Execute("INSERT INTO chat_messages (team, type, user_id, user_name, user_avatar, text, time, "
                     "action_user_id, action_user_name, new_role) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     team, type, user, name, avatarKey, text, now, actor, actorName, newRole);
    auto message = New<ChatMessage>();
    // The id must be read right after the insert, before another insert on the same database takes
    // its place.
    message->id = static_cast<int>(database.LastInsertedId());
    message->type = static_cast<ChatMessageType>(type);
    message->userID = static_cast<int>(user);
    message->userName = name;
    message->userAvatar = avatarKey;
    message->text = text;
    message->time = static_cast<int>(now);
    message->actionUserID = static_cast<int>(actor);
    message->actionUserName = actorName;
    message->newRole = static_cast<TeamRole>(newRole);
    // Runs last, on the message alone: the row keeps the text as it was given, while the copy sent
    // to the games has the form that clients expect.
    ReadStoredBadge(*message);
    return message;
}

} // namespace

// An entry of this type keeps its mastery id as decimal digits in the text column. Text 42 becomes
// masteryID 42 with an empty text; text that does not begin with a number gives 0. Entries of
// other types are left alone.
void ReadStoredBadge(ChatMessage& message) {
    if (message.type != ChatMessageType::MasteryLevelUp) {
        return;
    }
    message.masteryID = std::strtoull(message.text.c_str(), nullptr, 10);
    message.text.clear();
}

Ptr<ChatMessage> PostChat(Call& call, int64_t team, int type, UserId user, const std::string& text, UserId actor,
                          int newRole) {
    auto message = New<SocketMessage>();
    const Ptr<ChatMessage> entry = WriteChat(call.database, call.now, team, type, user, text, actor, newRole);
    message->chat.push_back(entry);
    std::vector<AccountId> accounts = TeamAccounts(call.database, team);
    // A member who is leaving or being removed hears of it too.
    for (const AccountId account : AccountsOf(call.database, user)) {
        // The account is added only if the team's list lacks it, so a current member gets the
        // entry once.
        if (std::ranges::find(accounts, account) == accounts.end()) {
            accounts.push_back(account);
        }
    }
    for (const AccountId account : accounts) {
        call.pushes.emplace_back(account, message);
    }
    return entry;
}

// For entries written on the server's tick, where there is no call to collect pushes. There is no
// actor and no new role, and the entry goes only to the accounts of current members.
void PostChat(Tick& tick, int64_t team, int type, UserId user, const std::string& text) {
    SocketMessage message;
    message.chat.push_back(WriteChat(tick.database, tick.now, team, type, user, text, 0, 0));
    for (const AccountId account : TeamAccounts(tick.database, team)) {
        tick.push(account, message);
    }
}

namespace {

// Besides its endpoints the feature hooks into two other places: the tick, where TeamBotsTick
// runs, and the social data of other calls, through which HearProfile learns of a changed profile.
// The paths are what clients call, so renaming a handler is harmless but changing a path is not.
Feature TeamFeature() {
    return {.schema = kTeamSchema,
            .endpoints =
                {
                    {"/api/3001/v1/myteam", MyTeam},
                    {"/api/3001/v1/myteam/update", UpdateTeam},
                    {"/api/3001/v1/myteam/leave", LeaveTeam},
                    {"/api/3001/v1/myteam/owner/leave", OwnerLeave},
                    {"/api/3001/v1/myteam/owner/reassign", ReassignOwner},
                    {"/api/3001/v1/myteam/joinRequests/approve", ApproveRequest},
                    {"/api/3001/v1/myteam/joinRequests/reject", RejectRequest},
                    {"/api/3001/v1/myteam/members/remove", RemoveMemberCall},
                    {"/api/3001/v1/myteam/members/role", SetRole},
                    {"/api/3001/v1/team/get", GetTeam},
                    {"/api/3001/v1/team/create", CreateTeam},
                    {"/api/3001/v1/team/join", JoinTeam},
                    {"/api/3001/v1/team/joinRequests/create", RequestToJoin},
                    {"/api/3001/v1/team/profile", Profile},
                    {"/api/3001/v1/teams/searchByName", SearchByName},
                    {"/api/3001/v1/teams/searchByCountryCode", SearchByCountry},
                    {"/api/3001/v1/teams/searchByRating", SearchByRating},
                },
            .tick = &TeamBotsTick,
            .socialData = &HearProfile};
}

} // namespace

BACKEND_FEATURE(800, "teams", TeamFeature);

} // namespace velmora::backend
