#include "backend/Feature.h"
#include "backend/features/LeaderboardRivals.h"
#include "backend/features/Matches.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"

#include <algorithm>
#include <cmath>

namespace velmora::backend {
namespace {

// The decorating tournament: a request puts the player at once in a match of the slot it names, a board of the
// backend's own players who decorate the same rooms at paces of their own, drawn from the match's seed. The finals of a
// bracket are one match, id 1, that everyone of the bracket shares. The player's score comes with their social data.

constexpr Database::Sql kGDTSchema = R"(
    CREATE TABLE IF NOT EXISTS gdt_matches (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        event INTEGER NOT NULL,
        round INTEGER NOT NULL,
        match_index INTEGER NOT NULL,
        bracket INTEGER NOT NULL,
        match_id INTEGER NOT NULL,
        version INTEGER NOT NULL,
        state INTEGER NOT NULL,
        start_time INTEGER NOT NULL,
        last_updated INTEGER NOT NULL,
        score INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL DEFAULT '',
        avatar TEXT NOT NULL DEFAULT '',
        season INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS gdt_matches_by_account ON gdt_matches (account, event);
)";

/// The tournament's shape as the backend runs it: the content's round table of three rounds, the last the finals.
constexpr int kFinalsRound = 2;
constexpr int kFinalsMatchId = 1;
constexpr int kMatchSize = 50;
constexpr int kFinalsSize = 1000;
/// Enough seeds for the longest match, one a day.
constexpr int kSeedsPerMatch = 5;
constexpr int kFirstBotId = 910'000'000;
constexpr int64_t kDay = 86400;
/// What a room decorated in full scores, about, and the most a rival makes of a day.
constexpr int kFullRoomScore = 22000;

struct Slot {
    int event = 0;
    int round = 0;
    int matchIndex = 0;
    int bracket = 0;

    static Slot Of(const Call& call, const std::string& prefix = {}) {
        return {IntField(call, prefix + "gdtEventId", 0), IntField(call, prefix + "roundIndex", 0),
                IntField(call, prefix + "matchIndex", 0), IntField(call, prefix + "bracket", 0)};
    }

    bool IsFinals() const { return round == kFinalsRound; }
    /// The match's seed: the same for everyone of a shared match.
    uint64_t Seed(int matchId) const {
        return MixSeed(MixSeed(MixSeed(static_cast<uint64_t>(event), round), matchIndex * 8 + bracket), matchId);
    }
};

struct MatchRow {
    int64_t row = 0;
    int matchId = 0;
    int version = 0;
    int state = 0;
    int64_t startTime = 0;
    int64_t lastUpdated = 0;
};

std::optional<MatchRow> LatestMatch(Database& database, AccountId account, const Slot& slot) {
    Rows rows = database.Query(
        "SELECT id, match_id, version, state, start_time, last_updated FROM gdt_matches WHERE account = ? AND "
        "event = ? AND round = ? AND match_index = ? AND bracket = ? ORDER BY id DESC LIMIT 1",
        account, slot.event, slot.round, slot.matchIndex, slot.bracket);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return MatchRow{.row = rows.Integer(0),
                    .matchId = static_cast<int>(rows.Integer(1)),
                    .version = static_cast<int>(rows.Integer(2)),
                    .state = static_cast<int>(rows.Integer(3)),
                    .startTime = rows.Integer(4),
                    .lastUpdated = rows.Integer(5)};
}

/// What the player's social data says of their tournament match, and their profile.
Ptr<GDTSocialDataJson> TournamentOf(const Call& call, Ptr<ProfileJson>* profile) {
    return SocialDataPart<GDTSocialDataJson>(call, "gdt", profile);
}

/// Keeps the score that the player reports for their match, never lowering it.
void RecordScore(Call& call, AccountId account) {
    Ptr<ProfileJson> profile;
    const Ptr<GDTSocialDataJson> data = TournamentOf(call, &profile);
    if (!data) {
        return;
    }
    call.database.Execute(
        "UPDATE gdt_matches SET score = MAX(score, ?), name = ?, avatar = ?, season = ? WHERE account = ? AND "
        "event = ? AND round = ? AND match_index = ? AND bracket = ? AND match_id = ?",
        std::max(data->score, 0), profile ? profile->name : "", profile ? profile->avatar : "",
        profile ? profile->premiumSeasonId : 0, account, data->gdtEventId, data->roundIndex, data->matchIndex,
        data->bracket, data->matchId);
}

Ptr<GDTMatchJson> MatchJsonOf(const Slot& slot, const MatchRow& match) {
    auto json = New<GDTMatchJson>();
    json->id = match.matchId;
    json->gdtEventId = slot.event;
    json->roundIndex = slot.round;
    json->matchIndex = slot.matchIndex;
    json->bracket = slot.bracket;
    json->version = match.version;
    json->state = match.state;
    json->lastUpdated = match.lastUpdated;
    const uint64_t seed = slot.Seed(match.matchId);
    for (int day = 0; day < kSeedsPerMatch; ++day) {
        json->randomSeeds.push_back(MixSeed(seed, 1000 + day));
    }
    return json;
}

/// Whether the request names the slot's active match as the client's current one, in the state it has.
bool HoldsMatch(const Call& call, const Slot& slot, const MatchRow& match) {
    if (call.Field("cm_matchId").empty() || call.Field("cm_state").empty()) {
        return false;
    }
    const Slot current = Slot::Of(call, "cm_");
    return IntField(call, "cm_state") == match.state && IntField(call, "cm_matchId") == match.matchId &&
           current.event == slot.event && current.round == slot.round && current.matchIndex == slot.matchIndex &&
           current.bracket == slot.bracket;
}

Reply RequestMatch(Call& call) {
    const AccountId account = call.SignedInAccount();
    const Slot slot = Slot::Of(call);
    const int version = IntField(call, "matchVersion", 0);
    const std::optional<MatchRow> kept = LatestMatch(call.database, account, slot);
    if (kept && kept->state == int(GDTMatchState::Active)) {
        // A client that holds this match and asks again is refused. One that asks without it lost the reply to its
        // first request on the way: the match was made, and the client fetches it next, so the request stands.
        if (HoldsMatch(call, slot, *kept)) {
            throw RequestError("1004 already matched");
        }
        RecordScore(call, account);
        return Acknowledge();
    }
    call.database.Execute("INSERT INTO gdt_matches (account, event, round, match_index, bracket, match_id, version, "
                          "state, start_time, last_updated) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
                          account, slot.event, slot.round, slot.matchIndex, slot.bracket, version,
                          int64_t(GDTMatchState::Active), call.now, call.now);
    // The finals of a bracket are one match for all; any other match is the player's own board.
    call.database.Execute("UPDATE gdt_matches SET match_id = CASE WHEN ? THEN ? ELSE id END WHERE id = "
                          "last_insert_rowid()",
                          slot.IsFinals() ? 1 : 0, kFinalsMatchId);
    RecordScore(call, account);
    return Acknowledge();
}

Reply CurrentMatch(Call& call) {
    const AccountId account = call.SignedInAccount();
    const Slot slot = Slot::Of(call);
    RecordScore(call, account);
    auto reply = New<GDTMatchResponseJson>();
    reply->success = true;
    if (const std::optional<MatchRow> kept = LatestMatch(call.database, account, slot)) {
        reply->match = MatchJsonOf(slot, *kept);
    }
    return reply;
}

/// A rival of the board and what it has made of the match's rooms by `now`: a room a day, each done as far as its
/// keenness and its taste allow, the finals' last day counted double.
struct Decorator {
    int userId = 0;
    std::string name;
    std::string avatar;
    int seasonId = 0;
    /// The share of a room that the rival finishes, in hundredths, and the hours it takes for it.
    int keenness = 50;
    int hoursPerRoom = 12;

    int ScoreAt(uint64_t seed, int64_t start, int64_t now, bool finals) const {
        const int64_t played = std::max<int64_t>(now - start, 0);
        const int days = static_cast<int>(played / kDay);
        int score = 0;
        for (int day = 0; day <= days; ++day) {
            const int64_t intoDay = day < days ? kDay : played % kDay;
            const double progress = std::min(1.0, static_cast<double>(intoDay) / (hoursPerRoom * 3600.0));
            const int flair = static_cast<int>(MixSeed(seed, 500 + day) % 21) - 10;
            const double share = std::clamp(keenness + flair, 5, 100) / 100.0;
            const double multiplier = finals && day == 1 ? 2.0 : 1.0;
            score += static_cast<int>(std::floor(kFullRoomScore * share * progress * multiplier));
        }
        return score;
    }
};

std::vector<Decorator> Field(uint64_t seed, int count, int64_t start) {
    std::vector<Decorator> field;
    for (const Rival& rival : Rival::Field(seed, BoardRules{.racers = count + 1}, start, count)) {
        Decorator decorator;
        decorator.userId = kFirstBotId + rival.index;
        decorator.name = rival.name;
        decorator.avatar = rival.avatar;
        decorator.seasonId = rival.seasonID;
        decorator.keenness = 25 + static_cast<int>(MixSeed(seed, 10 + rival.index) % 70);
        decorator.hoursPerRoom = 4 + static_cast<int>(MixSeed(seed, 20'000 + rival.index) % 19);
        field.push_back(std::move(decorator));
    }
    return field;
}

Reply Leaderboard(Call& call) {
    const AccountId account = call.SignedInAccount();
    const Slot slot = Slot::Of(call);
    const int matchId = IntField(call, "matchId", 0);
    RecordScore(call, account);
    Rows mine = call.database.Query(
        "SELECT start_time, score, name, avatar, season FROM gdt_matches WHERE account = ? AND event = ? AND "
        "round = ? AND match_index = ? AND bracket = ? AND match_id = ? ORDER BY id DESC LIMIT 1",
        account, slot.event, slot.round, slot.matchIndex, slot.bracket, matchId);
    if (!mine.Next()) {
        throw RequestError("Not in this match");
    }
    auto reply = New<GDTLeaderboardResponseJson>();
    reply->success = true;
    auto me = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
    me->userID = static_cast<int>(account);
    me->score = static_cast<int>(mine.Integer(1));
    me->name = mine.Text(2);
    me->avatar = mine.Text(3);
    me->latestPurchasedSeasonID = static_cast<int>(mine.Integer(4));
    const uint64_t seed = slot.Seed(matchId) ^ (slot.IsFinals() ? 0 : static_cast<uint64_t>(account) << 20);
    // The rivals of the finals began with the first player of the bracket who reached them.
    int64_t boardStart = mine.Integer(0);
    if (slot.IsFinals()) {
        Rows first = call.database.Query(
            "SELECT MIN(start_time) FROM gdt_matches WHERE event = ? AND round = ? AND bracket = ? AND match_id = ?",
            slot.event, slot.round, slot.bracket, kFinalsMatchId);
        boardStart = first.Next() ? std::min(boardStart, first.Integer(0)) : boardStart;
    }
    const int rivals = slot.IsFinals() ? kFinalsSize - 1 : kMatchSize - 1;
    for (const Decorator& rival : Field(seed, rivals, boardStart)) {
        auto entry = reply->entries.emplace_back(New<GDTLeaderboardEntryJson>());
        entry->userID = rival.userId;
        entry->name = rival.name;
        entry->avatar = rival.avatar;
        entry->latestPurchasedSeasonID = rival.seasonId;
        entry->score = rival.ScoreAt(MixSeed(seed, rival.userId), boardStart, call.now, slot.IsFinals());
    }
    return reply;
}

Feature GDTFeature() {
    return {.schema = kGDTSchema,
            .endpoints = {{"/api/3001/v1/gdt/match/request", RequestMatch},
                          {"/api/3001/v1/gdt/match/current", CurrentMatch},
                          {"/api/3001/v1/gdt/leaderboard", Leaderboard}}};
}

} // namespace

BACKEND_FEATURE(1100, "gdt", GDTFeature);

} // namespace velmora::backend
