/*
 * Creates teams of made-up players in the database and keeps them moving, one tick at a time.
 * `TeamBotsTick` seeds the teams once, lets waiting players into bot teams, then goes through the
 * teams that have a player: their due bots chat or change presence, and teams that are not bot
 * teams may receive a new bot. What must last between ticks is in the tables, above all
 * `next_time` in `team_players`, which is a bot's timer and, on the row of a player who owns a
 * team, the timer for new bots. Choices are hashed from the seed with ids, indexes or the time,
 * not drawn from a random generator. A member or request with a NULL account belongs to a bot.
 */
#include "backend/features/SeededDraws.h"
#include "backend/features/Teams.h"
#include "engine/core/Format.h"
#include "messages/app/SocketMessages.h"
#include "messages/teams/TeamMessages.h"

#include <array>

namespace velmora::backend {
namespace {

// The teams of made-up players that a new server starts with, so that a player has teams to find and people to talk
// to. Everything about them comes from the server's seed: the same seed makes the same teams and the same talk.

constexpr int64_t kFirstBotId = 1'500'000'000;
constexpr int kBotTeams = 12;
/// Bots in no team, who ask to join the players' teams.
constexpr int kFreeBots = 40;
// Values of the `role` column; an ordinary member has 0.
constexpr int kLeader = 100;
constexpr int kColeader = 20;
constexpr int kCaptain = 10;
// This and `kTextMessage` are the message kinds handed to `PostChat`.
constexpr int kJoinedTeam = 4;
constexpr int kTextMessage = 1;
/// A player's team hears from the bots who would like to join it now and then, up to a few at a time.
constexpr int kPendingBotRequests = 2;
/// Bots fill a player's team beyond the ten members who must take part before its leader can start a contest, so
/// that a player who leads a team of their own can start one.
constexpr int kBotsInPlayersTeam = 12;

// Taken in order by team index, as `kCountries` is, and not by hash. Both hold 14 entries, so the
// 12 seeded teams get different names, and names repeat from index 14 on.
constexpr std::array kTeamNames = {
    "Cozy Corner", "Tea & Tiles", "Garden Gang", "Les Rêveurs", "Hogar Dulce",  "Sonnenschein", "Casa Bella",
    "ひだまり",    "별빛 정원",   "小小花园",    "Rainbow 🌈",  "<i>Fancy</i>", "بيت الحلوى",   "Pine & Porch",
};
constexpr std::array kDescriptions = {
    "Friendly team, we play every day!",
    "Chill decorators welcome :)",
    "Active players only, no pressure.",
    "On joue tous les jours !",
    "¡Bienvenidos todos!",
    "Wir helfen uns gegenseitig.",
    "毎日遊んでいます",
    "매일 접속해요",
    "",
};
constexpr std::array kCountries = {"US", "GB", "FR",    "ES", "DE", "IT", "JP",
                                   "KR", "CN", "R_INT", "EG", "CA", "BR", "AU"};
constexpr std::array kBadges = {"star", "cat", "team_bright_idea", "heraldry_crown", "cafeshop"};
// Drawn by hash, so bots can share a name; there are more bots than the 56 names here.
constexpr std::array kNames = {
    "Maya",    "Gran Ellie", "Tomás",       "Aiko",      "Priya",   "Jonas_88",   "Nana Rose", "Olek",
    "Fatima",  "Bea",        "Luca",        "Ingrid",    "Kofi",    "SunnyDays",  "Mateo",     "Hana",
    "Wren",    "Dario",      "Ruth",        "Oskar",     "Zoë",     "Amara",      "Ben K",     "Chloé",
    "Yusuf",   "Leni",       "Rafa",        "Greta",     "Imani",   "Theo",       "Noor",      "Sasha",
    "TeaTime", "CozyCorner", "GardenGnome", "Aunt May",  "Sam <3",  "<b>Bea</b>", "ليلى",      "נועה",
    "Björn",   "Mrs. Patel", "Kiki",        "Dmitri",    "Lupe 🌸", "Anouk",      "さくら",    "민지",
    "小雨",    "João",       "Giulia",      "Nonna Pia", "Lucía",   "Élodie",     "Jürgen",    "Grandpa Joe",
};
constexpr std::array kTalk = {
    "Good morning team! ☀️",
    "Finally finished the kitchen!",
    "Anyone else stuck on the level with the crates?",
    "Thanks for the welcome 😊",
    "Going for the chest tonight",
    "That garden looks amazing",
    "Bonne nuit tout le monde",
    "¡Hola equipo!",
    "Viel Spaß euch allen",
    "今日もがんばろう",
    "다들 화이팅!",
    "<3 love this team",
    "brb making tea 🍵",
    "Who else plays at lunch?",
    "Just got 3 rainbows in a row!!",
};
constexpr std::array kAvatars = {"avatar_01", "avatar_02", "avatar_03", "avatar_04", "avatar_05", "avatar_06",
                                 "avatar_07", "avatar_08", "avatar_09", "avatar_10", "avatar_11", "avatar_12"};

/// The draw of a seed with up to two salts. It mixes once fewer than `Hash`, so that the teams and members that a seed
/// makes stay the ones that the players have met.
uint64_t Draw(uint64_t seed, uint64_t a, uint64_t b = 0) {
    // The two salts are not interchangeable. Bots use their id with salts 1 to 7 and teams their
    // index with 100 to 102, so a new property needs a salt of its own, or it will move together
    // with an existing one.
    return Mix(Mix(seed ^ Mix(a)) ^ b);
}

template <class T, size_t N>
const T& Pick(const std::array<T, N>& list, uint64_t hash) {
    // The pick depends on the length of the list: adding or removing an entry changes what most
    // hashes select, and so what a seed makes.
    return list[hash % N];
}

void AddBot(Database& database, int64_t now, int64_t id, uint64_t seed) {
    // An id that already has a row keeps it unchanged. One bot in five gets season 52, the others
    // 0. The first `next_time` is spread over 5 to 120 seconds, so that the bots do not all act in
    // the same tick.
    database.Execute("INSERT OR IGNORE INTO team_players (user_id, name, avatar, level, season, keys, next_time) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     id, std::string(Pick(kNames, Draw(seed, id, 1))), std::string(Pick(kAvatars, Draw(seed, id, 2))),
                     Between(Draw(seed, id, 3), 200, 2400), Draw(seed, id, 4) % 5 == 0 ? 52 : 0,
                     Between(Draw(seed, id, 5), 0, 900), now + Between(Draw(seed, id, 6), 5, 120));
}

} // namespace

void SeedBotTeams(Database& database, uint64_t seed, int64_t now) {
    // A row in this table marks the work as done, which makes the call on each tick cheap and
    // keeps the teams from being made twice.
    Rows seeded = database.Query("SELECT seeded FROM team_bot_state");
    if (seeded.Next()) {
        return;
    }
    // Ids run on without a gap through the members of all teams and then the free bots, so a bot's
    // id, and all that is drawn from it, depends on the sizes of the teams before it.
    int64_t next = kFirstBotId;
    for (int index = 0; index < kBotTeams; ++index) {
        const uint64_t hash = Draw(seed, index, 100);
        const int members = Between(Draw(seed, index, 101), 4, 24);
        // The team row names its owner before that bot is added; the first round of the member
        // loop uses this same id.
        const int64_t leader = next;
        // Teams 0, 3, 6 and 9 need approval to join. Teams 3, 7 and 11 ask for level 500, the
        // others for 200.
        database.Execute(
            "INSERT INTO teams (secret, name, description, avatar, requires_approval, min_level, owner, country, "
            "time_zone, bot, created_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 1, ?)",
            Format("bot{0}x{1}", index, hash % 100000), std::string(kTeamNames[index % kTeamNames.size()]),
            std::string(Pick(kDescriptions, hash)), std::string(Pick(kBadges, Draw(seed, index, 102))),
            index % 3 == 0 ? 1 : 0, index % 4 == 3 ? 500 : 200, leader,
            std::string(kCountries[index % kCountries.size()]), now);
        // Must be read before `AddBot` inserts further rows, which could replace the last id.
        const int64_t team = database.LastInsertedId();
        for (int member = 0; member < members; ++member, ++next) {
            AddBot(database, now, next, seed);
            // The first member leads, the second is co-leader, the third and fourth are captains,
            // and the rest have no role. A team of four therefore has no ordinary members.
            const int role = member == 0 ? kLeader : member == 1 ? kColeader : member < 4 ? kCaptain : 0;
            database.Execute(
                "INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, NULL, ?, ?)", next,
                team, role, now - Between(Draw(seed, next, 7), 3600, 90 * 86400));
        }
    }
    for (int free = 0; free < kFreeBots; ++free, ++next) {
        AddBot(database, now, next, seed);
    }
    database.Execute("INSERT INTO team_bot_state VALUES (1, ?)", now);
}

int64_t AddBotTeam(Database& database, uint64_t seed, int64_t now, int memberCount, const std::string& badge) {
    // `MAX` over no rows still returns one row, holding NULL, so the lower bound of `kFirstBotId`
    // is what gives the first id then. Otherwise the new ids follow the highest one in use, free
    // bots included.
    Rows last = database.Query("SELECT MAX(user_id) FROM team_players WHERE account IS NULL");
    int64_t next = std::max<int64_t>(kFirstBotId, last.Next() ? last.Integer(0) + 1 : kFirstBotId);
    Rows count = database.Query("SELECT COUNT(*) FROM teams WHERE bot = 1");
    // The number of bot teams serves as the next index, so that names, countries and draws go on
    // where the seeded ones stopped: after 12 teams, the next is index 12.
    const int64_t index = count.Next() ? count.Integer(0) : 0;
    const uint64_t hash = Draw(seed, static_cast<uint64_t>(index), 100);
    // Unlike the seeded teams, this one is open to all from level 1. An empty `badge` means that
    // one is drawn.
    database.Execute("INSERT INTO teams (secret, name, description, avatar, requires_approval, min_level, owner, "
                     "country, time_zone, bot, created_time) VALUES (?, ?, ?, ?, 0, 1, ?, ?, 0, 1, ?)",
                     Format("bot{0}x{1}", index, hash % 100000), std::string(kTeamNames[index % kTeamNames.size()]),
                     std::string(Pick(kDescriptions, hash)),
                     badge.empty() ? std::string(Pick(kBadges, Draw(seed, index, 102))) : badge, next,
                     std::string(kCountries[index % kCountries.size()]), now);
    const int64_t team = database.LastInsertedId();
    // A count of zero or less still makes one member, since the team needs the owner named above.
    // The first member leads and the others have no role.
    for (int member = 0; member < std::clamp(memberCount, 1, TeamProfileJson::kMaxTeamSize); ++member, ++next) {
        AddBot(database, now, next, seed);
        database.Execute("INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, NULL, ?, "
                         "?)",
                         next, team, member == 0 ? kLeader : 0, now);
    }
    return team;
}

namespace {

// The message carries just a flag that something changed, not the team's data. `other` names an
// account that is to get it whatever `TeamAccounts` returns.
void PushTeamUpdate(Tick& tick, int64_t team, std::optional<AccountId> other = std::nullopt) {
    SocketMessage message;
    message.teamUpdate.push_back(New<SocketTeamUpdateMessage>());
    message.teamUpdate.back()->updated = true;
    for (const AccountId account : TeamAccounts(tick.database, team)) {
        tick.push(account, message);
    }
    if (other) {
        tick.push(*other, message);
    }
}

/// A bot team's leader takes a player's request in after a short while, when the team has room.
void ApprovePlayersRequests(Tick& tick) {
    struct Request {
        int64_t team;
        UserId user;
        AccountId account;
    };
    // Requests are collected first because the loop below deletes from the table that this query
    // reads.
    std::vector<Request> due;
    Rows rows = tick.database.Query(
        "SELECT r.team, r.user_id, r.account, r.time FROM team_requests r JOIN teams t ON t.id = r.team "
        "WHERE t.bot = 1 AND r.account IS NOT NULL");
    while (rows.Next()) {
        // Drawn from the user and the team but not the time, so the delay stays the same from tick
        // to tick. With a delay of 20, a request made at 1000 is taken in by the first tick at
        // 1020 or later.
        const int delay = Between(Draw(tick.rivals.seed, rows.Integer(1), rows.Integer(0)), 15, 40);
        if (rows.Integer(3) + delay <= tick.now) {
            due.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
        }
    }
    for (const Request& request : due) {
        // Removes the user's requests to all teams, and does so before the membership check, so
        // that a request from someone who has since joined a team is cleared too. Of two requests
        // due in one tick, the first wins and the second ends at that check.
        tick.database.Execute("DELETE FROM team_requests WHERE user_id = ?", request.user);
        if (FindMembership(tick.database, request.user)) {
            continue;
        }
        tick.database.Execute(
            "INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, ?, 0, ?)", request.user,
            request.team, request.account, tick.now);
        // Comes after the insert, so that the player is already a member when the message and the
        // update go out.
        PostChat(tick, request.team, kJoinedTeam, request.user, "");
        PushTeamUpdate(tick, request.team, request.account);
    }
}

/// Teams that have players in them, with when their bots next speak.
std::vector<std::pair<int64_t, bool>> TeamsWithPlayers(Tick& tick) {
    // The flag in each pair is the team's `bot` column, true for a made-up team. The list is
    // complete before `TeamBotsTick` starts changing memberships.
    std::vector<std::pair<int64_t, bool>> teams;
    Rows rows = tick.database.Query("SELECT DISTINCT t.id, t.bot FROM teams t JOIN team_members m ON m.team = t.id "
                                    "WHERE m.account IS NOT NULL ORDER BY t.id");
    while (rows.Next()) {
        teams.emplace_back(rows.Integer(0), rows.Integer(1) != 0);
    }
    return teams;
}

std::vector<UserId> BotsOf(Tick& tick, int64_t team) {
    std::vector<UserId> bots;
    Rows rows = tick.database.Query(
        "SELECT user_id FROM team_members WHERE team = ? AND account IS NULL ORDER BY user_id", team);
    while (rows.Next()) {
        bots.push_back(rows.Integer(0));
    }
    return bots;
}

/// Now and then one of a team's bots says something, or comes or goes.
void LiveInTeam(Tick& tick, int64_t team) {
    // Bots in teams without a player are not visited and their timers run out, so many of them may
    // act in the first tick after a player joins.
    for (const UserId bot : BotsOf(tick, team)) {
        Rows rows = tick.database.Query("SELECT next_time FROM team_players WHERE user_id = ?", bot);
        if (!rows.Next() || rows.Integer(0) > tick.now) {
            continue;
        }
        // The time is part of the draw, so a bot does something different at each turn, while the
        // same seed and tick times repeat the same behaviour.
        const uint64_t hash = Draw(tick.rivals.seed, bot, tick.now);
        Rows presence = tick.database.Query("SELECT online FROM team_presence WHERE user_id = ?", bot);
        const bool online = presence.Next() && presence.Integer(0) != 0;
        // An online bot speaks about one turn in three and otherwise goes offline. An offline bot
        // always comes online first, so none speaks while offline.
        if (online && hash % 3 == 0) {
            // Needs a fresh draw: `hash` is a multiple of 3 here and `kTalk` has 15 lines, so
            // picking with it directly would reach only five of them.
            PostChat(tick, team, kTextMessage, bot, std::string(Pick(kTalk, Draw(tick.rivals.seed, bot, hash))));
        } else {
            SetBotPresence(tick, team, bot, !online);
        }
        // A higher pace shortens the wait: 300 seconds become 150 at pace 2. The floor of 0.01
        // prevents a division by zero and limits the stretch to a hundredfold.
        const int64_t wait = static_cast<int64_t>(Between(Draw(hash, 9), 60, 600) / std::max(tick.rivals.pace, 0.01));
        tick.database.Execute("UPDATE team_players SET next_time = ? WHERE user_id = ?", tick.now + wait, bot);
    }
}

std::optional<UserId> FreeBot(Tick& tick, int64_t team) {
    // A bot counts as free while it has neither a team nor an open request, so it never waits at
    // two teams. The order is scrambled but fixed by the ids, so the same tables give the same
    // bot. No row means that all bots are taken.
    Rows rows = tick.database.Query(
        "SELECT p.user_id FROM team_players p WHERE p.account IS NULL AND p.user_id >= ? AND NOT EXISTS "
        "(SELECT 1 FROM team_members m WHERE m.user_id = p.user_id) AND NOT EXISTS (SELECT 1 FROM team_requests r "
        "WHERE r.user_id = p.user_id) ORDER BY (p.user_id * 7919 + ?) % 104729 LIMIT 1",
        kFirstBotId, team);
    return rows.Next() ? std::optional<UserId>(rows.Integer(0)) : std::nullopt;
}

/// Bots ask to join a player's team, or join an open one, every few minutes while it has room for them.
void KnockOnPlayersTeam(Tick& tick, int64_t team) {
    // The timer is the `next_time` of the owner's own row, so a team whose owner has no row in
    // `team_players` gets no bots.
    Rows rows =
        tick.database.Query("SELECT t.requires_approval, t.created_time, p.next_time, t.owner FROM teams t JOIN "
                            "team_players p ON p.user_id = t.owner WHERE t.id = ?",
                            team);
    if (!rows.Next()) {
        return;
    }
    const bool byRequest = rows.Integer(0) != 0;
    const int64_t owner = rows.Integer(3);
    // Zero means that no time has been set yet; the first bot then comes 45 seconds after the team
    // was created.
    const int64_t due = rows.Integer(2) != 0 ? rows.Integer(2) : rows.Integer(1) + 45;
    if (due > tick.now) {
        return;
    }
    const uint64_t hash = Draw(tick.rivals.seed, team, tick.now);
    const int64_t wait = static_cast<int64_t>(Between(hash, 120, 480) / std::max(tick.rivals.pace, 0.01));
    // Set before the checks below, so that a full team, or a lack of free bots, also waits a whole
    // interval instead of being counted again at each tick.
    tick.database.Execute("UPDATE team_players SET next_time = ? WHERE user_id = ?", tick.now + wait, owner);
    Rows counts = tick.database.Query("SELECT (SELECT COUNT(*) FROM team_requests WHERE team = ?), (SELECT COUNT(*) "
                                      "FROM team_members WHERE team = ? AND account IS NULL)",
                                      team, team);
    counts.Next();
    // The request count includes those of real players, so two of them waiting also hold the bots
    // back. The member count covers bots alone.
    if (counts.Integer(0) >= kPendingBotRequests || counts.Integer(1) >= kBotsInPlayersTeam) {
        return;
    }
    const std::optional<UserId> bot = FreeBot(tick, team);
    if (!bot) {
        return;
    }
    if (byRequest) {
        // The NULL account keeps this request out of `ApprovePlayersRequests`; it stays open, and
        // the bot is not free, until the row is removed elsewhere.
        tick.database.Execute("INSERT INTO team_requests (team, user_id, account, time) VALUES (?, ?, NULL, ?)", team,
                              *bot, tick.now);
    } else {
        tick.database.Execute(
            "INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, NULL, 0, ?)", *bot,
            team, tick.now);
        PostChat(tick, team, kJoinedTeam, *bot, "");
    }
    // Sent for a request as well as for a joining, while the chat message above marks only a
    // joining.
    PushTeamUpdate(tick, team);
}

} // namespace

void TeamBotsTick(Tick& tick) {
    // The order matters: the teams must exist before anything else, and approvals come before the
    // list of teams, so that a bot team which has just taken in its first player comes to life in
    // the same tick.
    SeedBotTeams(tick.database, tick.rivals.seed, tick.now);
    ApprovePlayersRequests(tick);
    for (const auto& [team, isBotTeam] : TeamsWithPlayers(tick)) {
        LiveInTeam(tick, team);
        // Bot teams get no further bots here; of the steps in this tick, only an approved request
        // makes them grow.
        if (!isBotTeam) {
            KnockOnPlayersTeam(tick, team);
        }
    }
}

} // namespace velmora::backend
