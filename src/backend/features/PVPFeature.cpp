#include "backend/Feature.h"
#include "backend/features/LeaderboardRivals.h"
#include "backend/features/Matches.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::backend {
namespace {

// The head-to-head matches: two players who wait for the same day's room are paired with each other at once; a
// request that finds nobody within its search gets one of the backend's own players, decorating a copy of the room
// at a pace of their own. The pairing is pushed over the socket, since the search never polls. The players' points
// and their rooms come with their social data, which ranks them on the boards and shows each of a pair the other's
// room.

constexpr Database::Sql kPVPSchema = R"(
    CREATE TABLE IF NOT EXISTS pvp_matches (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        event INTEGER NOT NULL,
        day INTEGER NOT NULL,
        room INTEGER NOT NULL,
        variant INTEGER NOT NULL,
        version INTEGER NOT NULL,
        state INTEGER NOT NULL,
        start_time INTEGER NOT NULL DEFAULT 0,
        length INTEGER NOT NULL DEFAULT 0,
        seed INTEGER NOT NULL,
        pair_time INTEGER NOT NULL,
        last_updated INTEGER NOT NULL,
        cells INTEGER NOT NULL,
        points INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS pvp_matches_by_account ON pvp_matches (account, event);
    CREATE TABLE IF NOT EXISTS pvp_players (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        event INTEGER NOT NULL,
        points INTEGER NOT NULL,
        previous_points INTEGER NOT NULL,
        location TEXT NOT NULL,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        season INTEGER NOT NULL,
        PRIMARY KEY (account, event));
    CREATE TABLE IF NOT EXISTS pvp_pairs (
        match_id INTEGER PRIMARY KEY REFERENCES pvp_matches ON DELETE CASCADE,
        opponent_match INTEGER NOT NULL REFERENCES pvp_matches ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS pvp_sides (
        match_id INTEGER PRIMARY KEY REFERENCES pvp_matches ON DELETE CASCADE,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        season INTEGER NOT NULL,
        cell_options TEXT NOT NULL DEFAULT '',
        currency INTEGER NOT NULL DEFAULT 0,
        updated INTEGER NOT NULL DEFAULT 0);
)";

constexpr int64_t kMatchLength = 82800;
/// A search is long enough for two people who agree to play each other to press their searches ten seconds or so apart
/// and meet, and ends well within the game's own minute of patience.
constexpr int64_t kShortestSearch = 12;
constexpr int64_t kLongestSearch = 20;
constexpr int kDefaultCells = 9;
constexpr int kMaxCells = 60;
constexpr int kMaxOption = 99;
constexpr int kFirstBotId = 900'000'000;
/// A bot has reached the matches' level, and up to some hundreds more.
constexpr int kLowestBotLevel = 50;
constexpr int kBotLevels = 400;
constexpr int kBoardRivals = 40;
constexpr int kBoardSize = 100;

struct MatchRow {
    int64_t id = 0;
    int event = 0;
    int day = 0;
    int64_t room = 0;
    int variant = 0;
    int version = 0;
    PVPMatchState state = PVPMatchState::None;
    int64_t startTime = 0;
    int64_t length = 0;
    uint64_t seed = 0;
    int64_t pairTime = 0;
    int64_t lastUpdated = 0;
    int cells = kDefaultCells;
    int points = 0;
};

MatchRow ReadMatch(const Rows& rows) {
    return {.id = rows.Integer(0),
            .event = static_cast<int>(rows.Integer(1)),
            .day = static_cast<int>(rows.Integer(2)),
            .room = rows.Integer(3),
            .variant = static_cast<int>(rows.Integer(4)),
            .version = static_cast<int>(rows.Integer(5)),
            .state = static_cast<PVPMatchState>(rows.Integer(6)),
            .startTime = rows.Integer(7),
            .length = rows.Integer(8),
            .seed = static_cast<uint64_t>(rows.Integer(9)),
            .pairTime = rows.Integer(10),
            .lastUpdated = rows.Integer(11),
            .cells = static_cast<int>(rows.Integer(12)),
            .points = static_cast<int>(rows.Integer(13))};
}

/// The player's latest match of the season.
std::optional<MatchRow> LatestMatch(Database& database, AccountId account, int event) {
    Rows rows = database.Query(
        "SELECT id, event, day, room, variant, version, state, start_time, length, seed, pair_time, last_updated, "
        "cells, points FROM pvp_matches WHERE account = ? AND event = ? ORDER BY id DESC LIMIT 1",
        account, event);
    return rows.Next() ? std::optional(ReadMatch(rows)) : std::nullopt;
}

/// What the player's social data says of their season; none when it says nothing of it.
Ptr<PVPSocialDataJson> SeasonOf(const Call& call, Ptr<ProfileJson>* profile = nullptr) {
    return SocialDataPart<PVPSocialDataJson>(call, "pvp", profile);
}

/// The match paired with this one between two players; 0 for none.
int64_t OpponentMatch(Database& database, int64_t match) {
    Rows rows = database.Query("SELECT opponent_match FROM pvp_pairs WHERE match_id = ?", match);
    return rows.Next() ? rows.Integer(0) : 0;
}

std::string OptionsText(const std::vector<int>& options) {
    std::string text;
    for (size_t index = 0; index < options.size() && index < kMaxCells; ++index) {
        text += Concat(index ? "," : "", std::clamp(options[index], 0, kMaxOption));
    }
    return text;
}

std::vector<int> OptionsOf(std::string_view text, int cells) {
    std::vector<int> options;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        options.push_back(std::atoi(std::string(text.substr(start, end - start)).c_str()));
        start = end + 1;
    }
    options.resize(static_cast<size_t>(std::clamp(cells, 1, kMaxCells)), 0);
    return options;
}

/// Tells a player's game that their match of that day's room changed.
Ptr<SocketMessage> UpdateOf(int event, int day, int64_t room) {
    auto message = New<SocketMessage>();
    auto update = message->pvpUpdate.emplace_back(New<SocketPVPUpdateMessage>());
    update->pvpEventId = event;
    update->dayIndex = day;
    update->expansionId = room;
    return message;
}

/// Keeps the room of the player's match as their social data shows it; when it changed and an opponent plays against
/// it, tells the opponent's game to fetch the match again. The match is a request that the backend knows.
void RecordRoom(Call& call, AccountId account, const Ptr<PVPSocialDataMatchJson>& shown) {
    if (!shown || shown->id < 1) {
        return;
    }
    const std::string options = OptionsText(shown->cellOptions);
    const int currency = std::max(shown->currency, 0);
    {
        Rows kept = call.database.Query("SELECT s.cell_options, s.currency FROM pvp_sides s JOIN pvp_matches m ON "
                                        "m.id = s.match_id WHERE m.id = ? AND m.account = ? AND m.state = ?",
                                        shown->id, account, int64_t(PVPMatchState::Active));
        if (!kept.Next() || (kept.Text(0) == options && kept.Integer(1) == currency)) {
            return;
        }
    }
    call.database.Execute("UPDATE pvp_sides SET cell_options = ?, currency = ?, updated = ? WHERE match_id = ?",
                          options, currency, call.now, shown->id);
    if (Rows opponent = call.database.Query("SELECT m.account, m.event, m.day, m.room FROM pvp_pairs p JOIN "
                                            "pvp_matches m ON m.id = p.opponent_match WHERE p.match_id = ?",
                                            shown->id);
        opponent.Next()) {
        call.pushes.emplace_back(opponent.Integer(0),
                                 UpdateOf(static_cast<int>(opponent.Integer(1)), static_cast<int>(opponent.Integer(2)),
                                          opponent.Integer(3)));
    }
}

/// Keeps the player's points of the season, for the boards, and the room of their match.
void RecordPlayer(Call& call, AccountId account, int event) {
    Ptr<ProfileJson> profile;
    const Ptr<PVPSocialDataJson> season = SeasonOf(call, &profile);
    if (!season || season->pvpEventId != event) {
        return;
    }
    Rows known = call.database.Query("SELECT points FROM pvp_players WHERE account = ? AND event = ?", account, event);
    const int previous = known.Next() ? static_cast<int>(known.Integer(0)) : season->points;
    call.database.Execute(
        "INSERT INTO pvp_players (account, event, points, previous_points, location, name, avatar, season) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account, event) DO UPDATE SET "
        "previous_points = CASE WHEN excluded.points != pvp_players.points THEN pvp_players.points "
        "ELSE pvp_players.previous_points END, points = excluded.points, location = excluded.location, "
        "name = excluded.name, avatar = excluded.avatar, season = excluded.season",
        account, event, std::max(season->points, 0), previous, season->location, profile ? profile->name : "",
        profile ? profile->avatar : "", profile ? profile->premiumSeasonId : 0);
    RecordRoom(call, account, season->match);
}

/// The backend's player who decorates the other copy of a match's room: a pace, a skill and a name, all from the
/// match's seed. They earn currency through the day, buy cells in order as it allows, and choose options that are
/// right about as often as their skill says.
struct Bot {
    static Bot Of(const MatchRow& match, int playersPoints) {
        Bot bot;
        const uint64_t seed = MixSeed(match.seed, 1);
        const std::vector<Rival> field = Rival::Field(seed, BoardRules{.racers = 2}, match.startTime, 1);
        bot.userId = kFirstBotId + static_cast<int>(MixSeed(seed, 2) % 90'000'000);
        bot.name = field.empty() ? "Quorvie" : field.front().name;
        bot.avatar = field.empty() ? "avatar_01" : field.front().avatar;
        bot.seasonId = field.empty() ? 0 : field.front().seasonID;
        bot.points = std::max(0, playersPoints + static_cast<int>(MixSeed(seed, 3) % 13) - 6);
        // A cell every 40 to 150 minutes of the day; the keenest fill the room, the idle buy a few cells.
        bot.minutesPerCell = 40 + static_cast<int>(MixSeed(seed, 4) % 111);
        bot.skill = 35 + static_cast<int>(MixSeed(seed, 5) % 50);
        bot.level = kLowestBotLevel + static_cast<int>(MixSeed(seed, 6) % kBotLevels);
        return bot;
    }

    /// The room as the bot has it at `now`: an option by cell, 0 for none yet, and the currency left.
    void PlayUntil(const MatchRow& match, int64_t now) {
        cellOptions.assign(static_cast<size_t>(std::clamp(match.cells, 1, kMaxCells)), 0);
        const int64_t played = std::clamp<int64_t>(now - match.startTime, 0, match.length);
        const int64_t perCell = int64_t(minutesPerCell) * 60;
        const int bought = static_cast<int>(std::min<int64_t>(played / perCell, std::ssize(cellOptions)));
        for (int cell = 0; cell < bought; ++cell) {
            const uint64_t draw = MixSeed(match.seed, 100 + cell);
            const bool right = static_cast<int>(draw % 100) < skill;
            const int correct = CorrectOption(match, cell);
            cellOptions[cell] = right ? correct : (correct % 3) + 1;
        }
        lastAction = bought > 0 ? match.startTime + int64_t(bought) * perCell : match.pairTime;
        currency = static_cast<int>(MixSeed(match.seed, 7) % 12);
    }

    /// The option that the game takes as right for the cell under the match's seed, when its content prefers none.
    static int CorrectOption(const MatchRow& match, int index) {
        if (match.version < 2) {
            const int bits = static_cast<int>((match.seed >> (2 * (index % 32))) & 0x3);
            return bits == 0 ? 1 : bits;
        }
        const int n = static_cast<int>((match.seed >> (4 * (index % 16))) & 0xF);
        return n == 15 ? 1 : ((n * 52) >> 8) + 1;
    }

    Ptr<PVPMatchParticipantJson> Json() const {
        auto json = New<PVPMatchParticipantJson>();
        json->userId = userId;
        json->points = points;
        json->cellOptions = cellOptions;
        json->currency = currency;
        json->name = name;
        json->avatar = avatar;
        json->latestPurchasedSeasonId = seasonId;
        return json;
    }

    int userId = 0;
    std::string name;
    std::string avatar;
    int seasonId = 0;
    int level = kLowestBotLevel;
    int points = 0;
    int minutesPerCell = 60;
    int skill = 50;
    std::vector<int> cellOptions;
    int currency = 0;
    int64_t lastAction = 0;
};

/// The other player of a pair as their match stands: their season's points, their profile as they asked for the
/// match, and their room as their social data last showed it. The time of that room's last change comes with it.
std::pair<Ptr<PVPMatchParticipantJson>, int64_t> OpponentOf(Database& database, int64_t opponentMatch, int cells) {
    Rows rows =
        database.Query("SELECT m.account, COALESCE(p.points, m.points), COALESCE(NULLIF(s.name, ''), p.name, ''), "
                       "COALESCE(NULLIF(s.avatar, ''), p.avatar, ''), COALESCE(NULLIF(s.season, 0), p.season, 0), "
                       "COALESCE(s.cell_options, ''), COALESCE(s.currency, 0), "
                       "COALESCE(s.updated, 0) FROM pvp_matches m LEFT JOIN pvp_players p ON p.account = m.account AND "
                       "p.event = m.event LEFT JOIN pvp_sides s ON s.match_id = m.id WHERE m.id = ?",
                       opponentMatch);
    if (!rows.Next()) {
        return {nullptr, 0};
    }
    auto json = New<PVPMatchParticipantJson>();
    json->userId = static_cast<int>(rows.Integer(0));
    json->points = static_cast<int>(rows.Integer(1));
    json->name = rows.Text(2);
    json->avatar = rows.Text(3);
    json->latestPurchasedSeasonId = static_cast<int>(rows.Integer(4));
    json->cellOptions = OptionsOf(rows.Text(5), cells);
    json->currency = static_cast<int>(rows.Integer(6));
    return {json, rows.Integer(7)};
}

Ptr<PVPMatchJson> MatchJsonOf(Database& database, const MatchRow& match, int64_t now) {
    auto json = New<PVPMatchJson>();
    json->id = static_cast<int>(match.id);
    json->pvpEventId = match.event;
    json->dayIndex = match.day;
    json->expansionId = match.room;
    json->expansionVariant = match.variant;
    json->version = match.version;
    json->state = int(match.state);
    json->startTimeUtc = match.startTime;
    json->length = match.length;
    json->randomSeed = match.seed;
    json->lastUpdated = match.lastUpdated;
    const bool started = match.state == PVPMatchState::Active || match.state == PVPMatchState::Completed;
    if (const int64_t opponentMatch = started ? OpponentMatch(database, match.id) : 0) {
        const auto [opponent, changed] = OpponentOf(database, opponentMatch, match.cells);
        json->opponent = opponent;
        json->lastUpdated = std::max(match.lastUpdated, changed);
    } else if (started) {
        Bot bot = Bot::Of(match, match.points);
        bot.PlayUntil(match, now);
        json->opponent = bot.Json();
        // Each cell the bot buys is a change that the game must not take for one it has seen.
        json->lastUpdated = std::max(match.lastUpdated, bot.lastAction);
    }
    return json;
}

template <class T>
Ptr<T> Succeed() {
    auto reply = New<T>();
    reply->success = true;
    return reply;
}

Reply RequestMatch(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int event = IntField(call, "pvpEventId");
    const int day = IntField(call, "dayIndex");
    const int64_t room = call.IntegerField("expansionId") % 100000;
    const int variant = IntField(call, "expansionVariant");
    const int version = IntField(call, "matchVersion");
    RecordPlayer(call, account, event);
    if (const std::optional<MatchRow> kept = LatestMatch(call.database, account, event);
        kept && kept->state != PVPMatchState::Error) {
        if (day < kept->day) {
            throw RequestError("Requesting old match");
        }
        if (day == kept->day) {
            throw RequestError("Already matched");
        }
    }
    const Ptr<PVPSocialDataJson> season = SeasonOf(call);
    const int cells = season && season->match && !season->match->cellOptions.empty()
                          ? std::clamp(static_cast<int>(season->match->cellOptions.size()), 1, kMaxCells)
                          : kDefaultCells;
    const uint64_t seed = MixSeed(static_cast<uint64_t>(call.now), static_cast<uint64_t>(account) * 31 + day);
    const int64_t search =
        kShortestSearch + static_cast<int64_t>(MixSeed(seed, 9) % (kLongestSearch - kShortestSearch));
    call.database.Execute("INSERT INTO pvp_matches (account, event, day, room, variant, version, state, seed, "
                          "pair_time, last_updated, cells, points) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          account, event, day, room, variant, version, int64_t(PVPMatchState::Pending),
                          static_cast<int64_t>(seed), call.now + search, call.now, cells, season ? season->points : 0);
    const int64_t match = call.database.LastInsertedId();
    // A partner paired with the player before their social data speaks of the match is shown who they are.
    Ptr<ProfileJson> profile;
    SeasonOf(call, &profile);
    call.database.Execute("INSERT INTO pvp_sides (match_id, name, avatar, season) VALUES (?, ?, ?, ?)", match,
                          profile ? profile->name : "", profile ? profile->avatar : "",
                          profile ? profile->premiumSeasonId : 0);
    return Acknowledge();
}

Reply CancelRequest(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int event = IntField(call, "pvpEventId");
    const int day = IntField(call, "dayIndex");
    const std::optional<MatchRow> kept = LatestMatch(call.database, account, event);
    if (!kept || kept->day != day) {
        return Acknowledge();
    }
    if (kept->state == PVPMatchState::Active || kept->state == PVPMatchState::Completed) {
        throw RequestError("Already matched");
    }
    if (kept->state == PVPMatchState::Pending) {
        call.database.Execute("DELETE FROM pvp_matches WHERE id = ?", kept->id);
    }
    return Acknowledge();
}

Reply CurrentMatch(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int event = IntField(call, "pvpEventId");
    RecordPlayer(call, account, event);
    auto reply = Succeed<PVPMatchResponseJson>();
    if (const std::optional<MatchRow> kept = LatestMatch(call.database, account, event)) {
        reply->match = MatchJsonOf(call.database, *kept, call.now);
    }
    return reply;
}

Ptr<PVPLeaderboardEntryJson> EntryOf(Rows& rows) {
    auto entry = New<PVPLeaderboardEntryJson>();
    entry->userID = static_cast<int>(rows.Integer(0));
    entry->points = static_cast<int>(rows.Integer(1));
    entry->previousPoints = static_cast<int>(rows.Integer(2));
    entry->name = rows.Text(3);
    entry->avatar = rows.Text(4);
    entry->latestPurchasedSeasonID = static_cast<int>(rows.Integer(5));
    return entry;
}

/// The season's players in the bounds, the best first, with the backend's own players about them, and the player
/// always among them.
Reply Leaderboard(Call& call, bool local) {
    const AccountId account = call.SignedInAccount();
    const int event = IntField(call, "pvpEventId");
    RecordPlayer(call, account, event);
    const std::string location = call.Field("location");
    const bool bounded = !call.Field("minPoints").empty();
    const int64_t low = bounded ? call.IntegerField("minPoints") : 0;
    const int64_t high = bounded ? call.IntegerField("maxPoints") : std::numeric_limits<int32_t>::max();
    auto reply = Succeed<PVPLeaderboardResponseJson>();
    Rows players = call.database.Query(
        "SELECT account, points, previous_points, name, avatar, season FROM pvp_players WHERE event = ? AND "
        "points BETWEEN ? AND ? AND (? = 0 OR location = ?) ORDER BY points DESC, previous_points DESC LIMIT ?",
        event, low, high, local ? 1 : 0, location, kBoardSize);
    bool listed = false;
    int best = 0;
    while (players.Next()) {
        listed = listed || players.Integer(0) == account;
        reply->entries.push_back(EntryOf(players));
        best = std::max(best, reply->entries.back()->points);
    }
    if (!listed) {
        Rows me = call.database.Query(
            "SELECT account, points, previous_points, name, avatar, season FROM pvp_players WHERE account = ? AND "
            "event = ?",
            account, event);
        if (me.Next()) {
            reply->entries.push_back(EntryOf(me));
        } else {
            auto entry = reply->entries.emplace_back(New<PVPLeaderboardEntryJson>());
            entry->userID = static_cast<int>(account);
        }
    }
    const uint64_t seed = MixSeed(call.rivals.seed, static_cast<uint64_t>(event) * 7 + (local ? 1 : 0));
    const int top = static_cast<int>(std::min<int64_t>(high, std::max<int64_t>(best + 30, low + 60)));
    for (const Rival& rival : Rival::Field(seed, BoardRules{.racers = kBoardRivals + 1}, 0, kBoardRivals)) {
        auto entry = reply->entries.emplace_back(New<PVPLeaderboardEntryJson>());
        entry->userID = kFirstBotId + rival.index;
        entry->name = rival.name;
        entry->avatar = rival.avatar;
        entry->latestPurchasedSeasonID = rival.seasonID;
        entry->points =
            static_cast<int>(low + static_cast<int64_t>(MixSeed(seed, 50 + rival.index) %
                                                        static_cast<uint64_t>(std::max(1, top - int(low)))));
        entry->previousPoints = std::max(0, entry->points - static_cast<int>(MixSeed(seed, 90 + rival.index) % 4));
    }
    return reply;
}

Reply GlobalLeaderboard(Call& call) {
    return Leaderboard(call, false);
}

Reply LocalLeaderboard(Call& call) {
    return Leaderboard(call, true);
}

/// A bot is a player whom its opponent may look up: its profile stands with every other player's.
void RememberBot(Database& database, const Bot& bot) {
    database.Execute("INSERT OR IGNORE INTO team_players (user_id, name, avatar, level, season) VALUES (?, ?, ?, ?, ?)",
                     bot.userId, bot.name, bot.avatar, bot.level, bot.seasonId);
}

/// Starts the match of a request, against the given match when two players are paired.
void Start(Tick& tick, AccountId account, const MatchRow& match, int64_t opponentMatch) {
    tick.database.Execute("UPDATE pvp_matches SET state = ?, start_time = ?, length = ?, "
                          "last_updated = MAX(last_updated + 1, ?) WHERE id = ?",
                          int64_t(PVPMatchState::Active), tick.now, kMatchLength, tick.now, match.id);
    if (opponentMatch > 0) {
        tick.database.Execute("INSERT INTO pvp_pairs VALUES (?, ?)", match.id, opponentMatch);
    } else if (const std::optional<MatchRow> started = LatestMatch(tick.database, account, match.event)) {
        RememberBot(tick.database, Bot::Of(*started, started->points));
    }
    tick.push(account, *UpdateOf(match.event, match.day, match.room));
}

/// The requests still searching, the earliest first.
std::vector<std::pair<AccountId, MatchRow>> WaitingRequests(Database& database) {
    std::vector<std::pair<AccountId, MatchRow>> waiting;
    Rows rows = database.Query(
        "SELECT account, id, event, day, room, variant, version, seed, pair_time FROM pvp_matches WHERE state = ? "
        "ORDER BY id",
        int64_t(PVPMatchState::Pending));
    while (rows.Next()) {
        waiting.emplace_back(rows.Integer(0), MatchRow{.id = rows.Integer(1),
                                                       .event = static_cast<int>(rows.Integer(2)),
                                                       .day = static_cast<int>(rows.Integer(3)),
                                                       .room = rows.Integer(4),
                                                       .variant = static_cast<int>(rows.Integer(5)),
                                                       .version = static_cast<int>(rows.Integer(6)),
                                                       .seed = static_cast<uint64_t>(rows.Integer(7)),
                                                       .pairTime = rows.Integer(8)});
    }
    return waiting;
}

bool CanPlayAgainst(const std::pair<AccountId, MatchRow>& a, const std::pair<AccountId, MatchRow>& b) {
    return a.first != b.first && a.second.event == b.second.event && a.second.day == b.second.day &&
           a.second.room == b.second.room && a.second.variant == b.second.variant &&
           a.second.version == b.second.version;
}

/// Pairs two players who wait for the same room of the same day, the earliest requests first, in a room of one seed;
/// then gives a backend's player to each request whose search is over. Both players are told.
void PairWaitingPlayers(Tick& tick) {
    std::vector<std::pair<AccountId, MatchRow>> waiting = WaitingRequests(tick.database);
    std::vector<bool> started(waiting.size(), false);
    for (size_t first = 0; first < waiting.size(); ++first) {
        for (size_t second = first + 1; !started[first] && second < waiting.size(); ++second) {
            if (started[second] || !CanPlayAgainst(waiting[first], waiting[second])) {
                continue;
            }
            const MatchRow& earlier = waiting[first].second;
            tick.database.Execute("UPDATE pvp_matches SET seed = ? WHERE id = ?", static_cast<int64_t>(earlier.seed),
                                  waiting[second].second.id);
            Start(tick, waiting[first].first, earlier, waiting[second].second.id);
            Start(tick, waiting[second].first, waiting[second].second, earlier.id);
            started[first] = started[second] = true;
        }
    }
    for (size_t index = 0; index < waiting.size(); ++index) {
        if (!started[index] && waiting[index].second.pairTime <= tick.now) {
            Start(tick, waiting[index].first, waiting[index].second, 0);
        }
    }
}

Feature PVPFeature() {
    return {.schema = kPVPSchema,
            .endpoints = {{"/api/3001/v1/pvp/match/request", RequestMatch},
                          {"/api/3001/v1/pvp/match/cancelRequest", CancelRequest},
                          {"/api/3001/v1/pvp/match/current", CurrentMatch},
                          {"/api/3001/v1/pvp/leaderboard/global", GlobalLeaderboard},
                          {"/api/3001/v1/pvp/leaderboard/local", LocalLeaderboard}},
            .tick = PairWaitingPlayers};
}

} // namespace

BACKEND_FEATURE(1000, "pvp", PVPFeature);

} // namespace velmora::backend
