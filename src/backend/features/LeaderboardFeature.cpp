#include "backend/Feature.h"
#include "backend/features/LeaderboardRivals.h"
#include "backend/features/Leaderboards.h"
#include "engine/core/Format.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/leaderboards/SocialDataJson.h"

#include <limits>

namespace velmora::backend {
namespace {

// Each join gets a board of its own, filled with rivals; the player's row is always on it. A board's rivals play from
// its start to its end, or until its race is decided, and a row that changes is pushed to the player's sockets.
constexpr Database::Sql kLeaderboardSchema = R"(
    CREATE TABLE IF NOT EXISTS leaderboard_buckets (
        id INTEGER PRIMARY KEY,
        event INTEGER NOT NULL,
        event_type TEXT NOT NULL,
        version INTEGER NOT NULL,
        league INTEGER NOT NULL,
        start_time INTEGER NOT NULL,
        end_time INTEGER NOT NULL,
        decided_time INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS leaderboard_members (
        bucket INTEGER NOT NULL REFERENCES leaderboard_buckets ON DELETE CASCADE,
        user_id INTEGER NOT NULL,
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        rival INTEGER,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        season INTEGER NOT NULL,
        score INTEGER NOT NULL,
        turn INTEGER NOT NULL DEFAULT 0,
        next_time INTEGER NOT NULL DEFAULT 0,
        scored_time INTEGER NOT NULL,
        pushed_score INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (bucket, user_id));
    CREATE INDEX IF NOT EXISTS leaderboard_members_by_account ON leaderboard_members (account);
    CREATE TABLE IF NOT EXISTS leaderboard_leagues (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind TEXT NOT NULL,
        league INTEGER NOT NULL,
        PRIMARY KEY (account, kind));
)";

/// The legacy boards share one league, which their results move.
constexpr char kLegacyKind[] = "legacy";
constexpr char kLegacyType[] = "leaderboard_v1";
constexpr int kTopLeague = 7;
/// Rivals' ids lie far above the players'.
constexpr int64_t kFirstRivalId = 1'000'000'000;
constexpr int64_t kRivalsPerBucket = 64;
/// A board that ended this long ago is no longer played or pushed.
constexpr int64_t kTickGrace = 120;

struct Bucket {
    int64_t id = 0;
    int64_t event = 0;
    std::string eventType;
    int version = 1;
    int league = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t decidedTime = 0;

    bool IsOver(int64_t now) const { return decidedTime != 0 || now >= endTime; }
};

struct Member {
    int64_t userID = 0;
    std::optional<AccountId> account;
    Rival rival;
    int pushedScore = 0;
    bool settled = false;
};

std::optional<Bucket> ReadBucket(Rows& rows) {
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Bucket{rows.Integer(0),
                  rows.Integer(1),
                  rows.Text(2),
                  static_cast<int>(rows.Integer(3)),
                  static_cast<int>(rows.Integer(4)),
                  rows.Integer(5),
                  rows.Integer(6),
                  rows.Integer(7)};
}

std::optional<Bucket> FindBucket(Database& database, int64_t id) {
    Rows rows = database.Query("SELECT id, event, event_type, version, league, start_time, end_time, decided_time "
                               "FROM leaderboard_buckets WHERE id = ?",
                               id);
    return ReadBucket(rows);
}

/// The player's latest board of the event, in any league and whether or not it is over.
std::optional<Bucket> FindLatestBucket(Call& call, AccountId account, int64_t event, int version) {
    Rows rows = call.database.Query(
        "SELECT b.id, b.event, b.event_type, b.version, b.league, b.start_time, b.end_time, b.decided_time "
        "FROM leaderboard_buckets b JOIN leaderboard_members m ON m.bucket = b.id "
        "WHERE m.account = ? AND b.event = ? AND b.version = ? ORDER BY b.id DESC LIMIT 1",
        account, event, version);
    return ReadBucket(rows);
}

/// The player's latest board of the event in the league, while it is still being played.
std::optional<Bucket> FindOpenBucket(Call& call, AccountId account, int64_t event, int league) {
    Rows rows = call.database.Query(
        "SELECT b.id, b.event, b.event_type, b.version, b.league, b.start_time, b.end_time, b.decided_time "
        "FROM leaderboard_buckets b JOIN leaderboard_members m ON m.bucket = b.id "
        "WHERE m.account = ? AND b.event = ? AND b.league = ? AND b.decided_time = 0 AND b.end_time > ? "
        "ORDER BY b.id DESC LIMIT 1",
        account, event, league, call.now);
    return ReadBucket(rows);
}

std::vector<Member> ReadMembers(Database& database, int64_t bucket) {
    std::vector<Member> members;
    Rows rows =
        database.Query("SELECT user_id, account, rival, name, avatar, season, score, turn, next_time, "
                       "scored_time, pushed_score, settled FROM leaderboard_members WHERE bucket = ? ORDER BY user_id",
                       bucket);
    while (rows.Next()) {
        Member& member = members.emplace_back();
        member.userID = rows.Integer(0);
        if (!rows.Text(1).empty()) {
            member.account = rows.Integer(1);
        }
        member.rival = {.index = static_cast<int>(rows.Integer(2)),
                        .name = rows.Text(3),
                        .avatar = rows.Text(4),
                        .seasonID = static_cast<int>(rows.Integer(5)),
                        .score = static_cast<int>(rows.Integer(6)),
                        .turn = static_cast<int>(rows.Integer(7)),
                        .nextTime = rows.Integer(8),
                        .scoredTime = rows.Integer(9)};
        member.pushedScore = static_cast<int>(rows.Integer(10));
        member.settled = rows.Integer(11) != 0;
    }
    return members;
}

void WriteRival(Database& database, int64_t bucket, const Member& member) {
    database.Execute("UPDATE leaderboard_members SET score = ?, turn = ?, next_time = ?, scored_time = ?, "
                     "pushed_score = ? WHERE bucket = ? AND user_id = ?",
                     member.rival.score, member.rival.turn, member.rival.nextTime, member.rival.scoredTime,
                     member.pushedScore, bucket, member.userID);
}

std::vector<Racer> RacersOf(std::vector<Member>& members) {
    std::vector<Racer> racers;
    for (Member& member : members) {
        racers.push_back({.row = &member.rival, .plays = !member.account});
    }
    return racers;
}

bool PlayerHasFinished(const BoardRules& rules, std::span<const Racer> racers) {
    return std::ranges::any_of(racers,
                               [&](const Racer& racer) { return !racer.plays && rules.HasFinished(racer.row->score); });
}

/// Plays the rivals' turns up to now or the board's end, and stops a decided race.
void PlayRivals(Database& database, const RivalSettings& settings, Bucket& bucket, std::vector<Member>& members,
                int64_t now) {
    if (bucket.decidedTime != 0) {
        return;
    }
    const uint64_t seed = BoardSeed(settings.seed, bucket.id);
    const BoardRules rules = BoardRules::For(bucket.eventType, bucket.league, seed);
    std::vector<Racer> racers = RacersOf(members);
    std::set<size_t> moved;
    bucket.decidedTime = PlayTurns(seed, rules, settings.pace, racers, std::min(now, bucket.endTime), moved);
    // A race that the players' own scores decided ends when it is first seen so. A board holds one player, whose race
    // is over once they finish in any place: left open, a join would find it again and pay that place twice.
    if (bucket.decidedTime == 0 && (IsDecided(rules, racers) || PlayerHasFinished(rules, racers))) {
        bucket.decidedTime = now;
    }
    for (const size_t index : moved) {
        WriteRival(database, bucket.id, members[index]);
    }
    database.Execute("UPDATE leaderboard_buckets SET decided_time = ? WHERE id = ?", bucket.decidedTime, bucket.id);
}

std::vector<const Member*> Standings(const std::vector<Member>& members) {
    std::vector<const Member*> order;
    for (const Member& member : members) {
        order.push_back(&member);
    }
    std::ranges::stable_sort(order,
                             [](const Member* x, const Member* y) { return Rival::RanksAbove(x->rival, y->rival); });
    return order;
}

Ptr<ScoreLeaderboardEntry> EntryOf(const Member& member) {
    auto entry = New<ScoreLeaderboardEntry>();
    entry->name = member.rival.name;
    entry->avatar = member.rival.avatar;
    entry->userID = Concat("u", member.userID);
    entry->score = member.rival.score;
    entry->latestPurchasedSeasonID = member.rival.seasonID;
    return entry;
}

int StoredLeague(Database& database, AccountId account) {
    Rows rows = database.Query("SELECT league FROM leaderboard_leagues WHERE account = ? AND kind = ?", account,
                               std::string_view(kLegacyKind));
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : 0;
}

/// The player's league after the board, once it is over; a legacy board's result moves the player's league, once.
int SettleLeague(Call& call, const Bucket& bucket, Member& me, const ScoreLeaderboard& board) {
    if (!bucket.IsOver(call.now)) {
        return -1;
    }
    const int newLeague = std::clamp(board.CalculateNewLeague(static_cast<int>(me.userID)), 0, kTopLeague);
    if (bucket.version < 2 && !me.settled) {
        call.database.Execute("REPLACE INTO leaderboard_leagues VALUES (?, ?, ?)", *me.account,
                              std::string_view(kLegacyKind), newLeague);
        call.database.Execute("UPDATE leaderboard_members SET settled = 1 WHERE bucket = ? AND user_id = ?", bucket.id,
                              me.userID);
        me.settled = true;
    }
    return newLeague;
}

/// The board as the player sees it, which the player then holds: the rivals' rows need no push until they move.
Reply BoardReply(Call& call, Bucket bucket, AccountId account, bool finish) {
    std::vector<Member> members = ReadMembers(call.database, bucket.id);
    PlayRivals(call.database, call.rivals, bucket, members, call.now);
    if (finish && bucket.decidedTime == 0) {
        bucket.decidedTime = call.now;
        call.database.Execute("UPDATE leaderboard_buckets SET decided_time = ? WHERE id = ?", call.now, bucket.id);
    }
    call.database.Execute("UPDATE leaderboard_members SET pushed_score = score WHERE bucket = ?", bucket.id);

    auto board = New<ScoreLeaderboard>();
    board->eventID = static_cast<int>(bucket.event);
    board->bucketID = static_cast<int>(bucket.id);
    board->endTime = static_cast<int>(bucket.endTime);
    board->league = bucket.league;
    board->currentTime = static_cast<int>(call.now);
    const auto me = std::ranges::find(members, std::optional(account), &Member::account);
    if (me == members.end()) {
        throw RequestError("Not on this board");
    }
    for (const Member* member : Standings(members)) {
        board->entries.push_back(EntryOf(*member));
    }
    const std::string myId = Concat("u", me->userID);
    if (bucket.version < 2) {
        board->PatchScoreLeaderboardV1(-1, myId, me->rival.name);
    } else {
        board->PatchScoreLeaderboardV2(false, myId, me->rival.name);
    }
    // The game marks the rising and falling places of a colour board by these, whichever version joined it.
    board->promotionRank = board->CalculateLeaguePromotionRank();
    board->demotionRank = board->CalculateLeagueDemotionRank();
    board->newLeague = SettleLeague(call, bucket, *me, *board);
    auto reply = New<ScoreLeaderboardResponseJson>();
    reply->leaderboard = board;
    return reply;
}

/// A score as a board holds one: never below 0, and within what the game's boards count.
int64_t BoardScore(int64_t score) {
    return std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max());
}

void SetPlayerScore(Call& call, int64_t bucket, AccountId account, int64_t sent) {
    const int64_t score = BoardScore(sent);
    call.database.Execute("UPDATE leaderboard_members SET score = ?, scored_time = CASE WHEN score = ? THEN "
                          "scored_time ELSE ? END WHERE bucket = ? AND account = ?",
                          score, score, call.now, bucket, account);
}

/// A board made before the player's profile reached it may have dealt a rival the avatar that the player then chose:
/// that rival takes one that no one on the board wears, so that no face is the player's but their own.
void TakePlayersAvatarFromRivals(Call& call, AccountId account, const std::string& avatar) {
    if (avatar.empty()) {
        return;
    }
    std::vector<std::pair<int64_t, int64_t>> clashes;
    Rows rows = call.database.Query(
        "SELECT bucket, user_id FROM leaderboard_members WHERE account IS NULL AND avatar = ? AND bucket IN "
        "(SELECT m.bucket FROM leaderboard_members m JOIN leaderboard_buckets b ON b.id = m.bucket "
        "WHERE m.account = ? AND b.end_time > ?)",
        avatar, account, call.now);
    while (rows.Next()) {
        clashes.emplace_back(rows.Integer(0), rows.Integer(1));
    }
    for (const auto& [bucket, rival] : clashes) {
        std::vector<std::string> worn;
        Rows avatars = call.database.Query("SELECT avatar FROM leaderboard_members WHERE bucket = ?", bucket);
        while (avatars.Next()) {
            worn.push_back(avatars.Text(0));
        }
        if (const std::string other = Rival::AvatarBesides(worn); !other.empty()) {
            call.database.Execute("UPDATE leaderboard_members SET avatar = ? WHERE bucket = ? AND user_id = ?", other,
                                  bucket, rival);
        }
    }
}

/// The avatar that the player's profile last gave the boards; empty before it gave one.
std::string KnownAvatar(Call& call, AccountId account) {
    Rows rows = call.database.Query(
        "SELECT avatar FROM leaderboard_members WHERE account = ? AND avatar != '' ORDER BY bucket DESC LIMIT 1",
        account);
    return rows.Next() ? rows.Text(0) : "";
}

/// A new board of rivals, with the player's row.
Bucket CreateBucket(Call& call, AccountId account, int64_t event, std::string eventType, int version, int league,
                    int64_t endTime, int64_t score) {
    Bucket bucket{.event = event, .eventType = std::move(eventType), .version = version, .league = league};
    call.database.Execute("INSERT INTO leaderboard_buckets (event, event_type, version, league, start_time, end_time) "
                          "VALUES (?, ?, ?, ?, 0, 0)",
                          event, bucket.eventType, version, league);
    bucket.id = call.database.LastInsertedId();
    const uint64_t seed = BoardSeed(call.rivals.seed, bucket.id);
    const BoardRules rules = BoardRules::For(bucket.eventType, league, seed);
    if (version >= 2) {
        // A race starts with the player; a board ranked at its end has been played for a while already.
        bucket.startTime = rules.race == BoardRules::Race::None ? call.now - rules.headStart : call.now;
        bucket.endTime = call.now + rules.length;
    } else {
        // A legacy board began before the player qualified for it, and its rivals have been playing since.
        bucket.endTime = endTime > call.now ? endTime : call.now + rules.length;
        bucket.startTime = std::min(call.now, bucket.endTime - rules.length);
    }
    call.database.Execute("UPDATE leaderboard_buckets SET start_time = ?, end_time = ? WHERE id = ?", bucket.startTime,
                          bucket.endTime, bucket.id);

    for (const Rival& rival :
         Rival::Field(seed, rules, bucket.startTime, rules.racers - 1, KnownAvatar(call, account))) {
        call.database.Execute("INSERT INTO leaderboard_members (bucket, user_id, rival, name, avatar, season, score, "
                              "turn, next_time, scored_time, pushed_score) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 0)",
                              bucket.id, kFirstRivalId + bucket.id * kRivalsPerBucket + rival.index, rival.index,
                              rival.name, rival.avatar, rival.seasonID, rival.nextTime, rival.scoredTime);
    }
    call.database.Execute("INSERT INTO leaderboard_members (bucket, user_id, account, name, avatar, season, score, "
                          "scored_time, pushed_score) VALUES (?, ?, ?, '', '', 0, ?, ?, 0)",
                          bucket.id, account, account, BoardScore(score), call.now);
    return bucket;
}

Reply JoinV1(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int64_t event = call.IntegerField("eventID");
    const int64_t score = call.IntegerField("score");
    // A legacy event is one board a player: a join sent again, even after the board's end, gets that board back, and
    // its result and prize stay the one.
    std::optional<Bucket> bucket = FindLatestBucket(call, account, event, 1);
    if (!bucket) {
        const int64_t endTime = call.IntegerField("endTime");
        if (endTime > 0 && endTime <= call.now) {
            throw RequestError("This leaderboard has ended");
        }
        const int league = StoredLeague(call.database, account);
        bucket = CreateBucket(call, account, event, kLegacyType, 1, league, endTime, score);
    }
    if (!bucket->IsOver(call.now)) {
        SetPlayerScore(call, bucket->id, account, score);
    }
    RecordStandings(call, account);
    return BoardReply(call, *bucket, account, false);
}

Reply RankingV1(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int64_t event = call.IntegerField("eventID");
    Rows rows =
        call.database.Query("SELECT b.id FROM leaderboard_buckets b JOIN leaderboard_members m ON m.bucket = b.id "
                            "WHERE m.account = ? AND b.event = ? AND b.version = 1 ORDER BY b.id DESC LIMIT 1",
                            account, event);
    if (!rows.Next()) {
        throw RequestError("Not on a board of this event");
    }
    return BoardReply(call, *FindBucket(call.database, rows.Integer(0)), account, false);
}

Reply JoinV2(Call& call) {
    const AccountId account = call.SignedInAccount();
    const std::string type = call.RequiredField("eventType");
    const int64_t event = call.IntegerField("eventID");
    const int64_t score = call.IntegerField("score");
    const int league = std::clamp(static_cast<int>(call.IntegerField("tier")), 0, kTopLeague);
    RecordStandings(call, account);
    // A race is raced again once it is over; a board ranked at its end is one a player, as the legacy boards are.
    std::optional<Bucket> bucket = FindOpenBucket(call, account, event, league);
    // Played up to now first, a race that the player has finished since it was last seen is over, not joined again.
    if (bucket) {
        std::vector<Member> members = ReadMembers(call.database, bucket->id);
        PlayRivals(call.database, call.rivals, *bucket, members, call.now);
        if (bucket->IsOver(call.now)) {
            bucket.reset();
        }
    }
    if (!bucket && BoardRules::For(type, league, 0).race == BoardRules::Race::None) {
        bucket = FindLatestBucket(call, account, event, 2);
    }
    if (!bucket) {
        bucket = CreateBucket(call, account, event, type, 2, league, 0, score);
    }
    if (!bucket->IsOver(call.now)) {
        SetPlayerScore(call, bucket->id, account, score);
    }
    return BoardReply(call, *bucket, account, false);
}

Reply LoadV2(Call& call, bool finish) {
    const AccountId account = call.SignedInAccount();
    const std::optional<Bucket> bucket = FindBucket(call.database, call.IntegerField("bucket"));
    if (!bucket || bucket->event != call.IntegerField("eventID")) {
        throw RequestError("No such board");
    }
    // The social data holds the player's score as it stands; the "score" field, the one known when the board was
    // first loaded.
    if (!RecordStandings(call, account).contains(bucket->id) && !bucket->IsOver(call.now)) {
        SetPlayerScore(call, bucket->id, account, call.IntegerField("score"));
    }
    return BoardReply(call, *bucket, account, finish);
}

Reply GetV2(Call& call) {
    return LoadV2(call, false);
}

Reply CompleteV2(Call& call) {
    return LoadV2(call, true);
}

/// Plays the rivals of every board that a player is on and that still runs, and pushes their changed rows.
void PushRivalScores(Tick& tick) {
    std::vector<Bucket> buckets;
    Rows rows = tick.database.Query(
        "SELECT id, event, event_type, version, league, start_time, end_time, decided_time FROM leaderboard_buckets "
        "WHERE decided_time = 0 AND end_time > ?",
        tick.now - kTickGrace);
    while (std::optional<Bucket> bucket = ReadBucket(rows)) {
        buckets.push_back(*bucket);
    }
    for (Bucket& bucket : buckets) {
        std::vector<Member> members = ReadMembers(tick.database, bucket.id);
        PlayRivals(tick.database, tick.rivals, bucket, members, tick.now);
        SocketMessage message;
        std::vector<int> rankings;
        for (const Member* member : Standings(members)) {
            rankings.push_back(static_cast<int>(member->userID));
        }
        for (Member& member : members) {
            if (member.account || member.rival.score == member.pushedScore) {
                continue;
            }
            auto update = New<SocketLeaderboardMemberUpdateMessage>();
            update->userID = static_cast<int>(member.userID);
            update->eventID = static_cast<int>(bucket.event);
            update->name = member.rival.name;
            update->avatar = member.rival.avatar;
            update->score = member.rival.score;
            update->latestPurchasedSeasonID = member.rival.seasonID;
            update->bucketID = static_cast<int>(bucket.id);
            update->league = bucket.league;
            if (bucket.version >= 2) {
                update->rankings = rankings;
            }
            message.leaderboardMemberUpdate.push_back(update);
            member.pushedScore = member.rival.score;
            WriteRival(tick.database, bucket.id, member);
        }
        if (message.leaderboardMemberUpdate.empty()) {
            continue;
        }
        for (const Member& member : members) {
            if (member.account) {
                tick.push(*member.account, message);
            }
        }
    }
}

} // namespace

std::set<int64_t> RecordStandings(Call& call, AccountId account) {
    std::set<int64_t> scored;
    // Social data that cannot be read tells nothing; the login or sync that carries it still goes through.
    const Ptr<SocialDataJson> data = ReadSocialData(call);
    if (!data) {
        return scored;
    }
    if (data->profile) {
        call.database.Execute("UPDATE leaderboard_members SET name = ?, avatar = ?, season = ? WHERE account = ? AND "
                              "bucket IN (SELECT id FROM leaderboard_buckets WHERE end_time > ?)",
                              data->profile->name, data->profile->avatar, data->profile->premiumSeasonId, account,
                              call.now);
        TakePlayersAvatarFromRivals(call, account, data->profile->avatar);
    }
    for (const Ptr<SocialEventEntryJson>& entry : data->leaderboardEntries) {
        const std::optional<Bucket> bucket = entry ? FindBucket(call.database, entry->bucket) : std::nullopt;
        if (bucket && bucket->event == entry->eventID && !bucket->IsOver(call.now)) {
            SetPlayerScore(call, bucket->id, account, entry->score);
            scored.insert(bucket->id);
        }
    }
    return scored;
}

namespace {

Feature LeaderboardFeature() {
    return {.schema = kLeaderboardSchema,
            .endpoints =
                {
                    {"/api/3001/v1/leaderboard/join", JoinV1},
                    {"/api/3001/v1/leaderboard/ranking", RankingV1},
                    {"/api/3001/v2/leaderboard/join", JoinV2},
                    {"/api/3001/v2/leaderboard/get", GetV2},
                    {"/api/3001/v2/leaderboard/complete", CompleteV2},
                },
            .tick = &PushRivalScores};
}

} // namespace

BACKEND_FEATURE(600, "leaderboards", LeaderboardFeature);

} // namespace velmora::backend
