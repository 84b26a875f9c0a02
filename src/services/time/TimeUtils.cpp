/*
 * Reads the device clock, estimates the server clock from it, converts between Unix time and the
 * device's local days, and parses and writes dates. The server clock is the device clock plus a
 * skew, which UpdateTimeSkew learns from a reply and also stores in the app state, where TimeSkew
 * finds it until this run has learned its own. Local times pass through LocalToUnixTime, which
 * settles the offset around clock changes. The last functions count whole periods and advance
 * amounts that grow with time.
 */
#include "services/time/TimeUtils.h"

#include "core/maths/Wrapping.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "services/Hooks.h"

#include <regex>

namespace velmora::TimeUtils {
namespace {

using std::chrono::days;
using std::chrono::floor;

/// The skew learned from the backend in this run.
Global<std::optional<int64_t>> learnedSkew;

// The skew is server time minus device time, so it is positive when the server is ahead. Without a
// learned or a stored value it is 0, and the device clock stands as it is.
int64_t TimeSkew() {
    if (*learnedSkew) {
        return **learnedSkew;
    }
    const AppStateMessage* state = Hooks().state();
    return state ? state->timeSkew : 0;
}

/// The moment at which the device's wall clock shows `reading`. A reading that comes twice as the clocks go back gives
/// the first moment; one that is skipped as they go forward counts from before the change.
int64_t LocalToUnixTime(int64_t reading) {
    // The reading is used as if it were UTC, and a day either way is more than any zone's offset,
    // so the two probes land on either side of a nearby change. An offset fits when the moment it
    // yields really has that offset. Take clocks going from +1 to +2 hours at 01:00 UTC: the
    // skipped reading 02:30 fits neither, so the earlier offset is used and gives 01:30 UTC, shown
    // as 03:30.
    const int offsetBefore = Clock::UtcOffsetSeconds(reading - Day);
    const int offsetAfter = Clock::UtcOffsetSeconds(reading + Day);
    const auto fits = [reading](int offset) { return Clock::UtcOffsetSeconds(reading - offset) == offset; };
    return reading - (!fits(offsetBefore) && fits(offsetAfter) ? offsetAfter : offsetBefore);
}

// Digits that cannot be read count as 0, which lets ParseDateTime ask for optional groups, such as
// the seconds, without checking them first.
int NumberOf(const std::ssub_match& digits) {
    return ParseInt(digits.str()).value_or(0);
}

std::optional<DateTime> CalendarDay(int year, int month, int day) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The calendar check turns away days such as 30 February, and the year check turns away year
    // 0, which would lie before MinDate.
    return year >= 1 && date.ok() ? std::optional<DateTime>(std::chrono::sys_days(date)) : std::nullopt;
}

std::optional<DateTime> ParseDate(const std::string& text) {
    static const std::regex yearFirst(R"((\d{4})[-/](\d\d?)[-/](\d\d?))");
    // With slashes, the place of the four-digit year decides the order: 2024/3/9 and 3/9/2024 are
    // both 9 March.
    static const std::regex monthFirst(R"((\d\d?)/(\d\d?)/(\d{4}))");
    std::smatch match;
    if (std::regex_match(text, match, yearFirst)) {
        return CalendarDay(NumberOf(match[1]), NumberOf(match[2]), NumberOf(match[3]));
    }
    if (std::regex_match(text, match, monthFirst)) {
        return CalendarDay(NumberOf(match[3]), NumberOf(match[1]), NumberOf(match[2]));
    }
    return std::nullopt;
}

std::optional<int64_t> ParseDateTime(const std::string& text) {
    // The names number the pattern's capturing groups from left to right, so a capturing group
    // added to the pattern shifts those after it.
    enum Group { DateText = 1, Hours, Minutes, Seconds, HalfOfDay, Zone, ZoneSign, ZoneHours, ZoneMinutes };
    static const std::regex pattern(R"(([-/\d]+))"
                                    R"((?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.\d+)?)?(?: ?([AP])M)?)?)"
                                    R"( ?(Z|UTC|GMT|([-+])(\d\d):?(\d\d)?)?)");
    constexpr size_t longestText = 64;
    constexpr int hoursInHalfADay = 12;

    std::smatch match;
    // The length is checked before the pattern runs, which bounds the work that a long text can
    // cause.
    if (text.size() > longestText || !std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    const std::optional<DateTime> date = ParseDate(match[DateText]);
    if (!date) {
        return std::nullopt;
    }
    int hours = NumberOf(match[Hours]);
    if (match[HalfOfDay].matched) {
        // On the twelve-hour clock 12 stands for 0, so 12 AM becomes 0, 12 PM becomes 12 and 3 PM
        // becomes 15.
        hours = hours % hoursInHalfADay + (match[HalfOfDay] == "P" ? hoursInHalfADay : 0);
    }
    const int64_t reading =
        GetUnixTimeFromDate(*date) + hours * Hour + NumberOf(match[Minutes]) * Minute + NumberOf(match[Seconds]);
    if (!match[Zone].matched) {
        return LocalToUnixTime(reading);
    }
    const int offset = NumberOf(match[ZoneHours]) * Hour + NumberOf(match[ZoneMinutes]) * Minute;
    // A zone east of UTC is ahead of it, so its offset is taken off: 12:00+02:00 is 10:00 UTC. Z,
    // UTC and GMT carry no digits and give an offset of 0.
    return match[ZoneSign] == "-" ? reading + offset : reading - offset;
}

} // namespace

int64_t UnixTime() {
    return Clock::UnixSeconds();
}

int64_t Now() {
    return UnixTime();
}

int64_t UnixTimeMilliseconds() {
    return Clock::UnixMilliseconds();
}

int64_t GetUnixTimeFromDate(DateTime date) {
    return date.time_since_epoch().count();
}

DateTime GetDateFromUnixTime(int64_t unixTimeStamp) {
    return DateTime(std::chrono::seconds(unixTimeStamp));
}

int64_t GetUnixTimeFromDateTimeString(std::string_view text) {
    const std::optional<int64_t> time = ParseDateTime(Trim(text));
    if (!time) {
        throw std::invalid_argument("Not a date and time: " + std::string(text));
    }
    return *time;
}

DateTime ShiftToLocalMidnightTime(DateTime date) {
    return GetDateFromUnixTime(LocalToUnixTime(GetUnixTimeFromDate(floor<days>(date))));
}

int64_t LocalPreviousMidnightForTime(int64_t time) {
    // Adding the offset turns the moment into the local wall clock reading, so that the cut to a
    // whole day follows the local calendar. At +2 hours, 23:30 UTC reads 01:30 on the next day,
    // whose midnight is 22:00 UTC.
    return GetUnixTimeFromDate(ShiftToLocalMidnightTime(GetDateFromUnixTime(time + Clock::UtcOffsetSeconds(time))));
}

int64_t LocalPreviousMidnightTime() {
    return LocalPreviousMidnightForTime(Now());
}

int LocalTimeZoneOffset() {
    return Clock::UtcOffsetSeconds(LocalPreviousMidnightTime());
}

int64_t ServerTimeNow() {
    return TimeSkew() + UnixTime();
}

int64_t LastKnownServerTimeNow() {
    const AppStateMessage* state = Hooks().state();
    return state ? state->lastKnownServerTime : 0;
}

int64_t LocalPreviousServerMidnightTime() {
    return TimeSkew() + LocalPreviousMidnightTime();
}

void UpdateTimeSkew(int64_t serverTime, int64_t askedAt, int64_t longestRoundTrip) {
    const int64_t roundTrip = Now() - askedAt;
    // Both limits are inclusive: with a longest round trip of 10 seconds, 0 and 10 are accepted,
    // -1 and 11 are not.
    if (roundTrip < 0 || roundTrip > longestRoundTrip) {
        return;
    }
    *learnedSkew = serverTime - Now();
    if (AppStateMessage* state = Hooks().state()) {
        state->timeSkew = TimeSkew();
    }
}

bool SyncedWithServer() {
    // A skew taken from the stored app state does not count; only a reply accepted in this run
    // does.
    return learnedSkew->has_value();
}

DateTime ParseLDStringToUTC(std::string_view text) {
    constexpr std::string_view shape = "LD:0000-00-00";
    constexpr std::string_view prefix = "LD:";
    const auto fits = [](char actual, char expected) {
        return expected == '0' ? actual >= '0' && actual <= '9' : actual == expected;
    };
    // The lengths must match as well, so LD:2024-3-9 fails here although ParseDate alone would
    // read its date. A text of the right shape can still name no real day, as LD:2024-02-30 does,
    // and then gives MinDate below.
    if (!std::ranges::equal(text, shape, fits)) {
        return MinDate;
    }
    return ParseDate(std::string(text.substr(prefix.size()))).value_or(MinDate);
}

bool IsValidLDString(std::string_view text) {
    // MinDate doubles as the failure value, so LD:0001-01-01 is reported as invalid too.
    return ParseLDStringToUTC(text) != MinDate;
}

std::string FormatDate(DateTime date, std::string_view pattern) {
    const std::chrono::year_month_day day(floor<days>(date));
    std::string text;
    // Each pass takes at least one character off the pattern, so the loop ends. A lone M or d is
    // copied as it stands.
    while (!pattern.empty()) {
        if (pattern.starts_with("yyyy")) {
            text += Format("{0:D4}", int(day.year()));
            pattern.remove_prefix(4);
        } else if (pattern.starts_with("MM")) {
            text += Format("{0:D2}", unsigned(day.month()));
            pattern.remove_prefix(2);
        } else if (pattern.starts_with("dd")) {
            text += Format("{0:D2}", unsigned(day.day()));
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

DivisionResult TimePeriodsBetweenTimes(int time1, int time2, int timePeriod) {
    const int64_t difference = WrappingSubtract(time1, time2);
    if (timePeriod == 0) {
        // With no period to count in, the whole difference is returned as the remainder.
        return {0, static_cast<int>(difference)};
    }
    // Division cuts toward zero, so a difference of -130 with a period of 60 gives -2 and -10.
    return {static_cast<int>(difference / timePeriod), static_cast<int>(difference % timePeriod)};
}

Checkpoint CalculateNewCheckpoint(Checkpoint lastCheckpoint, int timePeriod, int increment, int maxValue, int now) {
    const auto isFull = [maxValue](int value) { return maxValue != 0 && value == maxValue; };
    const auto capped = [maxValue](int64_t value) {
        return static_cast<int>(maxValue != 0 ? std::min<int64_t>(value, maxValue) : value);
    };

    const auto [lastTime, lastValue] = lastCheckpoint;
    // In these cases nothing is gained and the period starts afresh at now. For a full amount this
    // means that time spent at the limit earns nothing once some of it is used.
    if (isFull(lastValue) || lastTime == 0 || timePeriod == 0 || now <= lastTime) {
        return {now, capped(lastValue)};
    }
    const auto [periods, rest] = TimePeriodsBetweenTimes(now, lastTime, timePeriod);
    const int value = capped(lastValue + int64_t{periods} * increment);
    // Going back by the rest keeps the period already begun. From value 3 at 1000, with a period
    // of 60 and an increment of 1, now 1130 gives 2 periods and 10 left over: value 5 at 1120. If
    // the limit is 5, the amount is full and the time becomes 1130.
    return {isFull(value) && timePeriod > 0 ? now : now - rest, value};
}

} // namespace velmora::TimeUtils
