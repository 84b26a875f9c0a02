/*
 * Derives a repeating sweepstakes from Unix time alone, in seconds, and keeps no state, so the
 * same time gives the same answer after a restart. `EventAt` turns a time into a numbered event,
 * and the event's methods work out ticket counts, ranks and double days from its start, end and
 * number. Those counts follow one curve, `MeanTickets`, which grows in a straight line while the
 * event runs. Pacific texts come from a small calendar of day numbers, with daylight saving worked
 * out by rule. The JSON, claim text and rules page are built on top of these.
 */
#include "backend/features/SweepstakesSchedule.h"

#include "engine/core/Strings.h"
#include "messages/base/Json.h"
#include "messages/sweepstakes/SweepstakesTickets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::backend::SweepstakesSchedule {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// Nine days of play in a cycle of fourteen leave a pause of five. Claims close thirteen days after
// the start, one day before the next event begins.
constexpr int64_t kCycle = 14 * kDay;
constexpr int64_t kLength = 9 * kDay;
/// The first sweepstakes started on Thursday 1 January 1970 at 16:00 UTC, eight in the morning in California.
constexpr int64_t kFirstStart = 16 * kHour;
constexpr int64_t kDrawDelay = kHour;
constexpr int64_t kClaimDays = 4 * kDay;
// `RulesHtml` prints `SweepstakesTickets::kTicketDaysMultiplier` instead, so the two must stay
// equal for the page to match what is counted.
constexpr int kDoubleTickets = 2;
constexpr int kSecondPrizeGems = 1000;
constexpr int kThirdPrizeGems = 500;

/// The days since 1 January 1970 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of a year.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Gives the days before a month counted from March: 0 for March, (153 + 2) / 5 = 31 for April,
    // 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Without the last term, day 146096, the last
    // of an era, would give year 400 instead of 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

/// The day of the month of the n-th Sunday (from 1) of a month.
int64_t NthSunday(int64_t year, int month, int n) {
    const int64_t first = DaysFromCivil(year, month, 1);
    // 1 January 1970 was a Thursday: (days + 4) % 7 is 0 on Sundays.
    const int64_t weekday = ((first + 4) % 7 + 7) % 7;
    // The result is a day number since 1970, not a day of the month. The outer remainder keeps a
    // month that begins on a Sunday from skipping a week: 1 March 2026 is a Sunday, so the second
    // one is the 8th.
    return first + (7 - weekday) % 7 + 7 * (n - 1);
}

/// Daylight saving time in the Pacific zone runs from 2:00 on the second Sunday of March to 2:00 on the first Sunday
/// of November.
int OffsetHours(int64_t unixSeconds) {
    // The UTC year will do: it differs from the Pacific year only for some hours around New Year,
    // when both give winter time. The comparison rounds times before 1970 down to their day.
    const int64_t year = CivilFromDays(unixSeconds / kDay - (unixSeconds % kDay < 0)).year;
    // Both changes happen at 2:00 local time, which is 10:00 UTC when leaving winter time and 9:00
    // UTC when leaving summer time.
    const int64_t summerStart = NthSunday(year, 3, 2) * kDay + 10 * kHour;
    const int64_t summerEnd = NthSunday(year, 11, 1) * kDay + 9 * kHour;
    return unixSeconds >= summerStart && unixSeconds < summerEnd ? -7 : -8;
}

double Progress(const Event& event, int64_t time) {
    // Needs an end later than the start, as `EventAt` sets it. Times before the event count as 0
    // and times after it as 1.
    return std::clamp(double(time - event.start) / double(event.end - event.start), 0.0, 1.0);
}

/// The mean of the backend's players' tickets by then: few at the start, about 75 at the end.
double MeanTickets(const Event& event, int64_t time) {
    // The 0.5 keeps the mean above zero at the start, where `RankOf` divides by it.
    return 0.5 + 75.0 * Progress(event, time);
}

struct Period {
    int64_t start;
    int64_t end;
};

/// The days of double tickets: the event's third day and its last.
std::array<Period, 2> DoubleDays(const Event& event) {
    return {{{event.start + 2 * kDay, event.start + 3 * kDay}, {event.end - kDay, event.end}}};
}

std::string Multiplier(int64_t start, int64_t end) {
    return Format(R"({{"startTime":"{0}","endTime":"{1}","multiplier":{2}}})", PacificDateTime(start),
                  PacificDateTime(end), kDoubleTickets);
}

} // namespace

uint64_t Mix(uint64_t a, uint64_t b) {
    // Unsigned overflow wraps and is part of the mixing. `FirstTicket` depends on the exact
    // result, so a changed constant renumbers the tickets of a running event.
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int64_t Event::FirstTicket() const {
    // Lies between 100,000,000 and 139,999,999. The others' tickets add at most 1,887,500, so the
    // numbers keep nine digits.
    return 100'000'000 + static_cast<int64_t>(Mix(static_cast<uint64_t>(id), 1) % 40'000'000);
}

int64_t Event::TicketsIssuedBy(int64_t time) const {
    return FirstTicket() + OthersTickets(time);
}

int64_t Event::OthersTickets(int64_t time) const {
    return static_cast<int64_t>(double(kPlayers) * MeanTickets(*this, time));
}

int Event::TicketMultiplierAt(int64_t time) const {
    const std::array<Period, 2> doubled = DoubleDays(*this);
    return std::ranges::any_of(doubled, [&](const Period& day) { return time >= day.start && time < day.end; })
               ? kDoubleTickets
               : 1;
}

int64_t Event::RivalTickets(int64_t rank, int64_t time) const {
    // Treats the holdings as exponentially distributed: about `kPlayers` * e^(-t / mean) players
    // hold t or more, solved here for t. At the end the mean is 75.5, so rank 1 holds 764 and rank
    // 50 holds 469. Ranks should not exceed `kPlayers`, where the logarithm reaches 0.
    return static_cast<int64_t>(MeanTickets(*this, time) *
                                std::log(double(kPlayers) / double(std::max<int64_t>(1, rank))));
}

int64_t Event::RankOf(int64_t tickets, int64_t time) const {
    // The inverse of `RivalTickets`, counting those with at least one ticket more, so that ties
    // share the better rank. At the end 764 tickets rank first and 763 second.
    const double above = double(kPlayers) * std::exp(-double(tickets + 1) / MeanTickets(*this, time));
    return 1 + static_cast<int64_t>(above);
}

std::string Event::RulesName() const {
    return Format("velmora-sweepstakes-{0}", id);
}

Json Event::ToJson() const {
    Json json = Json::Object();
    json.Set("id", id);
    json.Set("startTime", PacificDateTime(start));
    json.Set("endTime", PacificDateTime(end));
    json.Set("secondPrizeGems", kSecondPrizeGems);
    json.Set("thirdPrizeGems", kThirdPrizeGems);
    Json multipliers = Json(Json::Array{});
    for (const Period& day : DoubleDays(*this)) {
        multipliers.Add(Json::Parse(Multiplier(day.start, day.end)));
    }
    json.Set("multipliers", multipliers);
    json.Set("rulesUrl", RulesName());
    return json;
}

Event EventAt(int64_t now) {
    // Expects a time from `kFirstStart` on, since the division rounds towards zero. For
    // 1,772,000,000 the cycle is 1464 and 1,088,000 seconds have passed, more than `kLength`, so
    // the event returned has already ended.
    const int64_t cycle = (now - kFirstStart) / kCycle;
    Event event;
    event.id = static_cast<int>(cycle);
    event.start = kFirstStart + cycle * kCycle;
    event.end = event.start + kLength;
    event.drawTime = event.end + kDrawDelay;
    event.claimDeadline = event.end + kClaimDays;
    return event;
}

std::string PacificDateTime(int64_t unixSeconds) {
    const int offset = OffsetHours(unixSeconds);
    const int64_t local = unixSeconds + offset * kHour;
    // Rounds down, so that the seconds are never negative: a local time of -1 gives day -1 and
    // second 86399.
    const int64_t days = local / kDay - (local % kDay < 0);
    const int64_t seconds = local - days * kDay;
    const Civil date = CivilFromDays(days);
    return Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}-{6:00}:00", date.year, date.month, date.day,
                  seconds / kHour, seconds % kHour / 60, seconds % 60, -offset);
}

std::string ClaimText(int prize) {
    static constexpr const char* kPrizes[] = {"the grand prize", "the second prize", "the third prize"};
    // `Format` turns each doubled brace into one, so four are needed to leave the two that
    // surround a placeholder.
    return Format("<b>{{{{HEADER}}}}</b>\n{{{{EXPIRATION_TIME}}}}\n\n"
                  "Congratulations! Your ticket won {0} of the Velmora Sweepstakes.\n\n"
                  "To claim it, enter your e-mail address below. We will send you a prize claim form, which must be "
                  "signed and returned by the deadline. <color=red>A prize that is not claimed by the deadline is "
                  "forfeited.</color>\n\nPlease keep your support ID at hand: {{{{SUPPORT_ID}}}}",
                  kPrizes[std::clamp(prize, 0, 2)]);
}

std::string RulesHtml(const Event& event) {
    // The ticket numbers come from `SweepstakesTickets` and follow its changes, but the four days
    // to claim are plain text and must be kept in step with `kClaimDays`. The arguments are
    // matched by position.
    return Format(
        // The game turns this page into its own rich text, which knows a paragraph, a centred block and a list
        // item only as written here; a browser, which needs no more, shows the same.
        "<body style=\"font-family: sans-serif\"><center><b>VELMORA SWEEPSTAKES {0}</b><br>OFFICIAL RULES</center>"
        "<p>NO PURCHASE NECESSARY TO ENTER OR WIN. A PURCHASE WILL NOT INCREASE YOUR CHANCES OF WINNING."
        "<p><b>1. Entry period.</b> The sweepstakes begins on {1} and ends on {2} (Pacific Time)."
        "<p><b>2. How to enter.</b> Win puzzle levels in the game to collect tickets:"
        "<p><ul><ul>a level won on the first try gives {3} tickets, any later win {4};</ul></ul>"
        "<p><ul><ul>in the classic puzzle economy, a first-try win gives {5}, a second-try win {6} and any later win "
        "{7};</ul></ul>"
        "<p><ul><ul>hard levels give {8} times as many;</ul></ul>"
        "<p><ul><ul>on double-ticket days every won level gives {9} times as many.</ul></ul>"
        "<p>Each ticket is one entry and carries its own nine-digit number."
        "<p><b>3. Prizes.</b> One grand prize, one second prize of gems and one third prize of gems. Prizes are "
        "drawn at random from all tickets shortly after the entry period ends."
        "<p><b>4. Claiming.</b> Winners are told in the game and must claim their prize by e-mail within four "
        "days. A prize not claimed in time is forfeited."
        "<p><b>5. Eligibility.</b> Open to legal residents of the United States who are 18 or older. Void where "
        "prohibited.",
        event.id, PacificDateTime(event.start), PacificDateTime(event.end), SweepstakesTickets::BaseTickets(1, true),
        SweepstakesTickets::BaseTickets(2, true), SweepstakesTickets::BaseTickets(1, false),
        SweepstakesTickets::BaseTickets(2, false), SweepstakesTickets::BaseTickets(3, false),
        SweepstakesTickets::kHardLevelMultiplier, SweepstakesTickets::kTicketDaysMultiplier);
}

} // namespace velmora::backend::SweepstakesSchedule
