#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// A date and a time of day, in UTC.
using DateTime = std::chrono::sys_seconds;

/// The device clock, the server clock, local days, and every countdown and duration text. Times are Unix seconds.
namespace TimeUtils {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;
constexpr int Year = 365 * Day;

/// Stands for "no date".
constexpr DateTime MinDate = std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1);

/// An amount that grows with time, as it stood at a moment.
struct Checkpoint {
    int checkpointTime = 0;
    int value = 0;

    bool operator==(const Checkpoint&) const = default;
};

struct DivisionResult {
    int quotient = 0;
    int remainder = 0;

    bool operator==(const DivisionResult&) const = default;
};

int64_t UnixTime();
int64_t Now();
int64_t UnixTimeMilliseconds();
int64_t GetUnixTimeFromDate(DateTime date);
DateTime GetDateFromUnixTime(int64_t unixTimeStamp);

/// Reads an ISO 8601 or month/day/year date, with or without a time; one without a zone is local time.
/// Throws `std::invalid_argument` for anything else.
int64_t GetUnixTimeFromDateTimeString(std::string_view text);

/// The moment at which the calendar day of `date` begins in the device's time zone.
DateTime ShiftToLocalMidnightTime(DateTime date);
int64_t LocalPreviousMidnightForTime(int64_t time);
int64_t LocalPreviousMidnightTime();
/// Seconds east of UTC at the start of today.
int LocalTimeZoneOffset();

/// The device clock corrected by the skew learned from the backend, in this run or an earlier one.
int64_t ServerTimeNow();
/// The server's time at the last login or sync; it stands still in between.
int64_t LastKnownServerTimeNow();
int64_t LocalPreviousServerMidnightTime();
/// Learns the server's clock from a reply stamped `serverTime`, to a request sent at `askedAt` by the device's clock.
/// A reply that came back before it was sent, or later than `longestRoundTrip` seconds after, by that clock, says
/// nothing of the server's: the device's clock moved while it was on its way, and the skew learned before stands.
void UpdateTimeSkew(int64_t serverTime, int64_t askedAt, int64_t longestRoundTrip);
bool SyncedWithServer();

/// Reads a day of the player's own calendar, written as "LD:2024-03-09". Anything else gives `MinDate`.
DateTime ParseLDStringToUTC(std::string_view text);
bool IsValidLDString(std::string_view text);
/// The calendar day of `date` written by `pattern`, in which "yyyy", "MM" and "dd" stand for the year, the month and
/// the day and anything else stands for itself: "LD:yyyy-MM-dd" writes the day as the schedule does.
std::string FormatDate(DateTime date, std::string_view pattern);

/// The whole periods from `time2` to `time1`, and the seconds left over.
DivisionResult TimePeriodsBetweenTimes(int time1, int time2, int timePeriod);

/// Advances an amount that gains `increment` every `timePeriod`, up to `maxValue` (0 for no limit).
/// A period that has begun carries over.
Checkpoint CalculateNewCheckpoint(Checkpoint lastCheckpoint, int timePeriod, int increment, int maxValue, int now);

/// "01:05"
std::string TimerFromSeconds(int seconds);
/// "01:02:05"
std::string FormatInHMS(int remainingSeconds);
/// "01:02"
std::string FormatInHM(int remainingSeconds);
/// "62:05"
std::string FormatInMS(int remainingSeconds);
/// "2 days", or under a day "23:59:59"
std::string FormatDayOrHMSString(int remainingSeconds);
/// "1h", "2h", as a countdown writes its hours
std::string FormatInShortHours(int hours);
/// "1,000h", the count written with group separators
std::string FormatAbbreviatedHour(int hours);
/// "1h2m5s", without the units that are zero; "1 h 2 min" in a language that sets a unit apart from its number
std::string FormatShortTimeString(int remainingSeconds);
/// "1h 2m " or "2m 5s ", with a space after every unit
std::string FormatInShortHMS(int remainingSeconds);
/// "2 days 3h", "3h 0m", "2m 5s"
std::string FormatTwoDigitDHMSString(int64_t remainingSeconds);
/// "1d 0h 0m 5s"
std::string FormatTwoDigitDHMSFullCountdownString(int remainingSeconds);
/// "1d 0h 0m"
std::string FormatTwoDigitDHMSThreePartCountdownString(int remainingSeconds);
/// "1d 0h"
std::string FormatTwoDigitDHMSTwoPartCountdownString(int remainingSeconds);
/// The largest unit alone, up to months; empty for a minute or less.
std::string FormatMinimalTimeDelta(int64_t delta);
/// "1 day, 2 hours", without the units that are zero
std::string FormatLongTimeString(int remainingSeconds, std::string_view dayKey = "TIME:DAY",
                                 std::string_view daysKey = "TIME:DAYS", std::string_view hourKey = "TIME:HOUR",
                                 std::string_view hoursKey = "TIME:HOURS", std::string_view minuteKey = "TIME:MINUTE",
                                 std::string_view minutesKey = "TIME:MINUTES",
                                 std::string_view secondKey = "TIME:SECOND",
                                 std::string_view secondsKey = "TIME:SECONDS");

} // namespace TimeUtils
} // namespace velmora
