#include "backend/Feature.h"
#include "backend/features/LeaderboardRivals.h"
#include "backend/features/SeededDraws.h"
#include "backend/features/SweepstakesDraw.h"
#include "backend/features/SweepstakesSchedule.h"
#include "engine/crypto/SecureRandom.h"
#include "messages/base/Json.h"
#include "messages/sweepstakes/ClaimEmailAddress.h"
#include "messages/sweepstakes/SweepstakesReplies.h"

#include <algorithm>
#include <cmath>

namespace velmora::backend {
namespace {

constexpr Database::Sql kSweepstakesSchema = R"(
    CREATE TABLE IF NOT EXISTS sweepstakes_players (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        sweepstakes INTEGER NOT NULL,
        level INTEGER NOT NULL,
        rewarded_tickets INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL DEFAULT '',
        avatar TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (account, sweepstakes));
    CREATE TABLE IF NOT EXISTS sweepstakes_tickets (
        sweepstakes INTEGER NOT NULL,
        ticket INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (sweepstakes, ticket));
    CREATE INDEX IF NOT EXISTS sweepstakes_tickets_by_account ON sweepstakes_tickets (account, sweepstakes);
    CREATE TABLE IF NOT EXISTS sweepstakes_winners (
        sweepstakes INTEGER NOT NULL,
        prize INTEGER NOT NULL,
        account INTEGER REFERENCES accounts ON DELETE SET NULL,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        ticket INTEGER NOT NULL,
        premium INTEGER NOT NULL,
        PRIMARY KEY (sweepstakes, prize));
    CREATE TABLE IF NOT EXISTS sweepstakes_credits (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        sweepstakes INTEGER NOT NULL,
        level INTEGER NOT NULL,
        won_tickets INTEGER NOT NULL DEFAULT 0,
        win_clock INTEGER NOT NULL,
        PRIMARY KEY (account, sweepstakes));
    CREATE TABLE IF NOT EXISTS sweepstakes_draws (
        sweepstakes INTEGER PRIMARY KEY,
        secret INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sweepstakes_claims (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        sweepstakes INTEGER NOT NULL,
        email TEXT NOT NULL,
        submitted_time INTEGER NOT NULL,
        PRIMARY KEY (account, sweepstakes));
)";

/// No count that a player sends may pass this; the tickets that they are given are capped far below it.
constexpr int64_t kMostTickets = 1'000'000;
/// The most that one won level gives: a first try, of a hard level, times the multiplier of the moment.
constexpr int64_t kMostTicketsAWin = 3 * 3;
/// Wins are credited as the server hears of them, at most one for every so many seconds on average, and at most so
/// many at once after a pause: more than a person plays, far less than a script claims.
constexpr int64_t kSecondsAWin = 5 * 60;
constexpr int64_t kWinsAtOnce = 30;
/// The backend's reply to a claim goes out this long after the address comes in, and the signed response is taken
/// as received this long after that.
constexpr int64_t kClaimReplyDelay = 10 * 60;
constexpr int64_t kClaimConfirmDelay = 20 * 60;

int IntField(const Call& call, std::string_view name) {
    const int64_t value = call.IntegerField(name);
    if (value < 0 || value > kMostTickets) {
        throw RequestError(Format("{0} out of range", name));
    }
    return static_cast<int>(value);
}

/// The sweepstakes that the request names, which must be the one that runs now.
SweepstakesSchedule::Event RunningEvent(const Call& call) {
    const SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(call.now);
    if (call.IntegerField("ssID") != event.id || !event.IsRunning(call.now)) {
        throw RequestError("This sweepstakes is not running");
    }
    return event;
}

SweepstakesSchedule::Event NamedEvent(const Call& call) {
    const SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(call.now);
    if (call.IntegerField("ssID") != event.id) {
        throw RequestError("No such sweepstakes");
    }
    return event;
}

std::vector<int64_t> TicketsOf(Call& call, AccountId account, int sweepstakes) {
    std::vector<int64_t> tickets;
    Rows rows = call.database.Query(
        "SELECT ticket FROM sweepstakes_tickets WHERE account = ? AND sweepstakes = ? ORDER BY ticket", account,
        sweepstakes);
    while (rows.Next()) {
        tickets.push_back(rows.Integer(0));
    }
    return tickets;
}

/// Numbers new tickets after every ticket given so far, the other players' between them, so that the numbers grow
/// through the event as the players' tickets come in.
void IssueTickets(Call& call, AccountId account, const SweepstakesSchedule::Event& event, int64_t count) {
    Rows last = call.database.Query("SELECT MAX(ticket) FROM sweepstakes_tickets WHERE sweepstakes = ?", event.id);
    int64_t next = std::max(last.Next() ? last.Integer(0) + 1 : 0, event.TicketsIssuedBy(call.now));
    for (int64_t issued = 0; issued < count; ++issued) {
        next += 1 + static_cast<int64_t>(SweepstakesSchedule::Mix(event.id, next) % 40);
        call.database.Execute("INSERT INTO sweepstakes_tickets VALUES (?, ?, ?)", event.id, next, account);
    }
}

Ptr<SweepstakesTicketsResponseJson> TicketsReply(Call& call, AccountId account, int sweepstakes) {
    auto reply = New<SweepstakesTicketsResponseJson>();
    reply->tickets = Json::From(TicketsOf(call, account, sweepstakes));
    return reply;
}

/// What the server has credited a player with in a sweepstakes: the level of the last win it heard of, the tickets
/// that those wins may have given, and the clock that paces the wins it credits.
struct Credits {
    int64_t level = 0;
    int64_t wonTickets = 0;
    int64_t winClock = 0;
};

Credits CreditsOf(Call& call, AccountId account, const SweepstakesSchedule::Event& event, int level) {
    call.database.Execute(
        "INSERT INTO sweepstakes_credits (account, sweepstakes, level, win_clock) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO NOTHING",
        account, event.id, level, call.now - kWinsAtOnce * kSecondsAWin);
    Rows rows = call.database.Query(
        "SELECT level, won_tickets, win_clock FROM sweepstakes_credits WHERE account = ? AND sweepstakes = ?", account,
        event.id);
    rows.Next();
    return {.level = rows.Integer(0), .wonTickets = rows.Integer(1), .winClock = rows.Integer(2)};
}

/// Credits the wins that the player's new level stands for, each with the most tickets that a win gives now, but no
/// more wins than the pace allows.
Credits CreditWins(Call& call, AccountId account, const SweepstakesSchedule::Event& event, int level) {
    Credits credits = CreditsOf(call, account, event, level);
    const int64_t clock = std::max(credits.winClock, call.now - kWinsAtOnce * kSecondsAWin);
    const int64_t wins = std::min<int64_t>(level - credits.level, (call.now - clock) / kSecondsAWin);
    if (wins <= 0) {
        return credits;
    }
    credits.level += wins;
    credits.wonTickets += wins * kMostTicketsAWin * event.TicketMultiplierAt(call.now);
    credits.winClock = clock + wins * kSecondsAWin;
    call.database.Execute("UPDATE sweepstakes_credits SET level = ?, won_tickets = ?, win_clock = ? "
                          "WHERE account = ? AND sweepstakes = ?",
                          credits.level, credits.wonTickets, credits.winClock, account, event.id);
    return credits;
}

/// Enters the player in the running sweepstakes. The player starts without tickets; a second start changes nothing.
Reply Start(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SweepstakesSchedule::Event event = RunningEvent(call);
    const int level = IntField(call, "level");
    call.database.Execute("INSERT INTO sweepstakes_players (account, sweepstakes, level) VALUES (?, ?, ?) "
                          "ON CONFLICT DO NOTHING",
                          account, event.id, level);
    CreditsOf(call, account, event, level);
    return TicketsReply(call, account, event.id);
}

/// Numbers the tickets of the player's count that the server can account for: those of the wins it heard of, and
/// as many again from rewards at most, since the reward meter gives back fewer tickets than it takes to reach it.
/// Tickets are never taken back: a lower count answers with the tickets held.
Reply AddTickets(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SweepstakesSchedule::Event event = RunningEvent(call);
    const int pending = IntField(call, "pendingTickets");
    const int level = IntField(call, "level");
    const int rewarded = IntField(call, "totalRewardedTickets");
    call.database.Execute("INSERT INTO sweepstakes_players (account, sweepstakes, level, rewarded_tickets) "
                          "VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                          "level = MAX(level, excluded.level), "
                          "rewarded_tickets = MAX(rewarded_tickets, excluded.rewarded_tickets)",
                          account, event.id, level, rewarded);
    const Credits credits = CreditWins(call, account, event, level);
    const int64_t due =
        std::min<int64_t>(pending, credits.wonTickets + std::min<int64_t>(rewarded, credits.wonTickets));
    const int64_t held = static_cast<int64_t>(TicketsOf(call, account, event.id).size());
    if (due > held) {
        IssueTickets(call, account, event, due - held);
    }
    return TicketsReply(call, account, event.id);
}

/// The real players' ticket counts in a sweepstakes, most first.
std::vector<std::pair<AccountId, int64_t>> Holders(Database& database, int sweepstakes) {
    std::vector<std::pair<AccountId, int64_t>> holders;
    Rows rows = database.Query("SELECT account, COUNT(*) AS n FROM sweepstakes_tickets WHERE sweepstakes = ? "
                               "GROUP BY account ORDER BY n DESC, account",
                               sweepstakes);
    while (rows.Next()) {
        holders.emplace_back(rows.Integer(0), rows.Integer(1));
    }
    return holders;
}

struct Profile {
    std::string name;
    std::string avatar;
    int seasonID = 0;
    std::vector<uint64_t> badges;
};

/// What the player's social data says of them: the name and avatar that the leaderboard shows.
Profile ProfileFromSocialData(const Call& call) {
    Profile profile;
    try {
        const Json data = Json::Parse(call.Field("socialData", 64 * 1024));
        const Json& sent = data["profile"];
        profile.name = sent["name"].To<std::string>();
        profile.avatar = sent["avatar"].To<std::string>();
        profile.seasonID = sent["premiumSeasonId"].To<int>();
        profile.badges = sent["displayedMasteryBadges"].To<std::vector<uint64_t>>();
    } catch (const JsonError&) {
        // The board shows the player's own profile from the device; a row without a name does no harm.
    }
    return profile;
}

struct PlayerName {
    std::string name;
    std::string avatar;
};

/// The name and avatar that a real player last showed on the board.
PlayerName NameOf(Database& database, AccountId account, int sweepstakes) {
    Rows rows = database.Query("SELECT name, avatar FROM sweepstakes_players WHERE account = ? AND sweepstakes = ?",
                               account, sweepstakes);
    return rows.Next() ? PlayerName{rows.Text(0), rows.Text(1)} : PlayerName{};
}

/// The top of the board: the backend's own players with the real ones among them, and the player wherever they
/// stand. Only a player below the listed rows is given a rank: the game ranks the rows it lists.
Reply Leaderboard(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SweepstakesSchedule::Event event = NamedEvent(call);
    const int64_t until = std::min(call.now, event.end);
    std::vector<Rival> rivals =
        Rival::Field(SweepstakesSchedule::Mix(event.id, 11), BoardRules{}, event.start, SweepstakesSchedule::kListed);
    auto reply = New<SweepstakesLeaderboardResponseJson>();
    for (const Rival& rival : rivals) {
        auto entry = New<SweepstakesLeaderboardEntryJson>();
        entry->userID = -1 - rival.index;
        entry->points = static_cast<int>(event.RivalTickets(rival.index + 1, until));
        entry->name = rival.name;
        entry->avatar = rival.avatar;
        entry->latestPurchasedSeasonID = rival.seasonID;
        reply->entries.push_back(entry);
    }
    const Profile own = ProfileFromSocialData(call);
    call.database.Execute("UPDATE sweepstakes_players SET name = ?, avatar = ? WHERE account = ? AND sweepstakes = ?",
                          own.name, own.avatar, account, event.id);
    int64_t ownTickets = 0;
    for (const auto& [holder, tickets] : Holders(call.database, event.id)) {
        if (holder == account) {
            ownTickets = tickets;
        }
        if (holder != account && tickets < reply->entries.back()->points) {
            continue;
        }
        auto entry = New<SweepstakesLeaderboardEntryJson>();
        entry->userID = static_cast<int>(holder);
        entry->points = static_cast<int>(tickets);
        if (holder == account) {
            entry->name = own.name;
            entry->avatar = own.avatar;
            entry->latestPurchasedSeasonID = own.seasonID;
            entry->displayedMasteryBadges = own.badges;
        } else {
            const PlayerName shown = NameOf(call.database, holder, event.id);
            entry->name = shown.name;
            entry->avatar = shown.avatar;
        }
        reply->entries.push_back(entry);
    }
    const bool listed =
        std::ranges::any_of(reply->entries, [&](const auto& entry) { return entry->userID == account; });
    if (!listed) {
        auto entry = New<SweepstakesLeaderboardEntryJson>();
        entry->userID = static_cast<int>(account);
        entry->name = own.name;
        entry->avatar = own.avatar;
        reply->entries.push_back(entry);
    }
    for (const auto& entry : reply->entries) {
        if (entry->userID == account && entry->points < reply->entries[SweepstakesSchedule::kListed - 1]->points) {
            entry->rank = static_cast<int>(event.RankOf(ownTickets, until));
        }
    }
    return reply;
}

/// The draw's secret, chosen when the sweepstakes is drawn and kept with its result; no reply carries it.
uint64_t DrawSecret(Database& database, const SweepstakesSchedule::Event& event, const RivalSettings& settings) {
    uint64_t secret = 0;
    if (settings.seededDraws) {
        secret = Hash(settings.seed, static_cast<uint64_t>(event.id), 20);
    } else {
        for (const uint8_t byte : SecureRandom::NextBytes(sizeof(secret))) {
            secret = secret << 8 | byte;
        }
    }
    database.Execute("INSERT INTO sweepstakes_draws VALUES (?, ?)", event.id, static_cast<int64_t>(secret));
    return secret;
}

/// Draws the three prizes once the draw is due, and keeps them. Every ticket of the event has the same chance:
/// the real players' tickets among the backend's own players' many, each player winning one prize at most.
void DrawIfDue(Database& database, const SweepstakesSchedule::Event& event, int64_t now,
               const RivalSettings& settings) {
    if (now < event.drawTime) {
        return;
    }
    Rows drawn = database.Query("SELECT COUNT(*) FROM sweepstakes_winners WHERE sweepstakes = ?", event.id);
    if (drawn.Next() && drawn.Integer(0) > 0) {
        return;
    }
    std::vector<std::pair<AccountId, int64_t>> holders = Holders(database, event.id);
    const std::vector<Rival> rivals =
        Rival::Field(SweepstakesSchedule::Mix(event.id, 12), BoardRules{}, event.start, 3);
    const uint64_t secret = DrawSecret(database, event, settings);
    const int playersPrize = settings.sweepstakesPlayersPrize;
    for (int prize = 0; prize < 3; ++prize) {
        const uint64_t draw = Hash(secret, static_cast<uint64_t>(prize));
        std::vector<int64_t> holdings;
        for (const auto& holder : holders) {
            holdings.push_back(holder.second);
        }
        const bool playersFirst = playersPrize >= 0 && prize >= playersPrize && !holders.empty();
        const DrawnTicket ticket = DrawnTicket::Pick(draw, holdings, playersFirst ? 0 : event.OthersTickets(event.end));
        if (ticket.holder) {
            const AccountId winner = holders[*ticket.holder].first;
            holders.erase(holders.begin() + static_cast<ptrdiff_t>(*ticket.holder));
            Rows number = database.Query("SELECT ticket FROM sweepstakes_tickets WHERE sweepstakes = ? AND account = ? "
                                         "ORDER BY ticket LIMIT 1 OFFSET ?",
                                         event.id, winner, ticket.offset);
            number.Next();
            const PlayerName shown = NameOf(database, winner, event.id);
            database.Execute("INSERT INTO sweepstakes_winners VALUES (?, ?, ?, ?, ?, ?, 0)", event.id, prize, winner,
                             shown.name, shown.avatar, number.Integer(0));
            continue;
        }
        const Rival& rival = rivals[static_cast<size_t>(prize)];
        database.Execute("INSERT INTO sweepstakes_winners VALUES (?, ?, NULL, ?, ?, ?, ?)", event.id, prize, rival.name,
                         rival.avatar, event.FirstTicket() + 1 + ticket.offset, rival.seasonID > 0 ? 1 : 0);
    }
}

std::optional<int> PrizeOf(Database& database, AccountId account, int sweepstakes) {
    Rows rows = database.Query("SELECT prize FROM sweepstakes_winners WHERE sweepstakes = ? AND account = ?",
                               sweepstakes, account);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return static_cast<int>(rows.Integer(0));
}

Reply ClaimInstructions(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SweepstakesSchedule::Event event = NamedEvent(call);
    DrawIfDue(call.database, event, call.now, call.rivals);
    const std::optional<int> prize = PrizeOf(call.database, account, event.id);
    if (!prize) {
        throw RequestError("Not a winner of this sweepstakes");
    }
    auto instructions = New<ClaimInstructionsMessage>();
    instructions->claimText = SweepstakesSchedule::ClaimText(*prize);
    instructions->expirationTime = SweepstakesSchedule::PacificDateTime(event.claimDeadline);
    instructions->prizeIndex = *prize;
    Rows claim = call.database.Query(
        "SELECT email, submitted_time FROM sweepstakes_claims WHERE account = ? AND sweepstakes = ?", account,
        event.id);
    if (claim.Next()) {
        // The address goes back only to the winner who gave it.
        instructions->submittedEmailAddress = claim.Text(0);
        const int64_t submitted = claim.Integer(1);
        instructions->emailReplySent = call.now >= submitted + kClaimReplyDelay;
        instructions->confirmed = call.now >= submitted + kClaimReplyDelay + kClaimConfirmDelay;
    }
    instructions->expired = !instructions->confirmed && call.now >= event.claimDeadline;
    auto reply = New<SweepstakesClaimInstructionsResponseJson>();
    reply->claimInstructions = instructions;
    return reply;
}

/// Keeps a winner's address for the prize's paperwork, until the claim closes. It is never written to the log.
Reply ClaimEmail(Call& call) {
    const AccountId account = call.SignedInAccount();
    const SweepstakesSchedule::Event event = NamedEvent(call);
    if (!PrizeOf(call.database, account, event.id)) {
        throw RequestError("Not a winner of this sweepstakes");
    }
    if (call.now >= event.claimDeadline) {
        throw RequestError("The claim has expired");
    }
    const std::string email = call.Field("email", kMaxClaimEmailLength + 1);
    if (!IsValidClaimEmail(email)) {
        throw RequestError("Not an e-mail address");
    }
    call.database.Execute("INSERT INTO sweepstakes_claims VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                          "email = excluded.email, submitted_time = excluded.submitted_time",
                          account, event.id, email, call.now);
    return Acknowledge();
}

HttpReply Rules(const HttpRequest& request, Database&, int64_t now) {
    const SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(now);
    if (request.path != Concat(SweepstakesSchedule::kRulesPath, event.RulesName())) {
        return {.status = HttpStatus::NotFound, .body = "No such rules"};
    }
    return {.contentType = "text/html; charset=utf-8", .body = SweepstakesSchedule::RulesHtml(event)};
}

Json WinnerJson(Rows& rows) {
    Json winner = Json::Object();
    winner.Set("name", rows.Text(1));
    winner.Set("avatar", rows.Text(2));
    winner.Set("ticketId", rows.Integer(3));
    winner.Set("premium", rows.Integer(4) != 0);
    winner.Set("userId", rows.Integer(0));
    return winner;
}

/// The sweepstakes of the moment, with its winners once drawn; a winner who is a player of this backend shows with
/// their own profile in the game, so the row only carries their id.
void AddToUserConfig(Call& call, AccountId, Json& config) {
    const SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(call.now);
    DrawIfDue(call.database, event, call.now, call.rivals);
    Json sweepstakes = event.ToJson();
    Json winners = Json(Json::Array{});
    Rows rows = call.database.Query("SELECT COALESCE(account, -1 - prize), name, avatar, ticket, premium "
                                    "FROM sweepstakes_winners WHERE sweepstakes = ? ORDER BY prize",
                                    event.id);
    while (rows.Next()) {
        winners.Add(WinnerJson(rows));
    }
    sweepstakes.Set("winners", winners);
    config.Set("sweepstakes", sweepstakes);
}

Feature SweepstakesFeature() {
    return {.schema = kSweepstakesSchema,
            .endpoints = {{"/api/3001/v1/sweepstakes/start", Start},
                          {"/api/3001/v2/sweepstakes/addTickets", AddTickets},
                          {"/api/3001/v1/sweepstakes/claimInstructions", ClaimInstructions},
                          {"/api/3001/v1/sweepstakes/claimEmail", ClaimEmail},
                          {"/api/3001/v1/sweepstakes/leaderboard", Leaderboard}},
            .pages = {{SweepstakesSchedule::kRulesPath, &Rules}},
            .userConfig = &AddToUserConfig};
}

} // namespace

BACKEND_FEATURE(1200, "sweepstakes", SweepstakesFeature);

} // namespace velmora::backend
