#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {
class Json;
}

namespace velmora::backend {

/// When the sweepstakes run, and how the backend's own many players hold tickets in them. A sweepstakes starts every
/// two weeks and runs nine days, with a day of double tickets on its third day and on its last; the draw follows its
/// end by an hour, and its winners have four days to claim. Everything of it comes from the time and its number.
namespace SweepstakesSchedule {

inline constexpr std::string_view kRulesPath = "/api/3001/v1/sweepstakes/rules/";
/// The rows of the leaderboard that the backend's own players fill.
inline constexpr int kListed = 50;
/// How many players the backend's own stand for.
inline constexpr int64_t kPlayers = 25'000;

uint64_t Mix(uint64_t a, uint64_t b);

struct Event {
    int id = 0;
    int64_t start = 0;
    int64_t end = 0;
    int64_t drawTime = 0;
    int64_t claimDeadline = 0;

    bool IsRunning(int64_t now) const { return now >= start && now < end; }
    int64_t FirstTicket() const;
    /// The factor on a won level's tickets at that time: 2 on the days of double tickets, else 1.
    int TicketMultiplierAt(int64_t time) const;
    /// The tickets that the backend's own players hold by then, all told.
    int64_t OthersTickets(int64_t time) const;
    /// The number of the last ticket given by then, to everyone.
    int64_t TicketsIssuedBy(int64_t time) const;
    /// The tickets of the backend's player at that rank.
    int64_t RivalTickets(int64_t rank, int64_t time) const;
    /// The rank of a holder of so many tickets among the backend's players.
    int64_t RankOf(int64_t tickets, int64_t time) const;
    std::string RulesName() const;
    /// The event as the user configuration announces it, without its winners.
    Json ToJson() const;
};

/// The sweepstakes that runs at `now`, or the last one until the next starts.
Event EventAt(int64_t now);

/// A date-time text in Pacific Time, with its offset of the day: "2026-03-09T16:00:00-07:00".
std::string PacificDateTime(int64_t unixSeconds);

/// The claim instructions of a prize, with the placeholders that the game fills in.
std::string ClaimText(int prize);
std::string RulesHtml(const Event& event);

} // namespace SweepstakesSchedule

} // namespace velmora::backend
