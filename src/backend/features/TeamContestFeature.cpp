/*
 * Runs a team contest from SQL tables, with endpoint handlers and a periodic tick both moving the
 * same rows forward. A contest row goes from pending to active to complete: EnrollTeam creates it,
 * MatchPending adds rivals and starts it, and FinishContest ranks and closes it. Scores are not
 * stored as totals; Board works them out from the attempt rows each time. Players and bots share
 * StartAttempt and EndAttempt, which write the row first and then queue pushes built from it. The
 * tick also ends league seasons and refreshes team chest keys, which have a table of their own.
 */
#include "backend/features/SeededDraws.h"
#include "backend/features/Teams.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace velmora::backend {
namespace {

// The contest between teams. A co-leader enrols the team; a few seconds later it is matched with bot teams of the
// same league, and for three days the members play the contest's 25 levels, one member at a time on a level. The
// bots of every team play too, at a pace of their own from the server's seed. At the end the teams are ranked, their
// league trophies move by their place, and the standings are kept for good. Gold teams' seasons end every four
// weeks; their trophies are reset and their members are owed coins.
constexpr Database::Sql kContestSchema = R"(
    CREATE TABLE IF NOT EXISTS contests (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        state INTEGER NOT NULL,
        created_time INTEGER NOT NULL,
        end_time INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS contest_teams (
        contest INTEGER NOT NULL REFERENCES contests ON DELETE CASCADE,
        team INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        starting_trophies INTEGER NOT NULL DEFAULT 0,
        trophies INTEGER NOT NULL DEFAULT 0,
        rank INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (contest, team));
    CREATE INDEX IF NOT EXISTS contest_teams_by_team ON contest_teams (team, contest);
    CREATE TABLE IF NOT EXISTS contest_members (
        contest INTEGER NOT NULL REFERENCES contests ON DELETE CASCADE,
        team INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        attempt_limit INTEGER NOT NULL,
        next_time INTEGER NOT NULL DEFAULT 0,
        nudged_count INTEGER NOT NULL DEFAULT 0,
        next_nudge_time INTEGER NOT NULL DEFAULT 0,
        last_nudger INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (contest, user_id));
    CREATE TABLE IF NOT EXISTS contest_attempts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        contest INTEGER NOT NULL REFERENCES contests ON DELETE CASCADE,
        team INTEGER NOT NULL,
        level INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        state INTEGER NOT NULL,
        score INTEGER NOT NULL,
        last_updated INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS contest_attempts_by_team ON contest_attempts (contest, team, level);
    CREATE TABLE IF NOT EXISTS contest_debug (
        id INTEGER PRIMARY KEY,
        chests_off INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS contest_stats (
        contest INTEGER PRIMARY KEY REFERENCES contests ON DELETE CASCADE,
        json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS team_leagues (
        team INTEGER PRIMARY KEY,
        trophies INTEGER NOT NULL,
        has_been_gold INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS league_seasons (
        id INTEGER PRIMARY KEY,
        end_time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS league_season_rewards (
        season INTEGER NOT NULL,
        team INTEGER NOT NULL,
        coins INTEGER NOT NULL,
        PRIMARY KEY (season, team));
    CREATE TABLE IF NOT EXISTS team_chest_keys (
        event INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        team INTEGER NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (event, user_id));
)";

// States of a contest as stored in contests.state. RunningContest and MatchPending write pending
// and active as the literals 1 and 2 in their SQL, so renumbering these constants means changing
// those queries as well. kNone is what ContestState answers for an id with no row, and what the
// team is sent when a search is cancelled.
constexpr int kNone = 0;
constexpr int kPending = 1;
constexpr int kActive = 2;
constexpr int kComplete = 3;
// States of an attempt as stored in contest_attempts.state. The sign matters: Board counts every
// negative state as a failure, so a timeout lowers the next win's flags just as a loss does.
// Several queries spell these values as literals, such as state = 0 for an attempt in progress.
constexpr int kInProgress = 0;
constexpr int kWon = 1;
constexpr int kLost = -1;
constexpr int kTimeout = -2;

constexpr int kLevelCount = 25;
// Each entry is both the number of completed levels that opens the next tier and the index of that
// tier's first level. Levels 0 to 9 are open from the start, 10 to 14 need 10 completed, 15 to 19
// need 15, and 20 to 24 need 20. The last entry equals kLevelCount and closes the last tier.
constexpr std::array kTierThresholds = {10, 15, 20, 25};
// One set for each tier, in the order of kTierThresholds. Detail sizes the list of schedule ids
// from this array, so the two lists it sends have the same length.
constexpr std::array kTierSets = {901, 902, 903, 904};
constexpr int kContestSchedule = 900;
constexpr int kFirstContestPuzzle = 9001;
constexpr int kFlagsForFirstAttempt = 5;
constexpr int kLevelScoreLimit = 8;
constexpr int kOpponents = 4;
constexpr int kMinOptedIn = 10;
constexpr int kAttemptLimit = 5;
constexpr int64_t kContestLength = 3 * 86400;
constexpr int64_t kMatchingTime = 3;
constexpr int64_t kAttemptLength = 900;
constexpr int kMaxNudges = 3;
constexpr int64_t kNudgeCooldown = 3600;
/// The user id by which a debug call lets any of the team's bots play.
constexpr int64_t kAnyDebugBot = -999999;
/// A league's place in the table of trophies won or lost, by place.
constexpr std::array kTrophiesByPlace = {100, 50, -25, -50, -100};
constexpr int kBronze = 500;
constexpr int kSilver = 1000;
constexpr int kGold = 1500;
constexpr int64_t kSeasonLength = 28 * 86400;
/// A gold team keeps this share of its trophies above silver at a season's end; its members get two coins a trophy.
constexpr int kSeasonResetPercent = 75;
constexpr int kCoinsPerTrophy = 2;
constexpr int kMaxChestKeys = 48;
/// A team's chest is followed this long after it was first asked for: a week, the longest an event runs.
constexpr int64_t kChestFollowTime = 7 * 86400;
/// A bot member wins this share of its levels, in percent.
constexpr int kBotWinPercent = 60;
constexpr size_t kIdsLimit = 4096;
constexpr int kMaxIdsAsked = 200;
/// The debug calls answer only where the server's settings allow them.
constexpr char kDebugSetting[] = "VELMORA_CONTEST_DEBUG";

// Turns a nominal wait into the server's pace: 600 seconds at pace 2 become 300. The pace is held
// at 0.01 or more, so a pace of zero gives 60000 seconds and no division by zero. The result is at
// least 1, which keeps a due time ahead of now and lets BotChestKeys divide by it.
int64_t Paced(int64_t seconds, double pace) {
    return std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(seconds) / std::max(pace, 0.01)));
}

// Answers 0 to 3, with each threshold belonging to the higher league: 499 gives 0, 500 gives 1,
// 1000 gives 2 and 1500 gives 3. SetTrophies and Standings compare these numbers, so they must
// keep rising with the trophies.
int LeagueOf(int trophies) {
    return trophies >= kGold ? 3 : trophies >= kSilver ? 2 : trophies >= kBronze ? 1 : 0;
}

// A team with no row in team_leagues counts as having 0 trophies. MatchPending reads the table
// itself because it has to tell a missing row from a real zero.
int Trophies(Database& database, int64_t team) {
    Rows rows = database.Query("SELECT trophies FROM team_leagues WHERE team = ?", team);
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : 0;
}

void SetTrophies(Database& database, int64_t team, int trophies) {
    // Writes the trophies whether or not the team has a row yet. The gold flag is joined to the
    // old one with OR, so it stays set after a fall: a team that goes from 1520 to 1450 keeps
    // has_been_gold at 1.
    database.Execute("INSERT INTO team_leagues (team, trophies, has_been_gold) VALUES (?, ?, ?) ON CONFLICT (team) DO "
                     "UPDATE SET trophies = excluded.trophies, has_been_gold = has_been_gold OR excluded.has_been_gold",
                     team, trophies, LeagueOf(trophies) == 3 ? 1 : 0);
}

/// The season that runs now, begun when the last one ended; the first starts with the first question.
std::pair<int64_t, int64_t> CurrentSeason(Database& database, int64_t now) {
    Rows rows = database.Query("SELECT id, end_time FROM league_seasons ORDER BY id DESC LIMIT 1");
    if (rows.Next()) {
        return {rows.Integer(0), rows.Integer(1)};
    }
    // This makes the function write as well as read on an empty table, so even a profile request
    // through AddContestRecord can begin season 1. Later seasons are added by EndSeason.
    database.Execute("INSERT INTO league_seasons (id, end_time) VALUES (1, ?)", now + kSeasonLength);
    return {1, now + kSeasonLength};
}

/// Ends the season: gold teams keep part of their trophies above silver, and their members are owed coins for what
/// they lost.
void EndSeason(Database& database, int64_t now) {
    const auto [season, endTime] = CurrentSeason(database, now);
    // The gold teams are gathered before anything is changed, because the loop below updates the
    // table that this query reads.
    std::vector<std::pair<int64_t, int>> gold;
    Rows rows = database.Query("SELECT team, trophies FROM team_leagues WHERE trophies >= ?", kGold);
    while (rows.Next()) {
        gold.emplace_back(rows.Integer(0), static_cast<int>(rows.Integer(1)));
    }
    for (const auto& [team, trophies] : gold) {
        const int above = trophies - kGold;
        // The share is taken from the trophies above kGold, with integer division rounding down. A
        // team with 1900 has 400 above, keeps 1500 + 300 = 1800 and loses 100. A team at exactly
        // 1500 loses nothing, and no gold team leaves the league here.
        const int kept = kGold + above * kSeasonResetPercent / 100;
        // The members' coins are two for each trophy lost plus a fixed tenth of kGold: 100 lost
        // trophies give 200 + 150 = 350, and a team at exactly 1500 still gets 150. The row
        // carries the number of the season that is ending, which is why AddContestRecord looks for
        // the current season minus one.
        database.Execute("INSERT OR REPLACE INTO league_season_rewards (season, team, coins) VALUES (?, ?, ?)", season,
                         team, std::max(0, (trophies - kept) * kCoinsPerTrophy + kGold / 10));
        SetTrophies(database, team, kept);
    }
    // The new season is counted from the later of now and the old end. After a long stop of the
    // server one full season starts from now, instead of a chain of missed ones ending tick after
    // tick. A season ended early by the debug call is followed by one that ends 28 days after the
    // old planned end.
    database.Execute("INSERT INTO league_seasons (id, end_time) VALUES (?, ?)", season + 1,
                     std::max(now, endTime) + kSeasonLength);
}

/// The team's contest that is pending or active, or 0.
int64_t RunningContest(Database& database, int64_t team) {
    // The literals 1 and 2 are kPending and kActive. Enroll and BotLeadersEnroll ask this before
    // they create a contest, and MatchPending leaves out bot teams that are in such a contest, so
    // a team is not entered in a second one while the first still runs.
    Rows rows = database.Query("SELECT c.id FROM contests c JOIN contest_teams t ON t.contest = c.id WHERE t.team = ? "
                               "AND c.state IN (1, 2) ORDER BY c.id DESC LIMIT 1",
                               team);
    return rows.Next() ? rows.Integer(0) : 0;
}

int ContestState(Database& database, int64_t contest) {
    Rows rows = database.Query("SELECT state FROM contests WHERE id = ?", contest);
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : kNone;
}

int64_t ContestEnd(Database& database, int64_t contest) {
    Rows rows = database.Query("SELECT end_time FROM contests WHERE id = ?", contest);
    return rows.Next() ? rows.Integer(0) : 0;
}

// Slot order puts the team that enrolled first, at slot 0, and its rivals after it from slot 1.
// FinishContest sorts stably, so this order also settles the sequence of teams with equal results.
std::vector<int64_t> ContestTeams(Database& database, int64_t contest) {
    std::vector<int64_t> teams;
    Rows rows = database.Query("SELECT team FROM contest_teams WHERE contest = ? ORDER BY slot", contest);
    while (rows.Next()) {
        teams.push_back(rows.Integer(0));
    }
    return teams;
}

/// The contest's players' accounts, of every team.
std::vector<AccountId> ContestAccounts(Database& database, int64_t contest) {
    std::vector<AccountId> accounts;
    for (const int64_t team : ContestTeams(database, contest)) {
        for (const AccountId account : TeamAccounts(database, team)) {
            accounts.push_back(account);
        }
    }
    return accounts;
}

struct Attempt {
    int64_t id = 0;
    int level = 0;
    int64_t user = 0;
    int state = 0;
    int score = 0;
    int64_t lastUpdated = 0;
};

// Rows come in the order in which the attempts were started, since ids only grow. TeamEntry keeps
// that order within each level's list.
std::vector<Attempt> Attempts(Database& database, int64_t contest, int64_t team) {
    std::vector<Attempt> attempts;
    Rows rows = database.Query("SELECT id, level, user_id, state, score, last_updated FROM contest_attempts WHERE "
                               "contest = ? AND team = ? ORDER BY id",
                               contest, team);
    while (rows.Next()) {
        attempts.push_back({rows.Integer(0), static_cast<int>(rows.Integer(1)), rows.Integer(2),
                            static_cast<int>(rows.Integer(3)), static_cast<int>(rows.Integer(4)), rows.Integer(5)});
    }
    return attempts;
}

/// What a team's attempts add up to, level by level.
struct Board {
    // Flags won at each level, summed over its attempts and then held to the range 0 to
    // kLevelScoreLimit.
    std::array<int, kLevelCount> flags{};
    // Attempts lost or timed out at each level. Pending takes them off the first win's flags.
    std::array<int, kLevelCount> failed{};
    // Attempts in progress at each level. Playable uses them to hold a level for its player, and
    // in the bonus phase to reserve a flag for each.
    std::array<int, kLevelCount> playing{};
    std::array<bool, kLevelCount> complete{};
    int completed = 0;
    int score = 0;

    explicit Board(const std::vector<Attempt>& attempts) {
        for (const Attempt& attempt : attempts) {
            // Attempts with a level outside the table are skipped, because the level is used as an
            // index into fixed arrays.
            if (attempt.level < 0 || attempt.level >= kLevelCount) {
                continue;
            }
            flags[attempt.level] += attempt.score;
            failed[attempt.level] += attempt.state < 0 ? 1 : 0;
            playing[attempt.level] += attempt.state == kInProgress ? 1 : 0;
            complete[attempt.level] = complete[attempt.level] || attempt.state == kWon;
        }
        for (int level = 0; level < kLevelCount; ++level) {
            // Holding each level to 8 flags bounds the team's score at 25 * 8 = 200. The ranking
            // key in FinishContest relies on the score staying below 1000.
            flags[level] = std::clamp(flags[level], 0, kLevelScoreLimit);
            completed += complete[level] ? 1 : 0;
            score += flags[level];
        }
    }

    // The bonus phase begins once every level has been won. From then on won levels may be played
    // again for the flags they still lack.
    bool Bonus() const { return completed >= kLevelCount; }

    // Finds the tier that holds the level and asks for as many completed levels as lie before that
    // tier. Level 12 lies between 10 and 15, so it needs 10 completed. Levels below 10 match no
    // tier in the loop and are open.
    bool Unlocked(int level) const {
        for (size_t tier = 1; tier < kTierThresholds.size(); ++tier) {
            if (level >= kTierThresholds[tier - 1] && level < kTierThresholds[tier]) {
                return completed >= kTierThresholds[tier - 1];
            }
        }
        return true;
    }

    bool Playable(int level) const {
        if (!Unlocked(level)) {
            return false;
        }
        // Before the bonus phase a level takes one player at a time and closes once won. In the
        // bonus phase several may play together, as long as flags won plus attempts running stay
        // below 8. With 6 flags and one player a second may start, since 7 is below 8, but a third
        // may not.
        return Bonus() ? flags[level] + playing[level] < kLevelScoreLimit : !complete[level] && playing[level] == 0;
    }

    // The flags that a win would bring now. The first win at a level is worth 5 less one for each
    // failed attempt, and never less than 1: two failures leave 3, and five or more leave 1. A
    // level that already has flags gives 1 more in the bonus phase until it reaches 8, and
    // otherwise 0.
    int Pending(int level) const {
        if (flags[level] >= 1) {
            return Bonus() && flags[level] < kLevelScoreLimit ? 1 : 0;
        }
        return failed[level] < kFlagsForFirstAttempt ? kFlagsForFirstAttempt - failed[level] : 1;
    }
};

Board TeamBoard(Database& database, int64_t contest, int64_t team) {
    return Board(Attempts(database, contest, team));
}

// Counts the member's attempts in this contest whatever their state, so one in progress or timed
// out has been used up too. Someone with no row in contest_members gets 0 and therefore cannot
// start a level. The result stays at 0 if more attempts exist than the limit allows.
int AttemptsLeft(Database& database, int64_t contest, int64_t user) {
    Rows rows = database.Query("SELECT m.attempt_limit - (SELECT COUNT(*) FROM contest_attempts a WHERE a.contest = "
                               "m.contest AND a.user_id = m.user_id) FROM contest_members m WHERE m.contest = ? AND "
                               "m.user_id = ?",
                               contest, user);
    return rows.Next() ? std::max<int>(0, static_cast<int>(rows.Integer(0))) : 0;
}

/// The pushes of an attempt's change: the attempt to its team, the member's record to its team and the team's new
/// totals to every team of the contest, each in a frame of its own.
void AttemptChanged(Pushes& pushes, Database& database, int64_t contest, int64_t team, int level, int64_t user,
                    int state, int score, int64_t now) {
    auto attempt = New<SocketMessage>();
    auto update = New<SocketTeamContestLevelUpdateMessage>();
    update->contestID = static_cast<int>(contest);
    update->levelIndex = level;
    update->playerID = static_cast<int>(user);
    update->state = state;
    update->score = score;
    update->lastUpdated = static_cast<int>(now);
    attempt->teamContestLevelUpdate.push_back(update);
    PushToTeam(pushes, database, team, attempt);
    // A start changes no wins and no flags, so it ends here with the first push. The member's
    // record and the team's totals follow when the attempt ends.
    if (state == kInProgress) {
        return;
    }
    auto member = New<SocketMessage>();
    auto record = New<SocketTeamContestMemberUpdateMessage>();
    record->id = static_cast<int>(user);
    // The sums are read back from contest_attempts, so callers must have written the attempt's new
    // state and score first. The first four columns cover every team the user has played for, and
    // the last four the given team, which is why it is bound four times before the user. Attempts
    // still in progress count among the attempts.
    Rows totals = database.Query(
        "SELECT COUNT(DISTINCT contest), COUNT(*), SUM(state = 1), SUM(score), COUNT(DISTINCT CASE WHEN team = ? THEN "
        "contest END), SUM(team = ?), SUM(team = ? AND state = 1), SUM(CASE WHEN team = ? THEN score ELSE 0 END) FROM "
        "contest_attempts WHERE user_id = ?",
        team, team, team, team, user);
    if (totals.Next()) {
        record->totalCount = static_cast<int>(totals.Integer(0));
        record->totalAttempts = static_cast<int>(totals.Integer(1));
        record->totalWins = static_cast<int>(totals.Integer(2));
        record->totalScore = static_cast<int>(totals.Integer(3));
        record->teamCount = static_cast<int>(totals.Integer(4));
        record->teamAttempts = static_cast<int>(totals.Integer(5));
        record->teamWins = static_cast<int>(totals.Integer(6));
        record->teamScore = static_cast<int>(totals.Integer(7));
    }
    member->teamContestMemberUpdate.push_back(record);
    PushToTeam(pushes, database, team, member);
    // The board is built again from the stored rows after the change, so the rival teams receive
    // the totals with this attempt included.
    const Board board = TeamBoard(database, contest, team);
    auto totalsMessage = New<SocketMessage>();
    auto teamUpdate = New<SocketTeamContestTeamUpdateMessage>();
    teamUpdate->contestID = static_cast<int>(contest);
    teamUpdate->teamID = static_cast<int>(team);
    teamUpdate->wins = board.completed;
    teamUpdate->score = board.score;
    totalsMessage->teamContestTeamUpdate.push_back(teamUpdate);
    for (const AccountId account : ContestAccounts(database, contest)) {
        pushes.emplace_back(account, totalsMessage);
    }
}

// The caller gives the teams instead of having them looked up here, because CancelEnroll reports a
// contest whose rows it has just deleted.
void ContestChanged(Pushes& pushes, Database& database, int64_t contest, int state, const std::vector<int64_t>& teams) {
    auto message = New<SocketMessage>();
    auto update = New<SocketTeamContestUpdateMessage>();
    update->contestID = static_cast<int>(contest);
    update->state = state;
    message->teamContestUpdate.push_back(update);
    for (const int64_t team : teams) {
        PushToTeam(pushes, database, team, message);
    }
}

/// Ranks the teams by completed levels, then flags, moves their trophies by their place and closes the contest.
void FinishContest(Database& database, int64_t contest, int64_t now) {
    // FinishContest itself does not check the contest's state, and a second run would move the
    // trophies again. Both callers, Update and EndContests, go by kActive first, and the last
    // statement here takes the contest out of that state.
    struct Standing {
        int64_t team;
        int key;
    };
    std::vector<Standing> standings;
    for (const int64_t team : ContestTeams(database, contest)) {
        const Board board = TeamBoard(database, contest, team);
        // Levels outweigh flags, since the score cannot pass 200: 12 levels with 45 flags give
        // 12045 and beat 11 levels with 200 flags, which give 11200.
        standings.push_back({team, board.completed * 1000 + board.score});
    }
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) { return a.key > b.key; });
    int rank = 0;
    std::optional<int> previous;
    for (size_t place = 0; place < standings.size(); ++place) {
        // Teams with equal keys share a rank, and the next rank follows without a gap. Keys 12045,
        // 12045 and 9030 get ranks 1, 1 and 2, so the teams win 100, 100 and 50 trophies. The
        // empty optional differs from any key, so the first team gets rank 1.
        if (previous != standings[place].key) {
            ++rank;
            previous = standings[place].key;
        }
        const int64_t team = standings[place].team;
        const int before = Trophies(database, team);
        // The rank picks the trophies from a zero-based table, held to its last entry. The sum
        // stops at zero, so a team with 30 trophies that comes fifth ends at 0 and not at -70.
        const int after =
            std::max(0, before + kTrophiesByPlace[std::min<size_t>(rank - 1, kTrophiesByPlace.size() - 1)]);
        SetTrophies(database, team, after);
        // The starting trophies are written anew, replacing those of the enrolment, because a
        // season's end may have changed them while the contest ran. Standings can then compare the
        // leagues just before and just after this result.
        database.Execute("UPDATE contest_teams SET rank = ?, starting_trophies = ?, trophies = ? WHERE contest = ? AND "
                         "team = ?",
                         rank, before, after, contest, team);
    }
    // Attempts still running are closed as timeouts so that none stays in progress in a finished
    // contest. Doing it after the ranking changes no result: they hold no flags and have completed
    // no level.
    database.Execute("UPDATE contest_attempts SET state = ?, last_updated = ? WHERE contest = ? AND state = 0",
                     kTimeout, now, contest);
    database.Execute("UPDATE contests SET state = ? WHERE id = ?", kComplete, contest);
}

Ptr<TeamContestTeamJson> TeamEntry(Database& database, int64_t contest, int64_t team, bool own, int64_t now) {
    auto entry = New<TeamContestTeamJson>();
    entry->id = static_cast<int>(team);
    Rows rows = database.Query("SELECT name, avatar FROM teams WHERE id = ?", team);
    if (rows.Next()) {
        entry->name = rows.Text(0);
        entry->avatar = rows.Text(1);
    }
    const std::vector<Attempt> attempts = Attempts(database, contest, team);
    const Board board(attempts);
    entry->wins = board.completed;
    entry->score = board.score;
    // Rivals are shown by name, avatar and totals alone. The attempts, members and nudges that
    // follow are added for the asking team's own entry.
    if (!own) {
        return entry;
    }
    for (const Attempt& attempt : attempts) {
        auto found = std::ranges::find_if(
            entry->detail, [&](const Ptr<TeamContestLevelJson>& level) { return level->index == attempt.level; });
        // A level gets its entry when its first attempt turns up, so levels nobody has tried are
        // missing from the list and the entries are not sorted by index. The search goes by the
        // level's index for that reason.
        if (found == entry->detail.end()) {
            entry->detail.push_back(New<TeamContestLevelJson>());
            entry->detail.back()->index = attempt.level;
            found = entry->detail.end() - 1;
        }
        auto record = New<TeamContestAttemptJson>();
        record->playerID = static_cast<int>(attempt.user);
        record->score = attempt.score;
        record->state = attempt.state;
        record->lastUpdated = static_cast<int>(attempt.lastUpdated);
        (*found)->attempts.push_back(record);
    }
    Rows members = database.Query("SELECT user_id, attempt_limit, nudged_count, next_nudge_time, last_nudger FROM "
                                  "contest_members WHERE contest = ? AND team = ? ORDER BY user_id",
                                  contest, team);
    while (members.Next()) {
        auto member = New<TeamContestMemberJson>();
        member->id = static_cast<int>(members.Integer(0));
        member->attemptLimit = static_cast<int>(members.Integer(1));
        entry->members.push_back(member);
        // Nudge details are sent for members who have been nudged at least once; for the others
        // the member entry alone stands.
        if (members.Integer(2) > 0) {
            auto nudge = New<TeamContestMemberNudgeInfoJson>();
            nudge->id = member->id;
            nudge->nudgedCount = static_cast<int>(members.Integer(2));
            nudge->nextNudgeTime = members.Integer(3);
            nudge->lastNudgerId = static_cast<int>(members.Integer(4));
            entry->nudges.push_back(nudge);
        }
    }
    (void)now;
    return entry;
}

// Builds the full picture of a contest for one team. Every team goes through TeamEntry, and the
// comparison with myTeam decides which one comes with its members and attempts. During the search
// the list holds just the enrolled team, and the end time is still 0.
Ptr<TeamContestDetailJson> Detail(Database& database, int64_t contest, int64_t myTeam, int64_t now) {
    auto detail = New<TeamContestDetailJson>();
    detail->id = static_cast<int>(contest);
    detail->state = ContestState(database, contest);
    detail->endTimeUtc = static_cast<int>(ContestEnd(database, contest));
    // The same schedule id is repeated once for each tier, so that it pairs up by position with
    // the set ids on the next line.
    detail->puzzleScheduleIds.assign(kTierSets.size(), kContestSchedule);
    detail->puzzleSetIds.assign(kTierSets.begin(), kTierSets.end());
    for (int level = 0; level < kLevelCount; ++level) {
        // The level's index is its offset from the first puzzle id: index 0 is puzzle 9001 and
        // index 24 is puzzle 9025.
        detail->levelIDs.push_back(kFirstContestPuzzle + level);
        detail->levelScoreLimits.push_back(kLevelScoreLimit);
    }
    for (const int64_t team : ContestTeams(database, contest)) {
        detail->teams.push_back(TeamEntry(database, contest, team, team == myTeam, now));
    }
    return detail;
}

Ptr<TeamContestStatsJson> Standings(Database& database, int64_t contest, int64_t myTeam) {
    auto stats = New<TeamContestStatsJson>();
    stats->id = static_cast<int>(contest);
    stats->endTimeUtc = static_cast<int>(ContestEnd(database, contest));
    // The left join keeps a team in the standings when its row in teams is gone; it then appears
    // with an empty name and the avatar "default". Teams that share a rank are listed by slot.
    Rows rows = database.Query("SELECT t.team, t.rank, t.starting_trophies, t.trophies, COALESCE(n.name, ''), "
                               "COALESCE(n.avatar, 'default') FROM contest_teams t LEFT JOIN teams n ON n.id = t.team "
                               "WHERE t.contest = ? ORDER BY t.rank, t.slot",
                               contest);
    while (rows.Next()) {
        auto team = New<TeamContestTeamStatsJson>();
        team->id = static_cast<int>(rows.Integer(0));
        team->rank = static_cast<int>(rows.Integer(1));
        team->startingTrophies = static_cast<int>(rows.Integer(2));
        team->trophies = static_cast<int>(rows.Integer(3));
        team->name = rows.Text(4);
        team->avatar = rows.Text(5);
        // Compares leagues, not trophies: going from 980 to 1080 crosses 1000 and counts as a
        // promotion, while going from 1020 to 1120 does not.
        team->wasLeaguePromoted = LeagueOf(team->trophies) > LeagueOf(team->startingTrophies);
        stats->teams.push_back(team);
    }
    for (const Ptr<TeamContestTeamStatsJson>& team : stats->teams) {
        const Board board = TeamBoard(database, contest, team->id);
        team->wins = board.completed;
        team->score = board.score;
        // Wins and score are filled in for every team, but the breakdown by member is added for
        // the asking team alone.
        if (team->id != myTeam) {
            continue;
        }
        // The left join also lists members who made no attempt. Lost attempts are counted apart
        // from timeouts, and one still in progress would count as a timeout. The flags are summed
        // over won attempts.
        Rows members = database.Query(
            "SELECT m.user_id, m.attempt_limit, SUM(a.state = 1), SUM(a.state = -1), SUM(a.state < -1 OR a.state = 0), "
            "COUNT(a.id), COALESCE(SUM(CASE WHEN a.state = 1 THEN a.score ELSE 0 END), 0), m.nudged_count, "
            "m.next_nudge_time, m.last_nudger FROM contest_members m LEFT JOIN contest_attempts a ON a.contest = "
            "m.contest AND a.user_id = m.user_id WHERE m.contest = ? AND m.team = ? GROUP BY m.user_id ORDER BY "
            "m.user_id",
            contest, team->id);
        while (members.Next()) {
            auto member = New<TeamContestMemberStatsJson>();
            member->id = static_cast<int>(members.Integer(0));
            member->wins = static_cast<int>(members.Integer(2));
            member->fails = static_cast<int>(members.Integer(3));
            member->timeouts = static_cast<int>(members.Integer(4));
            // Attempts the member had left over: the limit less every attempt made. With a limit
            // of 5 and 3 attempts this is 2.
            member->unused = std::max(0, static_cast<int>(members.Integer(1) - members.Integer(5)));
            member->score = static_cast<int>(members.Integer(6));
            member->nudgedCount = static_cast<int>(members.Integer(7));
            member->nextNudgeTime = members.Integer(8);
            member->lastNudgerId = static_cast<int>(members.Integer(9));
            team->members.push_back(member);
        }
    }
    return stats;
}

int OptedInCount(Database& database, int64_t team) {
    Rows rows = database.Query("SELECT COUNT(*) FROM team_members m JOIN team_players p ON p.user_id = m.user_id WHERE "
                               "m.team = ? AND p.opt_out = 0",
                               team);
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : 0;
}

Ptr<TeamContestResponseJson> ContestReply() {
    return New<TeamContestResponseJson>();
}

// Answers the pending or active contest in full, or an empty detail object when the team has none,
// so the caller can count on the field being there.
Reply Current(Call& call) {
    const TeamCaller member = RequireTeamCaller(call);
    auto reply = ContestReply();
    const int64_t contest = RunningContest(call.database, member.team);
    // A contest that has ended is no longer the team's current one: its standings come from "stats".
    reply->contest =
        contest != 0 ? Detail(call.database, contest, member.team, call.now) : New<TeamContestDetailJson>();
    return reply;
}

/// Begins the search for the team's rivals.
void EnrollTeam(Pushes& pushes, Database& database, int64_t team, int64_t now) {
    database.Execute("INSERT INTO contests (state, created_time) VALUES (?, ?)", kPending, now);
    // The new id has to be read before the next insert, which would replace the connection's last
    // inserted id with its own.
    const int64_t contest = database.LastInsertedId();
    // The enrolled team takes slot 0; MatchPending numbers the rivals from 1. The trophies noted
    // here hold until FinishContest writes them again.
    database.Execute("INSERT INTO contest_teams (contest, team, slot, starting_trophies) VALUES (?, ?, 0, ?)", contest,
                     team, Trophies(database, team));
    // Who takes part is settled now: the members who have opted in when the search begins.
    database.Execute("INSERT INTO contest_members (contest, team, user_id, attempt_limit) SELECT ?, m.team, "
                     "m.user_id, ? FROM team_members m JOIN team_players p ON p.user_id = m.user_id WHERE "
                     "m.team = ? AND p.opt_out = 0",
                     contest, kAttemptLimit, team);
    ContestChanged(pushes, database, contest, kPending, {team});
}

Reply Enroll(Call& call) {
    const TeamCaller member = RequireTeamCaller(
        call, {.minimumRole = kColeaderRole, .roleRefusal = "Only a leader or a co-leader starts a contest"});
    // Checked before the head count, so a team that is already searching or playing is told so.
    // RunningContest covers both states, which also makes a repeated enrolment a refusal and not a
    // second contest.
    if (RunningContest(call.database, member.team) != 0) {
        Refuse("The team is in a contest already");
    }
    if (OptedInCount(call.database, member.team) < kMinOptedIn) {
        Refuse("Too few members take part");
    }
    EnrollTeam(call.pushes, call.database, member.team, call.now);
    return ContestReply();
}

Reply CancelEnroll(Call& call) {
    const TeamCaller member = RequireTeamCaller(
        call, {.minimumRole = kColeaderRole, .roleRefusal = "Only a leader or a co-leader stops the search"});
    const int64_t contest = RunningContest(call.database, member.team);
    // The search can be stopped while the contest is pending. Once MatchPending has made it
    // active, rival teams are in it and the call is refused.
    if (contest == 0 || ContestState(call.database, contest) != kPending) {
        Refuse("The team is not looking for a contest");
    }
    // Removing the teams and members along with the contest is left to the ON DELETE CASCADE
    // clauses of the schema, which SQLite applies when foreign keys are enforced on the
    // connection.
    call.database.Execute("DELETE FROM contests WHERE id = ?", contest);
    ContestChanged(call.pushes, call.database, contest, kNone, {member.team});
    return ContestReply();
}

/// The player's own running contest that the call names.
int64_t RequireActiveContest(Call& call, const TeamCaller& member) {
    const int64_t contest = IntField(call, "contestID");
    // With no contest running, an id of 0 would pass this comparison, because RunningContest
    // answers 0 as well. The state check that follows refuses it, since ContestState gives kNone
    // for a contest that has no row.
    if (contest != RunningContest(call.database, member.team)) {
        Refuse("Not the team's contest");
    }
    if (ContestState(call.database, contest) != kActive) {
        Refuse("The contest is not running");
    }
    return contest;
}

// Every handler that takes a level passes through here, so Board's arrays are indexed within 0 to
// 24.
int RequireLevel(Call& call) {
    const int level = IntField(call, "index");
    if (level < 0 || level >= kLevelCount) {
        Refuse("No such level");
    }
    return level;
}

void StartAttempt(Pushes& pushes, Database& database, int64_t contest, int64_t team, int level, UserId user,
                  int64_t now) {
    // Nothing is checked here: callers must have made sure that the level is playable, and for a
    // player or a ticking bot that attempts are left. The row is written before AttemptChanged is
    // called, and it counts as one of the member's attempts from this moment.
    database.Execute("INSERT INTO contest_attempts (contest, team, level, user_id, state, score, last_updated) VALUES "
                     "(?, ?, ?, ?, 0, 0, ?)",
                     contest, team, level, user, now);
    AttemptChanged(pushes, database, contest, team, level, user, kInProgress, 0, now);
}

/// Ends the member's attempt in progress at the level. Answers false when there is none, as when the same result
/// comes again after its reply was lost.
bool EndAttempt(Pushes& pushes, Database& database, int64_t contest, int64_t team, int level, UserId user, bool won,
                int64_t now) {
    Rows rows = database.Query("SELECT id FROM contest_attempts WHERE contest = ? AND level = ? AND user_id = ? AND "
                               "state = 0 ORDER BY id LIMIT 1",
                               contest, level, user);
    if (!rows.Next()) {
        return false;
    }
    const int64_t attempt = rows.Integer(0);
    // The board is read while this attempt is still in progress, so it is not yet among the
    // failures or flags that set its worth.
    const Board board = TeamBoard(database, contest, team);
    // A win takes what the level is worth now, cut to the room left under 8. After three failures
    // that is min(2, 8) = 2; at 7 flags in the bonus phase it is min(1, 1) = 1. A loss gets 0.
    const int score = won ? std::min(board.Pending(level), kLevelScoreLimit - board.flags[level]) : 0;
    database.Execute("UPDATE contest_attempts SET state = ?, score = ?, last_updated = ? WHERE id = ?",
                     won ? kWon : kLost, std::max(0, score), now, attempt);
    AttemptChanged(pushes, database, contest, team, level, user, won ? kWon : kLost, std::max(0, score), now);
    return true;
}

Reply Update(Call& call) {
    const TeamCaller member = RequireTeamCaller(call);
    const std::string action = call.RequiredField("action");
    // Handled before RequireActiveContest, because the tick may already have closed the contest,
    // and then that check would refuse the call. Here a contest that is closed or not yet due is
    // left as it is and the caller gets an ordinary reply. FinishContest therefore runs once,
    // whoever comes first.
    if (action == "endContest") {
        const int64_t contest = IntField(call, "contestID");
        if (ContestState(call.database, contest) == kActive && call.now >= ContestEnd(call.database, contest)) {
            FinishContest(call.database, contest, call.now);
            ContestChanged(call.pushes, call.database, contest, kComplete, ContestTeams(call.database, contest));
        }
        return ContestReply();
    }
    const int64_t contest = RequireActiveContest(call, member);
    const int level = RequireLevel(call);
    if (action == "start") {
        // A start sent again after its reply was lost finds the member's own attempt in progress: it is answered as
        // started, where the member would otherwise be refused their own level and charged a second attempt.
        Rows started = call.database.Query("SELECT COUNT(*) FROM contest_attempts WHERE contest = ? AND level = ? AND "
                                           "user_id = ? AND state = 0",
                                           contest, level, member.user);
        if (started.Next() && started.Integer(0) > 0) {
            return ContestReply();
        }
        // Comes after the check for a repeated start, since the member's last attempt in progress
        // already counts as used and would be refused here.
        if (AttemptsLeft(call.database, contest, member.user) < 1) {
            Refuse("No attempts left");
        }
        const Board board = TeamBoard(call.database, contest, member.team);
        // Playable also answers false for a locked level. Asking Unlocked first gives that case a
        // refusal of its own.
        if (!board.Unlocked(level)) {
            Refuse("The level is locked");
        }
        if (!board.Playable(level)) {
            Refuse("Someone is currently playing this level");
        }
        StartAttempt(call.pushes, call.database, contest, member.team, level, member.user, call.now);
    } else if (action == "win" || action == "fail") {
        if (!EndAttempt(call.pushes, call.database, contest, member.team, level, member.user, action == "win",
                        call.now)) {
            // EndAttempt found nothing in progress. If the member has any attempt at this level,
            // the result is taken as a repeat, or as one that came after the attempt timed out: it
            // gets an ordinary reply and changes nothing. A member who never started the level is
            // refused.
            Rows ended =
                call.database.Query("SELECT COUNT(*) FROM contest_attempts WHERE contest = ? AND level = ? AND "
                                    "user_id = ?",
                                    contest, level, member.user);
            if (!ended.Next() || ended.Integer(0) == 0) {
                Refuse("No attempt at this level");
            }
        }
    } else if (action == "timeout") {
        // Any member of the team may report the timeout, and the stored start time decides. An
        // attempt started at 1000 is still good at 1900 and overdue from 1901. In the bonus phase
        // several members may be overdue at one level, so the users are gathered first and closed
        // one by one. If none is overdue, the reply is the same and nothing changes.
        Rows overdue = call.database.Query("SELECT user_id FROM contest_attempts WHERE contest = ? AND team = ? AND "
                                           "level = ? AND state = 0 AND last_updated + ? < ?",
                                           contest, member.team, level, kAttemptLength, call.now);
        std::vector<int64_t> users;
        while (overdue.Next()) {
            users.push_back(overdue.Integer(0));
        }
        for (const int64_t user : users) {
            call.database.Execute("UPDATE contest_attempts SET state = ?, last_updated = ? WHERE contest = ? AND "
                                  "level = ? AND user_id = ? AND state = 0",
                                  kTimeout, call.now, contest, level, user);
            AttemptChanged(call.pushes, call.database, contest, member.team, level, user, kTimeout, 0, call.now);
        }
    } else {
        Refuse("No such action");
    }
    return ContestReply();
}

Reply Nudge(Call& call) {
    const TeamCaller member =
        RequireTeamCaller(call, {.minimumRole = kColeaderRole, .roleRefusal = "Only a leader or a co-leader nudges"});
    const int64_t contest = RequireActiveContest(call, member);
    const int64_t target = IntField(call, "memberID");
    Rows rows = call.database.Query("SELECT nudged_count, next_nudge_time FROM contest_members WHERE contest = ? AND "
                                    "team = ? AND user_id = ?",
                                    contest, member.team, target);
    // A target outside the caller's team and contest has no row and is refused, as is a nudge to
    // oneself.
    if (!rows.Next() || target == member.user) {
        Refuse("Not a member of the contest");
    }
    const int count = static_cast<int>(rows.Integer(0));
    const int64_t next = rows.Integer(1);
    auto reply = ContestReply();
    reply->nudgeInfo = New<TeamContestMemberNudgeInfoJson>();
    reply->nudgeInfo->id = static_cast<int>(target);
    reply->nudgeInfo->nudgedCount = count;
    reply->nudgeInfo->nextNudgeTime = next;
    // A negative next time means the member's nudges for this contest are used up. This case and
    // the two others are answered in the reply instead of by Refuse, so that the caller still
    // receives the current count and next time.
    if (next < 0 || call.now < next || AttemptsLeft(call.database, contest, target) < 1) {
        reply->errorMessage = "1 The member cannot be nudged now";
        return reply;
    }
    const int nudged = count + 1;
    // The first two nudges set a wait of an hour: one at 10000 allows the next at 13600. The third
    // stores -1, which the check above reads as no more nudges. The count is kept per contest, so
    // it starts again with the next one.
    const int64_t nextTime = nudged >= kMaxNudges ? -1 : call.now + kNudgeCooldown;
    call.database.Execute("UPDATE contest_members SET nudged_count = ?, next_nudge_time = ?, last_nudger = ? WHERE "
                          "contest = ? AND user_id = ?",
                          nudged, nextTime, member.user, contest, target);
    reply->nudgeInfo->nudgedCount = nudged;
    reply->nudgeInfo->nextNudgeTime = nextTime;
    reply->nudgeInfo->lastNudgerId = static_cast<int>(member.user);
    return reply;
}

Reply Stats(Call& call) {
    const TeamCaller member = RequireTeamCaller(call);
    std::vector<int> ids;
    // A field that is not a JSON list of numbers becomes a refusal here, so the parser's exception
    // does not leave the handler.
    try {
        ids = Json::Parse(call.Field("ids", kIdsLimit)).To<std::vector<int>>();
    } catch (const JsonError&) {
        Refuse("ids is not a list of numbers");
    }
    if (std::ssize(ids) > kMaxIdsAsked) {
        // A longer list is cut to its first 200 ids rather than refused, which bounds the queries
        // made by one call.
        ids.resize(kMaxIdsAsked);
    }
    auto reply = ContestReply();
    for (const int id : ids) {
        // Contests that are unknown or not finished, and those in which the team took no part, are
        // left out without an error. The reply can therefore hold fewer standings than ids were
        // asked for.
        if (ContestState(call.database, id) != kComplete) {
            continue;
        }
        Rows inContest =
            call.database.Query("SELECT 1 FROM contest_teams WHERE contest = ? AND team = ?", id, member.team);
        if (!inContest.Next()) {
            continue;
        }
        Rows cached = call.database.Query("SELECT json FROM contest_stats WHERE contest = ?", id);
        // The stored text is sent back as it was saved, so later changes to a team's name, avatar
        // or trophies do not appear in old standings.
        if (cached.Next()) {
            reply->stats.push_back(Json::FromJson<TeamContestStatsJson>(cached.Text(0)));
            continue;
        }
        // The first standings asked for are the contest's for good: its payout is worked out from them once.
        const Ptr<TeamContestStatsJson> stats = Standings(call.database, id, member.team);
        call.database.Execute("INSERT INTO contest_stats (contest, json) VALUES (?, ?)", id, Json::ToJson(stats));
        reply->stats.push_back(stats);
    }
    return reply;
}

/// The bot of the team that a debug call plays as: the one named, or for "any bot" the first that can, one with an
/// attempt in progress when an attempt is to end.
UserId DebugBot(Call& call, int64_t contest, int64_t team, int level, bool starting) {
    const int64_t named = IntField(call, "userID");
    // A bot is a member whose account is NULL. A named user must be such a member and belong to
    // this team in this contest, so the debug call cannot play for a real player.
    if (named != kAnyDebugBot) {
        Rows bot = call.database.Query("SELECT m.user_id FROM contest_members m JOIN team_members t ON t.user_id = "
                                       "m.user_id WHERE m.contest = ? AND m.team = ? AND m.user_id = ? AND t.account "
                                       "IS NULL",
                                       contest, team, named);
        if (!bot.Next()) {
            Refuse("No such bot in the contest");
        }
        return named;
    }
    // For a start the bot with the lowest user id is taken. For an end it must be a bot with an
    // attempt in progress at this level, the oldest first, because EndAttempt looks for exactly
    // such a row.
    Rows bot = starting ? call.database.Query("SELECT m.user_id FROM contest_members m JOIN team_members t ON "
                                              "t.user_id = m.user_id WHERE m.contest = ? AND m.team = ? AND t.account "
                                              "IS NULL ORDER BY m.user_id LIMIT 1",
                                              contest, team)
                        : call.database.Query("SELECT a.user_id FROM contest_attempts a JOIN team_members t ON "
                                              "t.user_id = a.user_id WHERE a.contest = ? AND a.team = ? AND a.level = "
                                              "? AND a.state = 0 AND t.account IS NULL ORDER BY a.id LIMIT 1",
                                              contest, team, level);
    if (!bot.Next()) {
        Refuse("No bot can play this level");
    }
    return bot.Integer(0);
}

// The switch lives in the single row with id 1. Until a debug call has written it, the chests are
// on.
bool ChestsOff(Database& database) {
    Rows rows = database.Query("SELECT chests_off FROM contest_debug WHERE id = 1");
    return rows.Next() && rows.Integer(0) != 0;
}

bool DebugAllowed() {
    const char* setting = std::getenv(kDebugSetting);
    // The variable must be exactly "1"; unset, empty or "true" leave the debug calls refused. It
    // is read at each call.
    return setting && std::string_view(setting) == "1";
}

Reply Debug(Call& call) {
    // Stands before everything else, so nothing is read or changed where debugging is not allowed.
    if (!DebugAllowed()) {
        Refuse("No such call");
    }
    const TeamCaller member = RequireTeamCaller(call);
    const std::string action = call.RequiredField("action");
    if (action == "endLeagueSeason") {
        EndSeason(call.database, call.now);
    } else if (action == "setTrophyCount") {
        SetTrophies(call.database, member.team, std::max(0, IntField(call, "trophyCount")));
    } else if (action == "expireSoon") {
        // Leaves the contest a minute to run and lets the ordinary tick end it, so the usual
        // ranking and pushes follow. The condition on the state keeps pending and finished
        // contests unchanged.
        call.database.Execute("UPDATE contests SET end_time = ? WHERE id = ? AND state = ?", call.now + 60,
                              IntField(call, "contestID"), kActive);
    } else if (action == "addBotMember") {
        // Looks for a bot player who belongs to no team, since a bot that has one must not be
        // entered twice. The new member's account is NULL, which is how the rest of the code
        // recognises a bot.
        Rows free = call.database.Query("SELECT p.user_id FROM team_players p WHERE p.account IS NULL AND NOT EXISTS "
                                        "(SELECT 1 FROM team_members m WHERE m.user_id = p.user_id) ORDER BY "
                                        "p.user_id LIMIT 1");
        if (!free.Next()) {
            Refuse("No bot is free");
        }
        call.database.Execute("INSERT INTO team_members (user_id, team, account, role, joined_time) VALUES (?, ?, "
                              "NULL, 0, ?)",
                              free.Integer(0), member.team, call.now);
    } else if (action == "startLevel" || action == "winLevel" || action == "failLevel") {
        const int64_t contest = RequireActiveContest(call, member);
        const int level = RequireLevel(call);
        const bool starting = action == "startLevel";
        const UserId bot = DebugBot(call, contest, member.team, level, starting);
        if (starting) {
            const Board board = TeamBoard(call.database, contest, member.team);
            if (!board.Playable(level)) {
                Refuse("Someone is currently playing this level");
            }
            StartAttempt(call.pushes, call.database, contest, member.team, level, bot, call.now);
        } else if (!EndAttempt(call.pushes, call.database, contest, member.team, level, bot, action == "winLevel",
                               call.now)) {
            Refuse("No attempt at this level");
        }
    } else if (action == "addAttempts") {
        const int64_t contest = RequireActiveContest(call, member);
        call.database.Execute("UPDATE contest_members SET attempt_limit = attempt_limit + ? WHERE contest = ? AND "
                              "team = ? AND user_id = ?",
                              kAttemptLimit, contest, member.team, member.user);
    } else if (action == "resetExpiration") {
        call.database.Execute("UPDATE contests SET end_time = ? WHERE id = ? AND state = ?", call.now + kContestLength,
                              RequireActiveContest(call, member), kActive);
    } else if (action == "addBotTeam") {
        const int64_t team = AddBotTeam(call.database, call.rivals.seed, call.now,
                                        std::max(1, IntField(call, "memberCount")), call.Field("avatar"));
        SetTrophies(call.database, team, std::max(0, IntField(call, "trophyCount")));
    } else if (action == "enableChests" || action == "disableChests") {
        // Replaces the one settings row, so both actions share this statement and differ in the
        // stored value.
        call.database.Execute("INSERT OR REPLACE INTO contest_debug (id, chests_off) VALUES (1, ?)",
                              action == "disableChests" ? 1 : 0);
    } else if (action == "teamWinLevel") {
        const int64_t contest = RequireActiveContest(call, member);
        const int level = RequireLevel(call);
        const Board board = TeamBoard(call.database, contest, member.team);
        if (!board.Playable(level)) {
            Refuse("Someone is currently playing this level");
        }
        Rows bot = call.database.Query("SELECT m.user_id FROM contest_members m JOIN team_members t ON t.user_id = "
                                       "m.user_id WHERE m.contest = ? AND m.team = ? AND t.account IS NULL ORDER BY "
                                       "m.user_id LIMIT 1",
                                       contest, member.team);
        // Without a bot in the team's contest the win is booked for the caller.
        const UserId player = bot.Next() ? bot.Integer(0) : member.user;
        StartAttempt(call.pushes, call.database, contest, member.team, level, player, call.now);
        // EndAttempt needs the row in progress that the line before has just made. The win gets
        // the flags that any other win at this level would get now.
        EndAttempt(call.pushes, call.database, contest, member.team, level, player, true, call.now);
    } else {
        Refuse("No such debug action");
    }
    // Reached after every action that was not refused, whatever it changed.
    PushTeamUpdate(call, member.team);
    return ContestReply();
}

/// The bot leader of a team that players have joined starts its contest, as a leader does, a while after the player
/// joined or the team's last contest ended, once enough members take part.
void BotLeadersEnroll(Tick& tick) {
    std::vector<int64_t> due;
    // Lists bot teams with at least one member who has an account, with the latest time such a
    // member joined and the latest end of the team's contests. A contest still running has its end
    // in the future, which keeps its team from coming due.
    Rows rows = tick.database.Query(
        "SELECT t.id, MAX(m.joined_time), (SELECT MAX(c.end_time) FROM contests c JOIN contest_teams ct ON "
        "ct.contest = c.id WHERE ct.team = t.id) FROM teams t JOIN team_members m ON m.team = t.id WHERE t.bot = 1 "
        "AND m.account IS NOT NULL GROUP BY t.id ORDER BY t.id");
    while (rows.Next()) {
        const int64_t team = rows.Integer(0);
        const int64_t since = std::max(rows.Integer(1), rows.Integer(2));
        // The wait is drawn from the seed, the team and the moment it counts from, so each tick
        // gets the same answer and nothing has to be stored. At pace 1, a join at 10000 with a
        // drawn wait of 1800 makes the team due at 11800. A new join or a later contest end draws
        // a new wait.
        const int64_t wait = Paced(Between(Hash(tick.rivals.seed, team, since, 60), 600, 3600), tick.rivals.pace);
        if (since + wait <= tick.now) {
            due.push_back(team);
        }
    }
    for (const int64_t team : due) {
        // A team that is due but busy or too small is passed over and looked at again at the next
        // tick.
        if (RunningContest(tick.database, team) != 0 || OptedInCount(tick.database, team) < kMinOptedIn) {
            continue;
        }
        Pushes pushes;
        EnrollTeam(pushes, tick.database, team, tick.now);
        for (const auto& [account, message] : pushes) {
            tick.push(account, *message);
        }
    }
}

/// Matches the teams that wait with bot teams of leagues near theirs.
void MatchPending(Tick& tick) {
    std::vector<std::pair<int64_t, int64_t>> waiting;
    // A contest waits kMatchingTime seconds after its creation, which leaves a short time for
    // cancelling. One enrolled by BotLeadersEnroll is therefore matched in a later tick, not in
    // the one that created it.
    Rows rows = tick.database.Query("SELECT c.id, t.team FROM contests c JOIN contest_teams t ON t.contest = c.id "
                                    "WHERE c.state = ? AND c.created_time + ? <= ?",
                                    kPending, kMatchingTime, tick.now);
    while (rows.Next()) {
        waiting.emplace_back(rows.Integer(0), rows.Integer(1));
    }
    for (const auto& [contest, team] : waiting) {
        const int trophies = Trophies(tick.database, team);
        std::vector<std::pair<int, int64_t>> candidates;
        // Takes every bot team with no pending or active contest. This also leaves out the
        // searching team itself, if it is a bot team, and the rivals given to a contest earlier in
        // this loop. The -1 marks a team with no league yet, where a real 0 would be ambiguous.
        Rows bots = tick.database.Query(
            "SELECT t.id, COALESCE(l.trophies, -1) FROM teams t LEFT JOIN team_leagues l ON l.team = t.id WHERE t.bot "
            "= 1 "
            "AND NOT EXISTS (SELECT 1 FROM contest_teams ct JOIN contests c ON c.id = ct.contest WHERE ct.team = t.id "
            "AND c.state IN (1, 2)) ORDER BY t.id");
        std::vector<std::pair<int64_t, int>> all;
        while (bots.Next()) {
            all.emplace_back(bots.Integer(0), static_cast<int>(bots.Integer(1)));
        }
        for (auto& [bot, botTrophies] : all) {
            if (botTrophies < 0) {
                // A bot team gets its league the first time it is asked to play, near the team it meets.
                botTrophies =
                    std::max<int>(0, trophies + static_cast<int>(Between(Hash(tick.rivals.seed, bot, 40), -150, 150)));
                SetTrophies(tick.database, bot, botTrophies);
            }
            candidates.emplace_back(std::abs(botTrophies - trophies), bot);
        }
        // Sorts by the distance in trophies and, where that is equal, by the lower team id. For a
        // team at 700, bot teams at 690, 900 and 720 have distances 10, 200 and 20 and are taken
        // in the order 690, 720, 900.
        std::ranges::stable_sort(candidates);
        int slot = 1;
        for (const auto& [distance, bot] : candidates) {
            // At most four rivals join. With fewer bot teams free, the contest starts with those
            // there are.
            if (slot > kOpponents) {
                break;
            }
            tick.database.Execute(
                "INSERT INTO contest_teams (contest, team, slot, starting_trophies) VALUES (?, ?, ?, ?)", contest, bot,
                slot++, Trophies(tick.database, bot));
        }
        for (const int64_t member : ContestTeams(tick.database, contest)) {
            std::vector<int64_t> users;
            Rows opted = tick.database.Query("SELECT m.user_id FROM team_members m JOIN team_players p ON p.user_id = "
                                             "m.user_id WHERE m.team = ? AND p.opt_out = 0 ORDER BY m.user_id",
                                             member);
            while (opted.Next()) {
                users.push_back(opted.Integer(0));
            }
            // Each bot first sits down to play at a time of its own, so that they do not all take levels at once.
            for (const int64_t user : users) {
                const int64_t first =
                    Paced(Between(Hash(tick.rivals.seed, contest, user, 50), 120, 3 * 3600), tick.rivals.pace);
                // Members entered at the enrolment already have a row; for them the conflict
                // clause sets the first playing time and leaves the attempt limit alone. Real
                // players get a time as well, but BotsPlay picks members without an account, so it
                // has no effect on them.
                tick.database.Execute("INSERT INTO contest_members (contest, team, user_id, attempt_limit, next_time) "
                                      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (contest, user_id) DO UPDATE SET next_time = "
                                      "excluded.next_time",
                                      contest, member, user, kAttemptLimit, tick.now + first);
            }
        }
        // The contest becomes active after its teams and members are in place, and its three days
        // count from now, not from the enrolment. The teams are then told, rivals included.
        tick.database.Execute("UPDATE contests SET state = ?, end_time = ? WHERE id = ?", kActive,
                              tick.now + kContestLength, contest);
        std::vector<std::pair<AccountId, Ptr<SocketMessage>>> pushes;
        ContestChanged(pushes, tick.database, contest, kActive, ContestTeams(tick.database, contest));
        for (const auto& [account, message] : pushes) {
            tick.push(account, *message);
        }
    }
}

/// The bots of every running contest take a level when their time comes, and end it when its time comes.
void BotsPlay(Tick& tick) {
    struct Bot {
        int64_t contest;
        int64_t team;
        int64_t user;
    };
    std::vector<Bot> due;
    // The join with team_members leaves out bots that no longer belong to a team, and the
    // condition on the account leaves out players.
    Rows rows =
        tick.database.Query("SELECT m.contest, m.team, m.user_id FROM contest_members m JOIN contests c ON c.id "
                            "= m.contest JOIN team_members t ON t.user_id = m.user_id WHERE c.state = ? AND "
                            "t.account IS NULL AND m.next_time <= ? ORDER BY m.contest, m.user_id",
                            kActive, tick.now);
    while (rows.Next()) {
        due.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
    }
    std::vector<std::pair<AccountId, Ptr<SocketMessage>>> pushes;
    for (const Bot& bot : due) {
        // The tick's time is part of the hash, so a bot draws anew each time it comes due. The
        // later draws hash this value again with 1, 2 or 3 to be independent of the win draw.
        const uint64_t hash = Hash(tick.rivals.seed, bot.contest, bot.user, static_cast<uint64_t>(tick.now));
        Rows playing = tick.database.Query("SELECT level FROM contest_attempts WHERE contest = ? AND user_id = ? AND "
                                           "state = 0 LIMIT 1",
                                           bot.contest, bot.user);
        int64_t wait = 0;
        // A bot alternates between two steps: with an attempt in progress it ends it, otherwise it
        // tries to start one. The stored next_time is the end of the level in one case and the
        // start of the next in the other.
        if (playing.Next()) {
            // The remainder runs from 0 to 99, so values 0 to 59 win, which is 60 in 100.
            const bool won = static_cast<int>(hash % 100) < kBotWinPercent;
            EndAttempt(pushes, tick.database, bot.contest, bot.team, static_cast<int>(playing.Integer(0)), bot.user,
                       won, tick.now);
            wait = Paced(Between(Hash(hash, 1), 1800, 5 * 3600), tick.rivals.pace);
        } else if (AttemptsLeft(tick.database, bot.contest, bot.user) > 0) {
            // The board is read again for each bot, because a bot handled earlier in this loop may
            // have just taken or won a level. An old board could put two bots on one level.
            const Board board = TeamBoard(tick.database, bot.contest, bot.team);
            std::vector<int> open;
            for (int level = 0; level < kLevelCount; ++level) {
                if (board.Playable(level)) {
                    open.push_back(level);
                }
            }
            if (!open.empty()) {
                StartAttempt(pushes, tick.database, bot.contest, bot.team, open[Hash(hash, 2) % open.size()], bot.user,
                             tick.now);
                wait = Paced(Between(Hash(hash, 3), 90, 600), tick.rivals.pace);
            } else {
                // Nothing is open, for example because teammates hold the levels that are left.
                // The bot looks again after ten minutes at the server's pace.
                wait = Paced(600, tick.rivals.pace);
            }
        } else {
            // With no attempts left the bot is put off by a whole contest length, which lies past
            // the contest's end unless that end is moved.
            wait = kContestLength;
        }
        tick.database.Execute("UPDATE contest_members SET next_time = ? WHERE contest = ? AND user_id = ?",
                              tick.now + wait, bot.contest, bot.user);
    }
    for (const auto& [account, message] : pushes) {
        tick.push(account, *message);
    }
}

// Closes the contests whose time is up without waiting for a player's "endContest" call.
// FinishContest must run before the push, so that a member who reacts to it finds the contest
// complete.
void EndContests(Tick& tick) {
    std::vector<int64_t> ended;
    Rows rows = tick.database.Query("SELECT id FROM contests WHERE state = ? AND end_time <= ?", kActive, tick.now);
    while (rows.Next()) {
        ended.push_back(rows.Integer(0));
    }
    for (const int64_t contest : ended) {
        FinishContest(tick.database, contest, tick.now);
        std::vector<std::pair<AccountId, Ptr<SocketMessage>>> pushes;
        ContestChanged(pushes, tick.database, contest, kComplete, ContestTeams(tick.database, contest));
        for (const auto& [account, message] : pushes) {
            tick.push(account, *message);
        }
    }
}

/// The keys that a player's saved game gives the event, for the team that they were earned for.
int SavedChestKeys(Database& database, AccountId account, int64_t event, int64_t team) {
    const Account stored = Accounts(database).Get(account);
    // A player with no saved game has earned nothing that can be counted.
    if (stored.userData.empty()) {
        return 0;
    }
    try {
        const Ptr<UserStateMessage> player = ProtobufMessage::Deserialize<UserStateMessage>(stored.userData);
        const Ptr<UserTeamChestEventMessage>& chest = kSavedTeamChest.Of(player);
        // The saved keys count if they belong to the event asked for and to this team. A stored
        // team id of 0 names no team and is accepted.
        if (!chest || chest->id != event || (chest->teamId != 0 && chest->teamId != team)) {
            return 0;
        }
        // The number comes from the player's saved game, so it is held to the range 0 to 48.
        return std::clamp(chest->userScore, 0, kMaxChestKeys);
    } catch (const ProtobufError&) {
        // A saved game that cannot be read gives 0 keys, so one broken save does not stop the
        // refresh for the rest of the team.
        return 0;
    }
}

/// A bot's keys in an event: a key every while, from when the team's chest was first asked for.
int BotChestKeys(uint64_t seed, int64_t event, UserId bot, int64_t since, int64_t now, double pace) {
    const uint64_t hash = Hash(seed, static_cast<uint64_t>(event), static_cast<uint64_t>(bot), 60);
    // About one bot in five collects no keys. The hash leaves out the time, so a bot keeps this
    // trait, and its speed, for the whole event.
    if (hash % 5 == 0) {
        return 0;
    }
    const int64_t perKey = Paced(Between(hash, 600, 2400), pace);
    // Counts the whole intervals since the start. With 1200 seconds a key, 6500 seconds give 5
    // keys, and the limit of 48 is reached after 16 hours. A start later than now gives 0.
    return static_cast<int>(std::min<int64_t>(kMaxChestKeys, std::max<int64_t>(0, now - since) / perKey));
}

/// Brings the stored keys of every member of the team up to date; answers the members whose keys changed.
std::vector<std::pair<UserId, int>> RefreshChestKeys(Database& database, int64_t event, int64_t team, int64_t now,
                                                     const RivalSettings& rivals) {
    // The row with user id 0 stands for no member: its score column holds the time the chest was
    // first asked for, not a number of keys. OR IGNORE keeps a time that is already stored,
    // because the bots' keys are counted from it.
    database.Execute("INSERT OR IGNORE INTO team_chest_keys (event, user_id, team, score) VALUES (?, 0, ?, ?)", event,
                     team, now);
    Rows since =
        database.Query("SELECT score FROM team_chest_keys WHERE event = ? AND user_id = 0 AND team = ?", event, team);
    const int64_t first = since.Next() ? since.Integer(0) : now;
    std::vector<std::tuple<UserId, std::optional<AccountId>>> members;
    Rows rows = database.Query("SELECT user_id, account FROM team_members WHERE team = ? ORDER BY user_id", team);
    while (rows.Next()) {
        const std::string account = rows.Text(1);
        // An empty text means the account is NULL, so the member is a bot and its keys are worked
        // out. A member with an account has them read from the saved game.
        members.emplace_back(rows.Integer(0),
                             account.empty() ? std::nullopt : std::optional<AccountId>(rows.Integer(1)));
    }
    std::vector<std::pair<UserId, int>> changed;
    for (const auto& [user, account] : members) {
        const int keys = account ? SavedChestKeys(database, *account, event, team)
                                 : BotChestKeys(rivals.seed, event, user, first, now, rivals.pace);
        Rows old = database.Query("SELECT score FROM team_chest_keys WHERE event = ? AND user_id = ?", event, user);
        // A member who has no row yet counts as changed even with 0 keys, which gives each member
        // a row to be listed from.
        if (old.Next() && old.Integer(0) == keys) {
            continue;
        }
        database.Execute("INSERT OR REPLACE INTO team_chest_keys (event, user_id, team, score) VALUES (?, ?, ?, ?)",
                         event, user, team, keys);
        changed.emplace_back(user, keys);
    }
    return changed;
}

Ptr<SocketMessage> ChestUpdates(int64_t event, const std::vector<std::pair<UserId, int>>& changed) {
    auto message = New<SocketMessage>();
    for (const auto& [user, keys] : changed) {
        auto update = New<SocketTeamChestMemberUpdateMessage>();
        update->eventID = static_cast<int>(event);
        update->userID = static_cast<int>(user);
        update->score = keys;
        message->teamChestMemberUpdate.push_back(update);
    }
    return message;
}

Reply ChestProgress(Call& call) {
    const TeamCaller member = RequireTeamCaller(call);
    if (ChestsOff(call.database)) {
        Refuse("Team chests are off");
    }
    const int event = IntField(call, "eventID");
    // The refresh comes first, so the rows read below hold the members' present keys. It also
    // stores the starting time that ChestTick needs in order to follow the chest.
    RefreshChestKeys(call.database, event, member.team, call.now, call.rivals);
    auto reply = New<TeamChestResponseJson>();
    reply->teamChest = New<TeamChestProgress>();
    reply->teamChest->eventID = event;
    reply->teamChest->teamID = static_cast<int>(member.team);
    // The join keeps the rows of users who are in this team now, so the keys of someone who has
    // left are not listed.
    Rows rows = call.database.Query("SELECT k.user_id, k.score FROM team_chest_keys k JOIN team_members m ON m.user_id "
                                    "= k.user_id AND m.team = k.team WHERE k.event = ? AND k.team = ? ORDER BY "
                                    "k.user_id",
                                    event, member.team);
    while (rows.Next()) {
        auto entry = New<TeamChestProgressEntry>();
        entry->userID = static_cast<int>(rows.Integer(0));
        entry->score = static_cast<int>(rows.Integer(1));
        reply->teamChest->entries.push_back(entry);
    }
    return reply;
}

/// The teams whose chests were asked for: their members' new keys go to the players among them.
void ChestTick(Tick& tick) {
    std::vector<std::pair<int64_t, int64_t>> chests;
    // Reads the rows with user id 0, whose score is a time. Chests first asked for more than a
    // week ago drop out here, which ends the refreshing without deleting anything.
    Rows rows = tick.database.Query("SELECT event, team FROM team_chest_keys WHERE user_id = 0 AND score > ?",
                                    tick.now - kChestFollowTime);
    while (rows.Next()) {
        chests.emplace_back(rows.Integer(0), rows.Integer(1));
    }
    for (const auto& [event, team] : chests) {
        const auto changed = RefreshChestKeys(tick.database, event, team, tick.now, tick.rivals);
        if (changed.empty()) {
            continue;
        }
        // The same message, with just the members whose keys changed, goes to every account in the
        // team. Without changes nothing is sent.
        const Ptr<SocketMessage> message = ChestUpdates(event, changed);
        for (const AccountId account : TeamAccounts(tick.database, team)) {
            tick.push(account, *message);
        }
    }
}

void ContestTick(Tick& tick) {
    const auto [season, endTime] = CurrentSeason(tick.database, tick.now);
    // The season is ended before any contest is finished, so trophies won in this tick count for
    // the new season. CurrentSeason must have run first, since it creates the first season's row.
    if (tick.now >= endTime) {
        EndSeason(tick.database, tick.now);
    }
    // The order matters for the end of a contest: BotsPlay comes before EndContests, so bots due
    // in the last tick still play and their results are in the ranking. A contest matched in this
    // tick is already active when BotsPlay looks.
    BotLeadersEnroll(tick);
    MatchPending(tick);
    BotsPlay(tick);
    EndContests(tick);
    ChestTick(tick);
}

Feature TeamContestFeature() {
    // Hands over the tables, the routes and the tick together. A new handler is reached once it
    // has a line in this list, and new timed work once ContestTick calls it.
    return {.schema = kContestSchema,
            .endpoints =
                {
                    {"/api/3001/v1/teamContest/current", Current},
                    {"/api/3001/v1/teamContest/enroll", Enroll},
                    {"/api/3001/v1/teamContest/cancelEnroll", CancelEnroll},
                    {"/api/3001/v1/teamContest/update", Update},
                    {"/api/3001/v1/teamContest/nudge", Nudge},
                    {"/api/3001/v1/teamContest/stats", Stats},
                    {"/api/3001/v1/teamContest/debug", Debug},
                    {"/api/3001/v1/teamChest/progress", ChestProgress},
                },
            .tick = &ContestTick};
}

} // namespace

// Adds the contest and league part to a team's profile. The contest ids include one that is still
// pending or running, so the count is of contests entered, not of contests finished.
void AddContestRecord(Database& database, TeamProfileJson& team, int64_t now) {
    team.isContestSupported = true;
    team.contestIds.clear();
    Rows rows = database.Query("SELECT contest FROM contest_teams WHERE team = ? ORDER BY contest", team.id);
    while (rows.Next()) {
        team.contestIds.push_back(static_cast<int>(rows.Integer(0)));
    }
    team.contestCount = static_cast<int>(team.contestIds.size());
    Rows league = database.Query("SELECT trophies, has_been_gold FROM team_leagues WHERE team = ?", team.id);
    // A team without a league row keeps the trophies and the gold mark that the profile came with.
    if (league.Next()) {
        team.contestTrophies = static_cast<int>(league.Integer(0));
        team.hasBeenGold = league.Integer(1) != 0;
    }
    const auto [season, endTime] = CurrentSeason(database, now);
    team.seasonID = static_cast<int>(season);
    team.seasonEndTimeUtc = endTime;
    // Looks up the coins of the season just before the current one: during season 4 that is season
    // 3. A team that was not gold at that season's end has no row and gets 0, and in season 1
    // there is no earlier season to find.
    Rows owed =
        database.Query("SELECT coins FROM league_season_rewards WHERE season = ? AND team = ?", season - 1, team.id);
    team.seasonRewardCoins = owed.Next() ? static_cast<int>(owed.Integer(0)) : 0;
}

BACKEND_FEATURE(850, "team contest", TeamContestFeature);

} // namespace velmora::backend
